#include "text/encoding.hpp"

#include <clocale>
#include <cwctype>
#include <optional>
#include <string>
#include <string_view>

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

// ASCII is copied in runs found eight bytes at a time: a letter anywhere in or around a word of
// eight converts alike, and appending keeps what the buffer held.
TEST(Encoding, LettersAmongAsciiRunsOfAnyLengthConvert) {
  for (std::size_t before = 0; before <= 17; ++before) {
    for (std::size_t after : {0, 1, 7, 8, 9, 16}) {
      const std::string ansiText = std::string(before, 'a') + "\xC7\xC3" + std::string(after, 'b') + "\x80";
      const std::string expected = std::string(before, 'a') + "ÇÃ" + std::string(after, 'b') + "€";
      EXPECT_EQ(toUtf8(ansiText), expected) << before << " " << after;
      std::string appended = "x";
      appendAsUtf8(ansiText, appended);
      EXPECT_EQ(appended, "x" + expected);
    }
  }
  EXPECT_EQ(toUtf8(std::string(20, 'z')), std::string(20, 'z'));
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

// A UTF-16 statement file: its text exactly, or nothing when it is not UTF-16 or holds a
// character the program cannot; a character beyond the first plane comes as a surrogate pair.
TEST(Encoding, Utf16IsReadExactlyOrRefused) {
  using namespace std::string_view_literals;
  struct Case {
    std::string_view bytes;
    bool bigEndian;
    std::optional<std::string> text;
    char32_t fault;
  };
  const Case cases[] = {
      {"S\0\xE3\0o\0"sv, false, "S\xE3o", 0},
      {"\0S\0\xE3\0o"sv, true, "S\xE3o", 0},
      {"\xAC\x20"sv, false, "\x80", 0},                      // the euro sign has a byte
      {"S\0E"sv, false, std::nullopt, 0},                    // an odd length
      {"\x00\xDC"sv, false, std::nullopt, 0},                // a lone low surrogate
      {"a\0\x3D\xD8"sv, false, std::nullopt, 0},             // a high surrogate at the end
      {"\x3D\xD8\x61\0"sv, false, std::nullopt, 0},          // a high one without its low one
      {"\x3D\xD8\x00\xDE"sv, false, std::nullopt, 0x1F600},  // a whole pair, no byte for it
      {"\xD8\x3D\xDE\x00"sv, true, std::nullopt, 0x1F600},
      {"\xE5\x65"sv, false, std::nullopt, 0x65E5},  // within the plane, no byte either
  };
  for (const Case& c : cases) {
    char32_t fault = 1;
    EXPECT_EQ(fromUtf16Exactly(c.bytes, c.bigEndian, fault), c.text) << ::testing::PrintToString(c.bytes);
    EXPECT_EQ(fault, c.fault) << ::testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace qav94::text
