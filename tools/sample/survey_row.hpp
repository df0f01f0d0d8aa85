#pragma once
// One row of the survey tables as mkdata builds it, before it is written.

#include <cstdint>
#include <string>
#include <vector>

namespace qav94::tools {

// The four measures of a product, in their column order.
enum Measure : std::size_t { kPlanted = 0, kHarvested = 1, kQuantity = 2, kPrice = 3, kMeasures = 4 };

struct SurveyRow {
  std::string uf;
  int code = 0;
  std::string name;  // Windows-1252
  // Four measures per product in the tables' product order, each in hundredths so that sums
  // and the two decimals of the price stay exact.
  std::vector<std::int64_t> measures;

  std::int64_t& at(std::size_t product, Measure measure) { return measures[product * kMeasures + measure]; }
  std::int64_t at(std::size_t product, Measure measure) const { return measures[product * kMeasures + measure]; }
};

}  // namespace qav94::tools
