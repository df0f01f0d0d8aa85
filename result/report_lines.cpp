/*
 * Builds the strings of the printed report and keeps no state between calls. For one column a
 * label comes from the kind and the heading line, and a value from the kind, the column name and
 * the field's text. Prices and measures are rounded and grouped as strings of decimal digits, so
 * no floating-point conversion can alter them.
 */
#include "result/report_lines.hpp"

#include <algorithm>
#include <cctype>

#include "request/lines.hpp"
#include "result/column_headings.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

namespace {
constexpr std::size_t kRuleLength = 84;
constexpr std::size_t kLabelHeading = 39;
constexpr std::size_t kValueWidth = 27;

// The cast matters: std::isdigit is undefined for negative values, which accented letters have
// where char is signed.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
  // Carries from the right: "199" turns its nines to zeros, then the 1 to 2, giving "200".
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  // Reached only when no digit stopped the carry, as in "999", which becomes "1000".
  digits.insert(digits.begin(), '1');
}

std::string unitText(std::string_view tag, std::string_view columnName) {
  if (tag == "AP" || tag == "AC") return "HECTARE ";
  if (tag == "PR") return "MIL CR$ REAIS";
  if (tag == "QT") return quantityUnit(request::columns(columnName, 3, 3));
  return "";
}
}  // namespace

std::string reportRule() { return std::string(kRuleLength, '_'); }

std::string reportLabel(request::ColumnKind kind, std::string_view headingLine, std::string_view columnName) {
  switch (kind) {
    case request::ColumnKind::State:
      return "SIGLA DA UF";
    case request::ColumnKind::Code:
      return ansi("CÓDIGO DO ÍTEM GEOGRÁFICO(UF/MUNICÍPIO)");
    case request::ColumnKind::Name:
      return ansi("NOME DO ÍTEM GEOGRÁFICO");
    case request::ColumnKind::Measure:
      break;
  }
  return std::string(request::columns(headingLine, 1, kLabelHeading)) +
         unitText(request::columns(headingLine, 1, 2), columnName);
}

std::string wholeNumberText(std::string_view number, char thousandsSeparator) {
  std::string_view rest = number;
  const bool negative = !rest.empty() && rest.front() == '-';
  if (negative) rest.remove_prefix(1);
  const std::size_t point = rest.find('.');
  const std::string_view integer = rest.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
  // Digits on one side of the point are enough, so ".5" and "5." pass; "-", "." and "1.2.3" do
  // not.
  if ((integer.empty() && fraction.empty()) || !std::all_of(integer.begin(), integer.end(), isDigit) ||
      !std::all_of(fraction.begin(), fraction.end(), isDigit)) {
    return std::string(number);
  }
  std::string digits(integer.empty() ? "0" : integer);
  // The first decimal alone decides: "2.49" stays 2, "2.5" becomes 3.
  if (!fraction.empty() && fraction.front() >= '5') increment(digits);
  // For zeros alone the search gives npos, and the minimum then keeps the last zero.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes where a multiple of three digits remains: in "1234567" before indexes 1 and
    // 4.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += thousandsSeparator;
    grouped += digits[i];
  }
  // Tested after rounding, so "-0.4" gives "0" and not "-0".
  return (negative && digits != "0") ? "-" + grouped : grouped;
}

std::string reportValue(request::ColumnKind kind, std::string_view columnName, std::string_view fieldText,
                        char thousandsSeparator) {
  // A column named PR is laid out as a price whatever its kind.
  if (request::columns(columnName, 1, 2) == "PR" || kind == request::ColumnKind::Measure) {
    const std::string number = wholeNumberText(fieldText, thousandsSeparator);
    // The minimum keeps the unsigned subtraction from wrapping; a text longer than the width goes
    // out unpadded and uncut.
    return std::string(kValueWidth - std::min(kValueWidth, number.size()), ' ') + number;
  }
  if (kind == request::ColumnKind::Code) {
    return std::string(request::columns(fieldText, 1, 2)) + " / " + std::string(request::columns(fieldText, 3, 4));
  }
  return std::string(fieldText);
}

std::string reportSourceLine() {
  return ansi("FONTE - ZEMA,Diretoria de Estudos Rurais, Departamento de Produção Agrícola, SAFRALIS");
}

std::vector<std::string> reportClosingLines() {
  return {
      reportRule(),
      reportSourceLine(),
      "(1) Produtos da lavoura temporaria",
      "(2) Produtos da lavoura permanete",
      ansi(" Abreviações:"),
      ansi("    AP - Área plantada"),
      ansi("    AC - Área colhida"),
      "    QT - Quantidade",
      ansi("    PR - Preço"),
  };
}

}  // namespace qav94::program
