#include "tools/sqlrun/answer_printer.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "text/encoding.hpp"

namespace qav94::tools {
namespace {

// Large enough that writes are few, small enough that the buffer stays in cache and its pages
// are faulted in once.
constexpr std::size_t kChunk = std::size_t{64} << 10;

class ChunkedWriter {
 public:
  explicit ChunkedWriter(std::FILE* out) : out_(out) { buffer_.reserve(kChunk + kChunk / 4); }

  // Field j of the query's current row, straight into the buffer.
  void appendField(const engine::Query& query, std::size_t j) {
    const std::size_t at = buffer_.size();
    query.appendFieldText(j, buffer_);
    toUtf8From(at);
  }

  void appendText(std::string_view ansi) {
    const std::size_t at = buffer_.size();
    buffer_ += ansi;
    toUtf8From(at);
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
  // Most texts are ASCII; only those with a high byte need converting.
  void toUtf8From(std::size_t at) {
    if (std::none_of(buffer_.begin() + static_cast<std::ptrdiff_t>(at), buffer_.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
      return;
    const std::string utf8 = text::toUtf8(std::string_view(buffer_).substr(at));
    buffer_.resize(at);
    buffer_ += utf8;
  }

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
      writer.appendField(query, j);
    }
    writer.endLine();
  }
  writer.appendText("ROWS " + std::to_string(query.recordCount()));
  writer.endLine();
  writer.flush();
  if (std::fflush(out) != 0) throw std::runtime_error("cannot write the answer");
}

}  // namespace qav94::tools
