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

  // Control bytes would reach the terminal as commands (an ESC sequence can rewrite the screen
  // or the window title), so they are shown as \xHH; the five bytes Windows-1252 leaves
  // undefined become C1 controls in UTF-8 and are shown the same way. The backslash is doubled
  // so that every escape reads back unambiguously. Messages get the same escapes.
  static bool needsEscape(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || c == '\\' ||
           (byte >= 0x80 && byte < 0xA0 && text::codePointOfAnsi(byte) == byte);
  }

  static std::string escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
      if (!needsEscape(c)) {
        out += c;
        continue;
      }
      out += '\\';
      const auto byte = static_cast<unsigned char>(c);
      // clang-format off
      switch (c) {
        case '\t': out += 't'; break;
        case '\r': out += 'r'; break;
        case '\n': out += 'n'; break;
        case '\\': out += '\\'; break;
        default: out += {'x', kHex[byte >> 4], kHex[byte & 0xF]};
      }
      // clang-format on
    }
    return out;
  }

 private:
  // The text from `at` on, in UTF-8 and with control bytes and backslash escaped when asked. Most
  // texts are plain ASCII and need nothing; most others only their accents converted.
  void finishText(std::size_t at, bool escape) {
    const std::string_view text = std::string_view(buffer_).substr(at);
    bool high = false;
    bool special = false;
    for (const char c : text) {
      high |= static_cast<unsigned char>(c) >= 0x80;
      special |= needsEscape(c);
    }
    special &= escape;
    if (!high && !special) return;
    std::string utf8 = text::toUtf8(special ? escaped(text) : text);
    buffer_.resize(at);
    buffer_ += utf8;
  }

  std::FILE* out_;
  std::string buffer_;
};

}  // namespace

std::string terminalText(std::string_view ansi) { return text::toUtf8(ChunkedWriter::escaped(ansi)); }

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
