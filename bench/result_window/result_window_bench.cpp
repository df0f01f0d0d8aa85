// result-window-bench: the program on the desktop platform, started in the folder of the country
// tables, runs the widest request (all municipalities of every state, every variable, every
// product) from the query button until the result window has been painted, then closes it with
// "OK"; after each query the engine alone runs the same statement and reads every field as the
// grid fill does. Prints the medians and their ratio. Figures and their reading: README.md.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include "bench/result_window/answer_reading.hpp"
#include "bench/result_window/country_request.hpp"
#include "bench/result_window/figures.hpp"
#include "bench/result_window/options.hpp"
#include "bench/result_window/program_run.hpp"
#include "bench/result_window/result_window_clock.hpp"
#include "desktop/desktop_platform.hpp"
#include "desktop/qt_text.hpp"
#include "engine/query.hpp"
#include "kit/application.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

namespace qav94::bench {
namespace {

// One query of the program, in milliseconds from the press of the query button.
struct QueryFigures {
  double painted = 0;  // the result window painted with the answer: the figure against the target
  double shown = 0;    // the result window shown (the query built, run and the grid filled)
  double box = 0;      // the limit's message box on screen, from its showing to its hiding
  double close = 0;    // from the paint until "OK" has brought the toolbar back
  int rows = 0, columns = 0;
};

const std::string& limitMessage() {
  static const std::string text = text::ansi(
      "O número de seleções excedeu o limite do software. Serão apresendados todos os produtos para todas "
      "variáveis.");
  return text;
}

class Benchmark {
 public:
  Benchmark(const Options& options, desktop::DesktopPlatform& platform, kit::Application& app,
            program::Program& program)
      : options_(options), platform_(platform), app_(app), program_(program), clock_(platform, program.FRESULTADO) {
    platform_.watchMessageBoxes([this](const QMessageBox& box) { boxTexts_.push_back(box.text()); });
  }

  void run() {
    settle(platform_);
    program_.Form4.Button1.click();  // EXECUTA: on to the toolbar
    settle(platform_);
    if (app_.activeForm() != &program_.fundo2) throw std::runtime_error("the toolbar window is not active");
    chooseEveryMunicipalityVariableAndProduct(program_);
    for (int i = 0; i < options_.runs; ++i) {
      queries_.push_back(runQuery());
      settle(platform_);
      if (i == 0) keepStatement();
      if (!options_.programOnly) engineRuns_.push_back(runEngine());
    }
  }

  void report() const {
    std::printf("platform %s, tables %s\n", qPrintable(QGuiApplication::platformName()),
                options_.tables.string().c_str());
    if (!queries_.empty()) reportQueries();
    std::printf("peak resident set of this process: %.1f MiB\n", peakResidentMiB());
    if (options_.recordFile && !queries_.empty()) {
      const QueryFigures& first = queries_.front();
      std::vector<double> values{first.painted, first.shown, first.box, first.painted - first.shown, first.close};
      if (!engineRuns_.empty()) values.push_back(engineRuns_.front());
      appendRecord(*options_.recordFile, values);
    }
  }

 private:
  QueryFigures runQuery() {
    QueryFigures figures;
    boxTexts_.clear();
    bool painted = false;
    clock_.start([this, &figures, &painted] {
      painted = true;
      const kit::StringGrid& grid = program_.FRESULTADO.StringGrid1;
      figures.rows = grid.rowCount() - grid.fixedRows();
      figures.columns = grid.colCount();
      program_.FRESULTADO.BitBtn1.click();
    });
    // Should the grid never show the answer, the window is closed all the same and the run fails.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
      if (program_.FRESULTADO.visible()) program_.FRESULTADO.BitBtn1.click();
    });
    watchdog.start(60000);

    const Clock::time_point pressed = Clock::now();
    program_.fundo2.SpeedButton4.click();
    const Clock::time_point back = Clock::now();

    const QueryMoments& moments = clock_.moments();
    if (!painted || !moments.windowShown || !moments.painted) {
      throw std::runtime_error("the result window was not painted" + boxesSeen());
    }
    if (boxTexts_.size() != 1 || boxTexts_.front() != desktop::toQString(limitMessage()) || !moments.boxShown ||
        !moments.boxHidden) {
      throw std::runtime_error("expected the column limit's message box and no other" + boxesSeen());
    }
    if (program_.FRESULTADO.Query1.sql().size() < 2 || program_.FRESULTADO.Query1.sql()[1] != "*") {
      throw std::runtime_error("the request was not widened to SELECT *");
    }
    figures.painted = milliseconds(*moments.painted - pressed);
    figures.shown = milliseconds(*moments.windowShown - pressed);
    figures.box = milliseconds(*moments.boxHidden - *moments.boxShown);
    figures.close = milliseconds(back - *moments.painted);
    return figures;
  }

