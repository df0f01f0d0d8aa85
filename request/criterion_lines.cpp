/*
 * Composes the two texts of a criterion through one shared helper, so operator, value and "AND "
 * prefix agree; they differ only in the subject taken from the variable line.
 */
#include "request/criterion_lines.hpp"

#include "request/lines.hpp"

namespace qav94::request {
namespace {

std::string criterionLine(std::size_t position, std::string_view subject, std::string_view comparison,
                          std::string_view valueText) {
  // Position counts from 0: position 1 with QT504, > and 1000 gives "AND QT504 > 1000".
  std::string line = position == 0 ? "" : "AND ";
  line += subject;
  line += ' ';
  line += comparison;
  line += ' ';
  line += valueText;
  // limitLine receives the finished line, prefix included.
  return limitLine(std::move(line));
}

}  // namespace

std::string criterionDisplayLine(std::size_t position, std::string_view variableLine, std::string_view comparison,
                                 std::string_view valueText) {
  return criterionLine(position, columns(variableLine, 1, 35), comparison, valueText);
}

std::string criterionFragment(std::size_t position, std::string_view variableLine, std::string_view comparison,
                              std::string_view valueText) {
  return criterionLine(position, columnName(variableLine), comparison, valueText);
}

}  // namespace qav94::request
