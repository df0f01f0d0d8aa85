#include "text/encoding.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>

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

// Against the C library's Unicode tables: the letters and their upper case, byte by byte. Five
// Unicode letters are no letters of a column name here: ƒ, ˆ, ª, µ and º.
TEST(Encoding, LettersAndTheirUpperCaseAreUnicodes) {
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale";
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const char32_t c = codePointOfAnsi(byte);
    const bool notNamed = byte == 0x83 || byte == 0x88 || byte == 0xAA || byte == 0xB5 || byte == 0xBA;
    EXPECT_EQ(isAnsiLetter(byte), std::iswalpha(static_cast<wint_t>(c)) != 0 && !notNamed) << "byte " << b;
    const auto upper = static_cast<char32_t>(std::towupper(static_cast<wint_t>(c)));
    // Where the upper case has no byte (µ) or is two letters (ß), the byte stays.
    const unsigned char expected = ansiOfCodePoint(upper) == '?' && upper != U'?' ? byte : ansiOfCodePoint(upper);
    EXPECT_EQ(static_cast<unsigned char>(upperAnsi(static_cast<char>(byte))), expected) << "byte " << b;
  }
  std::setlocale(LC_CTYPE, "C");
}

}  // namespace
}  // namespace qav94::text
