#include "text/encoding.hpp"

#include <gtest/gtest.h>

namespace qav94::text {
namespace {

TEST(Encoding, AccentedLettersAreOneColumnEach) {
  const std::string preco = ansi("PREÇO");
  ASSERT_EQ(preco.size(), 5u);
  EXPECT_EQ(static_cast<unsigned char>(preco[3]), 0xC7);
  EXPECT_EQ(toUtf8(preco), "PREÇO");
}

TEST(Encoding, EveryByteSurvivesARoundTrip) {
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(fromUtf8(toUtf8(one)), one) << "byte " << b;
  }
}

TEST(Encoding, SpecialCharactersOfTheHighRange) {
  EXPECT_EQ(toUtf8("\x80"), "€");
  EXPECT_EQ(fromUtf8("“x”"), "\x93x\x94");
  EXPECT_EQ(fromUtf8("日"), "?");  // no Windows-1252 byte for it
}

TEST(Encoding, MalformedUtf8IsTakenAsAnsiBytes) {
  // A file already in Windows-1252: "MUNICÍPIO" with the single byte 0xCD.
  const std::string single = "MUNIC\xCDPIO";
  EXPECT_FALSE(looksLikeUtf8(single));
  EXPECT_EQ(fromUtf8(single), single);
  EXPECT_TRUE(looksLikeUtf8("MUNICÍPIO"));
  EXPECT_FALSE(looksLikeUtf8("plain ascii"));
  EXPECT_FALSE(looksLikeUtf8("\xC0\x80"));  // overlong form of NUL
}

}  // namespace
}  // namespace qav94::text
