#pragma once
// The rows of a saved workbook's "Pedido" sheet: the request that produced the answer, so the
// workbook says where its numbers come from. The summary's lists as its window shows them
// (the query copied the request there), the record count, the tables' folder, when the query
// ran, the source line of the report and the legends of the crop-kind marks.

#include <chrono>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace qav94::program {

class Program;

struct RequestSheetRow {
  std::string label;  // program text; empty below the first line of a list
  std::variant<std::string, std::size_t, std::chrono::system_clock::time_point> value;
};

std::vector<RequestSheetRow> requestSheetRows(const Program& program);

}  // namespace qav94::program
