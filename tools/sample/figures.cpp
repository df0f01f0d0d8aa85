/*
 * Draws a municipality's crop figures from the profiles and adds such rows up into a state's
 * total. Calculation is in whole hectares and units of quantity, but rows store every measure in
 * hundredths, so values are multiplied by kHundred on the way in and divided by it before they
 * weigh a price.
 */
#include "tools/sample/figures.hpp"

#include <algorithm>

namespace qav94::tools {
namespace {

constexpr std::int64_t kHundred = 100;

// Null means that the product has no profile, and its figures stay zero.
const CropProfile* profileOf(int code) {
  const auto profiles = cropProfiles();
  const auto found = std::find_if(profiles.begin(), profiles.end(),
                                  [code](const CropProfile& profile) { return profile.code == code; });
  return found == profiles.end() ? nullptr : &*found;
}

// `value` scaled by a random percentage in [low, high], rounded down.
std::int64_t vary(std::int64_t value, int low, int high, Random& random) {
  return value * random.between(low, high) / kHundred;
}

}  // namespace

SurveyRow inventMunicipalityRow(const std::string& uf, const Municipality& municipality, Region region,
                                std::span<const int> productCodes, Random& random) {
  SurveyRow row{uf, municipality.code, municipality.name,
                std::vector<std::int64_t>(productCodes.size() * kMeasures, 0)};
  for (std::size_t product = 0; product < productCodes.size(); ++product) {
    const CropProfile* profile = profileOf(productCodes[product]);
    // The chance is drawn last, only for a crop the region can grow; drawing it earlier would use
    // up more random numbers and change all later figures.
    if (profile == nullptr || (profile->regions & region) == 0 || !random.percent(profile->chance)) continue;
    const std::int64_t planted = random.between(profile->minArea, profile->maxArea);
    const std::int64_t harvested = vary(planted, 75, 100, random);
    // Dividing last keeps the fraction of the yield: 80 hectares at 150 hundredths make 12000, or
    // 120 units at 100 percent.
    const std::int64_t quantity = vary(harvested * profile->yieldHundredths, 85, 115, random) / kHundred;
    row.at(product, kPlanted) = planted * kHundred;
    row.at(product, kHarvested) = harvested * kHundred;
    row.at(product, kQuantity) = quantity * kHundred;
    // A tiny harvest can round to nothing: 1 hectare at yield 20 gives 20 / 100 = 0, and then
    // there is no price.
    row.at(product, kPrice) = quantity > 0 ? vary(profile->priceHundredths, 85, 115, random) : 0;
  }
  return row;
}

SurveyRow stateTotalRow(const State& state, std::span<const SurveyRow> municipalities, std::size_t products) {
  SurveyRow total{state.uf, state.code * 10000, state.name, std::vector<std::int64_t>(products * kMeasures, 0)};
  for (std::size_t product = 0; product < products; ++product) {
    std::int64_t weightedPrice = 0;
    for (const SurveyRow& row : municipalities) {
      for (const Measure measure : {kPlanted, kHarvested, kQuantity})
        total.at(product, measure) += row.at(product, measure);
      weightedPrice += row.at(product, kQuantity) / kHundred * row.at(product, kPrice);
    }
    const std::int64_t quantity = total.at(product, kQuantity) / kHundred;
    // Adding half the divisor rounds half up: one unit at 100 and one at 101 give (402 + 2) / 4 =
    // 101.
    total.at(product, kPrice) = quantity > 0 ? (2 * weightedPrice + quantity) / (2 * quantity) : 0;
  }
  return total;
}

}  // namespace qav94::tools