  // The texts of the boxes of the last query (an engine error comes as one), for a failure; in
  // program text, like every failure message here.
  std::string boxesSeen() const {
    std::string seen;
    for (const QString& box : boxTexts_) seen += "; box: " + desktop::toAnsi(box);
    return seen;
  }

  void keepStatement() {
    statement_ = program_.FRESULTADO.Query1.sql();
    if (!options_.statementFile) return;
    std::ofstream out(*options_.statementFile, std::ios::binary);
    for (const std::string& line : statement_) out << line << '\n';
    if (!out) throw std::runtime_error("cannot write " + options_.statementFile->string());
  }

  double runEngine() {
    engine::Query query;
    query.sql() = statement_;
    query.setDatabaseName(options_.tables);
    const Clock::time_point start = Clock::now();
    const AnswerReading reading = readWholeAnswer(query);
    const double elapsed = milliseconds(Clock::now() - start);
    const QueryFigures& shown = queries_.back();
    if (static_cast<int>(reading.rows) != shown.rows || static_cast<int>(reading.fields) != shown.columns) {
      throw std::runtime_error("the engine's answer differs in shape from the grid's");
    }
    return elapsed;
  }

  // The first query stands apart (the result window and its grid are made then); the others
  // are the repeated figures.
  void reportQueries() const {
    const QueryFigures& first = queries_.front();
    std::printf(
        "answer: %d rows x %d columns, statement %zu lines (SELECT *), message box answered inside the timing\n",
        first.rows, first.columns, statement_.size());
    std::printf(
        "\nfirst query of the process: %.1f ms to painted (shown %.1f, box %.1f, shown to painted %.1f, close %.1f)",
        first.painted, first.shown, first.box, first.painted - first.shown, first.close);
    if (!engineRuns_.empty()) std::printf("; engine alone %.1f ms", engineRuns_.front());
    std::printf("\n");
    if (queries_.size() < 2) return;

    const auto column = [this](auto pick) {
      std::vector<double> values;
      for (std::size_t i = 1; i < queries_.size(); ++i) values.push_back(pick(queries_[i]));
      return summarize(values);
    };
    const auto line = [](const char* name, const Summary& s) {
      std::printf("| %s | %.1f ms | %.1f ms | %.1f ms |\n", name, s.median, s.minimum, s.maximum);
    };
    std::printf(
        "\nrepeated queries (runs 2 to %zu):\n\n| from the query button | median | min | max |\n|---|---|---|---|\n",
        queries_.size());
    const Summary painted = column([](const QueryFigures& q) { return q.painted; });
    line("to the result window painted", painted);
    line("to the result window shown", column([](const QueryFigures& q) { return q.shown; }));
    line("of it, the message box on screen", column([](const QueryFigures& q) { return q.box; }));
    line("shown to painted", column([](const QueryFigures& q) { return q.painted - q.shown; }));
    line("painted to closed (OK)", column([](const QueryFigures& q) { return q.close; }));
    if (engineRuns_.size() < 2) return;
    const Summary engine = summarize({engineRuns_.begin() + 1, engineRuns_.end()});
    line("engine alone: open and every field read", engine);
    std::printf("\nprogram / engine alone (medians): %.2fx; target under 500 ms: %s\n", painted.median / engine.median,
                painted.median < 500 ? "met" : "missed");
  }

  const Options& options_;
  desktop::DesktopPlatform& platform_;
  kit::Application& app_;
  program::Program& program_;
  ResultWindowClock clock_;
  std::vector<QString> boxTexts_;
  std::vector<QueryFigures> queries_;
  std::vector<double> engineRuns_;
  std::vector<std::string> statement_;
};

int runBenchmark(int argc, char** argv) {
  useQuietOffscreenPlatform();
  QApplication qtApplication(argc, argv);
  Options options;
  try {
    std::vector<std::string> arguments;
    for (const QString& argument : QApplication::arguments().mid(1)) arguments.push_back(argument.toStdString());
    options = parseOptions(arguments);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "result-window-bench: %s\n%s", failure.what(), kUsage);
    return 2;
  }
  // The program looks for its tables in the current directory, as it was started there (the
  // paths of the options are absolute by now).
  std::filesystem::current_path(options.tables);
  desktop::DesktopPlatform platform;
  kit::Application app(platform);
  program::Program program(app, text::programPathText(std::filesystem::current_path()));
  Benchmark benchmark(options, platform, app, program);
  if (!runInProgram(app, "result-window-bench", [&] { benchmark.run(); })) return 1;
  benchmark.report();
  return 0;
}

}  // namespace
}  // namespace qav94::bench

int main(int argc, char** argv) {
  try {
    return qav94::bench::runBenchmark(argc, argv);
  } catch (const std::exception& failure) {  // a folder that cannot be entered, a table that cannot be read
    std::fprintf(stderr, "result-window-bench: %s\n", qav94::text::toUtf8(failure.what()).c_str());
    return 1;
  }
}
