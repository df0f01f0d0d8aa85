/*
 * Holds the constant table of crop profiles and maps a state code to its region. A caller gets a
 * region bit from regionOfState and tests it against the regions mask of each profile it obtains
 * through cropProfiles. Areas are whole hectares, while yields and prices are hundredths: rice,
 * with 150 and 25040, gives 1.5 tonnes per hectare at 250.40 a tonne. The chance applies to each
 * municipality by itself, so a region's bit in the mask permits a crop there without making sure
 * that it appears.
 */
#include "tools/sample/crops.hpp"

#include <array>

namespace qav94::tools {
namespace {

// All five bits together, 1 + 2 + 4 + 8 + 16 = 31, so the mask test succeeds for whichever region
// is asked about. A region added to the enum has to be added here too, or the crops meant for the
// whole country would be missing from it.
constexpr unsigned kEverywhere = kNorth | kNortheast | kSoutheast | kSouth | kCentreWest;

// Quantities are tonnes, or thousands of fruits or bunches for the fruit crops.
constexpr std::array kProfiles = {
    CropProfile{504, kEverywhere, 90, 50, 3000, 150, 25040},                            // rice
    CropProfile{621, kEverywhere, 95, 50, 4000, 180, 18075},                            // maize
    CropProfile{614, kEverywhere, 85, 20, 1500, 60, 61020},                             // beans
    CropProfile{620, kEverywhere, 95, 50, 2500, 1500, 6010},                            // cassava
    CropProfile{402, kEverywhere, 80, 10, 800, 100, 240050},                            // banana
    CropProfile{508, kEverywhere, 60, 5, 300, 4000, 2150},                              // sugar cane
    CropProfile{407, kEverywhere, 55, 2, 150, 8000, 3120},                              // orange
    CropProfile{305, kNorth | kNortheast | kSoutheast, 55, 5, 600, 80, 190000},         // coffee
    CropProfile{303, kNorth | kSoutheast, 60, 10, 1500, 50, 120000},                    // rubber
    CropProfile{304, kNorth | kNortheast, 25, 2, 200, 40, 150000},                      // cocoa
    CropProfile{701, kNorth | kNortheast | kSoutheast, 60, 2, 200, 2000, 21000},        // pineapple
    CropProfile{410, kNorth | kNortheast, 45, 1, 80, 3000, 4500},                       // papaya
    CropProfile{702, kNorth | kNortheast | kCentreWest, 40, 2, 120, 150, 95000},        // watermelon
    CropProfile{408, kNorth | kSoutheast, 30, 1, 60, 6000, 2800},                       // lemon
    CropProfile{404, kNorth | kNortheast, 30, 2, 300, 600, 14000},                      // coconut
    CropProfile{411, kNorth | kNortheast | kSoutheast, 20, 1, 50, 4000, 2500},          // mango
    CropProfile{412, kNorth | kNortheast, 25, 1, 40, 6000, 3900},                       // passion fruit
    CropProfile{401, kNorth | kSoutheast, 15, 1, 30, 5000, 3300},                       // avocado
    CropProfile{310, kNorth, 10, 2, 120, 20, 900000},                                   // guarana
    CropProfile{316, kNorth, 20, 2, 90, 80, 110000},                                    // annatto
    CropProfile{313, kNorth, 20, 2, 400, 200, 260000},                                  // black pepper
    CropProfile{308, kNorth | kNortheast, 10, 20, 900, 1000, 9000},                     // oil palm
    CropProfile{501, kNortheast | kSoutheast | kCentreWest, 40, 20, 3000, 120, 52000},  // cotton
    CropProfile{301, kNortheast, 25, 20, 2000, 20, 48000},                              // tree cotton
    CropProfile{306, kNortheast, 45, 10, 2500, 30, 52000},                              // cashew
    CropProfile{314, kNortheast, 25, 50, 4000, 90, 30000},                              // sisal
    CropProfile{615, kNortheast | kSouth, 35, 5, 900, 180, 160000},                     // tobacco
    CropProfile{509, kNortheast | kSouth, 20, 2, 200, 1500, 21000},                     // onion
    CropProfile{625, kSoutheast | kNortheast, 25, 2, 150, 5000, 19000},                 // tomato
    CropProfile{507, kSoutheast | kSouth, 30, 5, 600, 1500, 26000},                     // potato
    CropProfile{623, kSouth | kCentreWest, 75, 200, 30000, 220, 21500},                 // soybeans
    CropProfile{626, kSouth, 60, 100, 8000, 150, 19500},                                // wheat
    CropProfile{624, kSouth | kCentreWest, 20, 50, 3000, 200, 12500},                   // sorghum
    CropProfile{505, kSouth, 30, 20, 2000, 140, 12000},                                 // oats
    CropProfile{309, kSouth, 35, 5, 800, 700, 13000},                                   // mate
    CropProfile{409, kSouth, 15, 5, 700, 20000, 900},                                   // apple
    CropProfile{317, kSouth | kSoutheast, 20, 2, 500, 1500, 15000},                     // grape
    CropProfile{415, kSouth | kSoutheast, 20, 2, 200, 12000, 1200},                     // peach
    CropProfile{416, kSouth | kSoutheast, 30, 2, 300, 9000, 1500},                      // tangerine
    CropProfile{616, kNorth, 10, 20, 800, 130, 40000},                                  // jute
    CropProfile{618, kNorth, 10, 20, 800, 120, 38000},                                  // mallow
    CropProfile{503, kSoutheast | kNortheast | kCentreWest, 20, 10, 900, 140, 36000},   // peanut
};

}  // namespace

// Integer division leaves the first digit of a two-digit code: 12 / 10 is 1, the north, and 35 /
// 10 is 3, the south-east. The result is a single bit, ready to be tested against
// CropProfile::regions. The argument must be the state code alone: a six-digit item code such as
// 120000 gives 12000, matches no case and comes out as centre-west.
Region regionOfState(int stateCode) {
  switch (stateCode / 10) {
    case 1:
      return kNorth;
    case 2:
      return kNortheast;
    case 3:
      return kSoutheast;
    case 4:
      return kSouth;
    // Codes 50 to 53 arrive here with first digit 5. So does every code outside 10 to 49, without
    // an error, so a mistyped state code shows up only as centre-west crops.
    default:
      return kCentreWest;
  }
}

// The span views a constant array with static storage, so it and pointers to its elements stay
// valid for the whole run and nothing is copied. Product codes are unique in the table, which lets
// a search stop at the first match. The order of the profiles has no effect on the figures, since
// those are drawn in the order of the caller's product codes.
std::span<const CropProfile> cropProfiles() { return kProfiles; }

}  // namespace qav94::tools
