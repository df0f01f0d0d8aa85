#pragma once
// What a municipality of a region typically grows: the invented figures of the sample tables are
// drawn around these profiles. Crops without a profile stay zero everywhere.

#include <cstdint>
#include <span>

namespace qav94::tools {

// The five large regions, told by the first digit of the state code.
enum Region : unsigned {
  kNorth = 1,
  kNortheast = 2,
  kSoutheast = 4,
  kSouth = 8,
  kCentreWest = 16,
};

Region regionOfState(int stateCode);

struct CropProfile {
  int code;                       // product code
  unsigned regions;               // Region bits where the crop is grown
  int chance;                     // percent of municipalities that grow it
  std::int64_t minArea, maxArea;  // planted hectares
  std::int64_t yieldHundredths;   // quantity per harvested hectare, times 100
  std::int64_t priceHundredths;   // price per unit of quantity, times 100
};

std::span<const CropProfile> cropProfiles();

}  // namespace qav94::tools
