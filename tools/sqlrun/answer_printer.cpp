#include "tools/sqlrun/answer_printer.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/encoding.hpp"

namespace qav94::tools {
namespace {

[[noreturn]] void failWrite() { throw std::runtime_error(text::ansi("Falha ao escrever a resposta")); }

// Large enough that writes are few, small enough that the buffer stays in cache and its pages
// are faulted in once.
constexpr std::size_t kChunk = std::size_t{64} << 10;

class ChunkedWriter {
 public:
  explicit ChunkedWriter(std::FILE* out) : out_(out) { buffer_.reserve(kChunk + kChunk / 4); }

  // Field j of the query's current row, straight into the buffer, escaped so that it stays one
  // field of one line. A number's text is plain ASCII: nothing to look at.
  void appendField(const engine::Query& query, std::size_t j, bool numeric) {
    const std::size_t at = buffer_.size();
    query.appendFieldText(j, buffer_);
    if (!numeric) finishText(at, true);
  }

  void appendText(std::string_view ansi) {
    const std::size_t at = buffer_.size();
    buffer_ += ansi;
    finishText(at, false);
  }

  void append(char c) { buffer_ += c; }

  void endLine() {
    buffer_ += '\n';
    if (buffer_.size() >= kChunk) flush();
  }

  void flush() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), out_) != buffer_.size())
      failWrite();
    buffer_.clear();
  }

 private:
  static bool needsEscape(char c) { return c == '\t' || c == '\r' || c == '\n' || c == '\\'; }

  // The text from `at` on, in UTF-8 and with TAB, CR, LF and backslash escaped when asked. Most
  // texts are plain ASCII: one look at each byte finds that nothing needs changing.
  void finishText(std::size_t at, bool escape) {
    if (std::none_of(buffer_.begin() + static_cast<std::ptrdiff_t>(at), buffer_.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80 || needsEscape(c); }))
      return;
    std::string ansi = buffer_.substr(at);
    if (escape) {
      std::string escaped;
      for (const char c : ansi) {
        if (!needsEscape(c)) {
          escaped += c;
          continue;
        }
        escaped += '\\';
        escaped += c == '\t' ? 't' : c == '\r' ? 'r' : c == '\n' ? 'n' : '\\';
      }
      ansi = std::move(escaped);
    }
    buffer_.resize(at);
    buffer_ += text::toUtf8(ansi);
  }

  std::FILE* out_;
  std::string buffer_;
};

}  // namespace

void printAnswer(engine::Query& query, std::FILE* out) {
  ChunkedWriter writer(out);
  std::vector<bool> numeric(query.fieldCount());
  for (std::size_t j = 0; j < numeric.size(); ++j) numeric[j] = query.numericField(j);
  for (query.first(); !query.eof(); query.next()) {
    for (std::size_t j = 0; j < numeric.size(); ++j) {
      if (j > 0) writer.append('\t');
      writer.appendField(query, j, numeric[j]);
    }
    writer.endLine();
  }
  writer.appendText("ROWS " + std::to_string(query.recordCount()));
  writer.endLine();
  writer.flush();
  if (std::fflush(out) != 0) failWrite();
}

}  // namespace qav94::tools
