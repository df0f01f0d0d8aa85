#pragma once
// Invented crop figures: a municipality's own, and a state's total from its municipalities.

#include <span>

#include "tools/sample/crops.hpp"
#include "tools/sample/geography.hpp"
#include "tools/sample/random.hpp"
#include "tools/sample/survey_row.hpp"

namespace qav94::tools {

// The figures of one municipality of `region` for the products `productCodes` (table order):
// harvested area never above planted, quantity from harvested area and the crop's yield, a
// price only where something was produced.
SurveyRow inventMunicipalityRow(const std::string& uf, const Municipality& municipality, Region region,
                                std::span<const int> productCodes, Random& random);

// The state's total row: areas and quantities summed; the price is the mean of the
// municipalities' prices weighted by their quantities, rounded half up to two decimals (zero
// where nothing was produced).
SurveyRow stateTotalRow(const State& state, std::span<const SurveyRow> municipalities, std::size_t products);

}  // namespace qav94::tools
