#include "tools/sqlrun/answer_printer.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "text/encoding.hpp"

namespace qav94::tools {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;

class ChunkedWriter {
 public:
  explicit ChunkedWriter(std::FILE* out) : out_(out) { buffer_.reserve(kChunk + kChunk / 4); }

  // Most field texts are ASCII; only those with a high byte need converting.
  void appendText(std::string_view ansi) {
    if (std::any_of(ansi.begin(), ansi.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
      buffer_ += text::toUtf8(ansi);
    else
      buffer_ += ansi;
  }

  void append(char c) { buffer_ += c; }

  void endLine() {
    buffer_ += '\n';
    if (buffer_.size() >= kChunk) flush();
  }

  void flush() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), out_) != buffer_.size())
      throw std::runtime_error("cannot write the answer");
    buffer_.clear();
  }

 private:
  std::FILE* out_;
  std::string buffer_;
};

}  // namespace

void printAnswer(engine::Query& query, std::FILE* out) {
  ChunkedWriter writer(out);
  const std::size_t fields = query.fieldCount();
  for (query.first(); !query.eof(); query.next()) {
    for (std::size_t j = 0; j < fields; ++j) {
      if (j > 0) writer.append('\t');
      writer.appendText(query.fieldText(j));
    }
    writer.endLine();
  }
  writer.appendText("ROWS " + std::to_string(query.recordCount()));
  writer.endLine();
  writer.flush();
  if (std::fflush(out) != 0) throw std::runtime_error("cannot write the answer");
}

}  // namespace qav94::tools
