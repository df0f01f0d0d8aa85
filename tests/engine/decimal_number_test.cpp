#include "engine/decimal_number.hpp"

#include <gtest/gtest.h>

#include "engine/plain_digits.hpp"

namespace qav94::engine {
namespace {

using namespace std::string_view_literals;

DecimalNumber number(std::string_view text) {
  DecimalNumber n;
  EXPECT_EQ(parseDecimal(text, n), DecimalParse::Number) << text;
  return n;
}

TEST(DecimalNumber, ReadsStoredNumbersToTheirShortestForm) {
  // clang-format off
  const struct {
    std::string_view stored;
    std::string_view shortest;
  } cases[] = {
      {"  12.50", "12.5"}, {"1234", "1234"}, {"1234.50", "1234.5"}, {"   -5", "-5"}, {"-5.00", "-5"},
      {"0.00", "0"},       {"-0.00", "0"},   {".5", "0.5"},         {"007", "7"},   {"+3.10", "3.1"},
      {"12.", "12"},       {"123456789012345", "123456789012345"},  {"\0\0 42"sv, "42"},
      // leading blanks are skipped eight at a time: runs around that width
      {"       1", "1"},     {"        1", "1"},  {"         -1.5", "-1.5"},  {"                7.25", "7.25"},
      {"      \0 5"sv, "5"}, {"        \0\0  -12.50"sv, "-12.5"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(formatDecimal(number(c.stored)), c.shortest) << c.stored;
}

// Plain digits read alike whatever blanks stand before them (skipped eight at a time in a wide
// field, one by one in a narrow one), whether the value is read as one word (up to eight bytes in
// a field of eight or more) or byte by byte, and as the parse reads them.
TEST(DecimalNumber, PlainDigitsReadAlikeAtAnyFieldWidth) {
  // clang-format off
  const struct {
    std::string_view stored;
    std::optional<std::string_view> shown;  // nothing: not plain digits, left to the parse
  } cases[] = {
      {"0.00", "0"},      {"85.00", "85"},     {"-0", "0"},         {"-0.00", "0"},    {"0.50", "0.5"},
      {"-12.50", "-12.5"}, {"1200.", "1200"},  {"7", "7"},          {"1234567", "1234567"}, {"0.0105", "0.0105"},
      {"-.5", {}},        {".5", {}},          {"05", {}},          {"-05.0", {}},     {"+5", {}},
      {"1.2.3", {}},      {"12 ", {}},         {"1e3", {}},         {"-", {}},         {".", {}},
      {"5-", {}},         {"--5", {}},         {"1,5", {}},         {"1\0"sv, {}},       {"\xB5", {}},
      // around eight bytes, the most one word holds
      {"12345678", "12345678"}, {"123456789", "123456789"}, {"-1234.50", "-1234.5"}, {"1234567.", "1234567"},
      {"0.000000", "0"},  {"-0.00000", "0"},   {"1.0000001", "1.0000001"}, {"1.000000", "1"}, {"9.000001", "9.000001"},
      {"1234.5-7", {}},   {"0123.456", {}},    {"12.4\xB5", {}},    {"1.2 ", {}},      {"-.000000", {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    for (const std::size_t width :
         {c.stored.size(), std::size_t{7}, std::size_t{8}, std::size_t{15}, std::size_t{16}}) {
      if (width < c.stored.size()) continue;
      const std::string field = std::string(width - c.stored.size(), ' ') + std::string(c.stored);
      EXPECT_EQ(plainDigitsText(field), c.shown) << "[" << field << "]";
      DecimalNumber n;
      if (c.shown) {
        EXPECT_EQ(parseDecimal(field, n) == DecimalParse::Number ? formatDecimal(n) : "", *c.shown);
      }
    }
  }
}

TEST(DecimalNumber, BlankIsEmptyAndGarbageIsInvalid) {
  DecimalNumber n;
  for (const std::string_view blank :
       {""sv, "      "sv, "\0\0\0"sv, "        "sv, "                 "sv, "          \0"sv})
    EXPECT_EQ(parseDecimal(blank, n), DecimalParse::Blank) << blank.size();
  for (const std::string_view bad :
       {"abc", "1.2.3", "1 2", "-", ".", "1e5", "12,5", "--1", "****", "         x", "        1 2"})
    EXPECT_EQ(parseDecimal(bad, n), DecimalParse::Invalid) << bad;
}

TEST(DecimalNumber, ComparesByValueAtAnyLength) {
  // clang-format off
  const struct {
    std::string_view a, b;
    int order;
  } cases[] = {
      {"1000", "999.99", 1},
      {"10", "10.00", 0},
      {"-1", "0.5", -1},
      {"-2", "-10", 1},
      {"0.1", "0.10", 0},
      {"0.09", "0.1", -1},
      {"-0", "0", 0},
      {"1234567890123.45", "1234567890123.46", -1},
      {"99999999999999999999", "100000000000000000000", -1},
      {"  5", "5", 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(compareDecimal(number(c.a), number(c.b)), c.order) << c.a << " vs " << c.b;
    EXPECT_EQ(compareDecimal(number(c.b), number(c.a)), -c.order) << c.b << " vs " << c.a;
  }
}

TEST(DecimalNumber, ALongNumberIsPrintedWhole) {
  const std::string digits(300, '7');
  EXPECT_EQ(formatDecimal(number("-" + digits + "." + digits)), "-" + digits + "." + digits);
  std::string out = "x";
  appendDecimal(number("  0012.50"), out);
  EXPECT_EQ(out, "x12.5");
}

TEST(DecimalNumber, FixedFormKeepsEveryDigitOrRefuses) {
  EXPECT_EQ(formatFixed(number("12.5"), 2), "12.50");
  EXPECT_EQ(formatFixed(number("7"), 2), "7.00");
  EXPECT_EQ(formatFixed(number("-0.5"), 1), "-0.5");
  EXPECT_EQ(formatFixed(number("120000"), 0), "120000");
  EXPECT_EQ(formatFixed(number("1.125"), 2), std::nullopt);
  EXPECT_EQ(formatFixed(number("1.5"), 0), std::nullopt);
}

}  // namespace
}  // namespace qav94::engine
