// The number a result cell holds for the chart: the engine's plain form only, and what lies
// beyond a double's range kept apart from what is no number at all.

#include "result/cell_number.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace qav94::program {
namespace {

TEST(CellNumber, TextsAndTheirValues) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"  12.5 ", 12.5},      {"+3", 3.0},           {"-0.25", -0.25},       {"1e400", kInfinity},
      {"-2E999", -kInfinity}, {"1e-400", 0.0},       {"0.0e-999", 0.0},      {"", std::nullopt},
      {"   ", std::nullopt},  {"inf", std::nullopt}, {"nan", std::nullopt},  {"+-1", std::nullopt},
      {"1,5", std::nullopt},  {"1 2", std::nullopt}, {"0x10", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(cellNumber(c.text), c.value) << c.text;
}

TEST(CellNumber, SinglePrecisionBounds) {
  const double most = std::numeric_limits<float>::max();
  EXPECT_TRUE(fitsSinglePrecision(most));
  EXPECT_TRUE(fitsSinglePrecision(-most));
  EXPECT_FALSE(fitsSinglePrecision(std::nextafter(most, 1e300)));
  EXPECT_FALSE(fitsSinglePrecision(9e99));
  EXPECT_FALSE(fitsSinglePrecision(-std::numeric_limits<double>::infinity()));
}

}  // namespace
}  // namespace qav94::program
