// result-window-engine: the engine alone on the result-window benchmark's statement, as a whole
// process beside the program's: run the statement, read every field of every row as text as the
// grid fill does, print the answer's shape and the time.
//
//   result-window-engine DIR STATEMENT [--record FILE]

#include <cstdio>
#include <exception>
#include <string_view>

#include "bench/result_window/answer_reading.hpp"
#include "bench/result_window/figures.hpp"
#include "engine/query.hpp"
#include "text/encoding.hpp"
#include "tools/sqlrun/statement_file.hpp"

int main(int argc, char** argv) {
  using namespace qav94;
  const bool record = argc == 5 && std::string_view(argv[3]) == "--record";
  if (argc != 3 && !record) {
    std::fprintf(stderr, "usage: result-window-engine DIR STATEMENT [--record FILE]\n");
    return 2;
  }
  try {
    engine::Query query;
    query.sql() = tools::statementLines(tools::readWholeFile(argv[2]));
    query.setDatabaseName(argv[1]);
    const bench::Clock::time_point start = bench::Clock::now();
    const bench::AnswerReading reading = bench::readWholeAnswer(query);
    const double elapsed = bench::milliseconds(bench::Clock::now() - start);
    std::printf("%zu rows x %zu fields, %zu bytes of text, %.1f ms\n", reading.rows, reading.fields, reading.textBytes,
                elapsed);
    if (record) bench::appendRecord(argv[4], {elapsed});
  } catch (const std::exception& failure) {  // engine messages are Windows-1252
    std::fprintf(stderr, "result-window-engine: %s\n", text::toUtf8(failure.what()).c_str());
    return 1;
  }
  return 0;
}
