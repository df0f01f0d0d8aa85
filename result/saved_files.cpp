/*
 * Decides how a result column is padded in the data file and composes the text that lists the
 * columns with their widths. The layout grows top down in one string: heading, blank line, one
 * line a field, then the notes.
 */
#include "result/saved_files.hpp"

#include <algorithm>
#include <cstdio>

#include "text/encoding.hpp"

namespace qav94::program {

namespace {
// The field names take 50 characters; "TAMANHO" and the widths stand after them.
constexpr std::size_t kNameColumn = 50;
constexpr std::size_t kShownHeading = 40;

void appendLine(std::string& text, std::string_view line) {
  text += line;
  text += kLineEnd;
}
}  // namespace

engine::FixedWidthField dataFileField(request::ColumnKind kind, std::size_t width) {
  return {width, kind == request::ColumnKind::Measure ? engine::FieldFill::LeftZeros : engine::FieldFill::RightBlanks};
}

std::string layoutFileText(const std::vector<LayoutField>& fields) {
  std::string text;
  std::string heading = text::ansi("VARIÁVEL");
  // Padded after the conversion: "Á" takes two bytes in the UTF-8 source but one in Windows-1252,
  // so padding first would put "TAMANHO" one column too far left.
  heading.resize(kNameColumn, ' ');
  appendLine(text, heading + "TAMANHO");
  appendLine(text, "");
  for (const LayoutField& field : fields) {
    std::string line = field.heading.substr(0, kShownHeading);
    line.resize(kNameColumn, ' ');
    char width[16];
    // The clamp keeps the number to two digits, so the text fits the buffer: 7 gives "  07" and
    // 120 gives "  99".
    std::snprintf(width, sizeof width, "  %02d", std::clamp(field.width, 0, 99));
    appendLine(text, line + width);
  }
  appendLine(text, "");
  appendLine(text, "");
  appendLine(text, text::ansi("Obs: Os campos no arquivo TXT foram delimitados(separados) por um espaço em branco."));
  appendLine(text, text::ansi("(1) Produtos da lavoura temporária"));
  text += text::ansi("(2) Produtos da lavoura permanente");
  return text;
}

}  // namespace qav94::program
