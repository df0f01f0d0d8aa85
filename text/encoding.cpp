/*
 * Converts between single-byte Windows-1252 and Unicode text in UTF-8 or UTF-16. Text coming in is
 * decoded to one code point at a time and then looked up as a byte; text going out takes the
 * reverse path. The lenient conversion always yields a string, while the exact ones give up at the
 * first character they cannot keep and report it through fault.
 */
#include "text/encoding.hpp"

#include <array>
#include <cstdint>
#include <cstring>

namespace qav94::text {
namespace {

// Bytes 0x80-0x9F of Windows-1252; 0 marks the five undefined positions.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Length of the UTF-8 sequence starting at s[i] and its code point; 0 when malformed.
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& out) {
  const auto lead = static_cast<unsigned char>(s[i]);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    out = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as malformed, and the loop below can read
  // without further checks.
  if (i + length > s.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(s[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  // Smallest value each length may carry, indexed by length. The bytes C0 80 decode to 0, below
  // 0x80 for two bytes, so such overlong forms are refused, as are surrogates.
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  out = value;
  return length;
}

// é, 0xE9, takes the two-byte branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

char32_t codePointOfAnsi(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) {
    const char32_t mapped = kHighControls[byte - 0x80];
    return mapped != 0 ? mapped : byte;
  }
  return byte;
}

unsigned char ansiOfCodePoint(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<unsigned char>(codePoint);
  // An undefined position matches only the control code of its own value. U+0081 returns 0x81, but
  // U+0080 falls through to '?' because the euro sign holds that byte.
  for (std::size_t k = 0; k < kHighControls.size(); ++k) {
    const char32_t mapped = kHighControls[k];
    if (mapped == codePoint || (mapped == 0 && codePoint == 0x80 + k)) return static_cast<unsigned char>(0x80 + k);
  }
  return '?';
}

std::string toUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size() + ansi.size() / 4);
  appendAsUtf8(ansi, out);
  return out;
}

void appendAsUtf8(std::string_view ansi, std::string& out) {
  // ASCII, most of any text here, is the same in both: it is found eight bytes at a time and
  // copied in runs; only the bytes between the runs are converted one by one.
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  const char* at = ansi.data();
  const char* const end = at + ansi.size();
  while (at != end) {
    const char* run = at;
    for (std::uint64_t eight = 0; end - run >= 8; run += 8) {
      // Copying with memcpy avoids an unaligned read, and the mask tests all eight bytes alike, so
      // byte order does not matter. On a break, run still points at the start of the block and the
      // loop below finds the exact byte.
      std::memcpy(&eight, run, 8);
      if ((eight & kHighBits) != 0) break;
    }
    while (run != end && static_cast<unsigned char>(*run) < 0x80) ++run;
    out.append(at, run);
    for (at = run; at != end && static_cast<unsigned char>(*at) >= 0x80; ++at)
      appendUtf8(out, codePointOfAnsi(static_cast<unsigned char>(*at)));
  }
}

std::string fromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const std::size_t length = decodeUtf8(utf8, i, c);
    if (length == 0) {
      // Only one byte is consumed, so decoding resumes at the very next one and a valid sequence
      // there is still recognised.
      out += utf8[i];
      ++i;
    } else {
      out += static_cast<char>(ansiOfCodePoint(c));
      i += length;
    }
  }
  return out;
}

std::optional<std::string> fromUtf8Exactly(std::string_view utf8, char32_t& fault) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const std::size_t length = decodeUtf8(utf8, i, c);
    // '?' is both a real character and the mark for no match, so the code point has to be checked
    // as well. On success fault is left as the caller passed it.
    const unsigned char ansi = length == 0 ? '?' : ansiOfCodePoint(c);
    if (length == 0 || (ansi == '?' && c != '?')) {
      fault = length == 0 ? 0 : c;
      return std::nullopt;
    }
    out += static_cast<char>(ansi);
    i += length;
  }
  return out;
}

std::size_t cutUtf8TailLength(std::string_view utf8) {
  // A character takes four bytes at most, so a cut one leaves three at most.
  for (std::size_t tail = 1; tail <= 3 && tail <= utf8.size(); ++tail) {
    const auto byte = static_cast<unsigned char>(utf8[utf8.size() - tail]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: its lead is further back
    // For a text ending in E2 82, the second step back meets E2, which announces three bytes with
    // only two present, so the result is 2. A byte that is no lead counts as 1 and gives 0.
    const std::size_t announced = (byte & 0xE0) == 0xC0 ? 2 : (byte & 0xF0) == 0xE0 ? 3 : (byte & 0xF8) == 0xF0 ? 4 : 1;
    return announced > tail ? tail : 0;
  }
  // Reached for an empty text or when the last bytes looked at are all continuations, as after a
  // whole four-byte character.
  return 0;
}

std::optional<std::string> fromUtf16Exactly(std::string_view bytes, bool bigEndian, char32_t& fault) {
  fault = 0;
  if (bytes.size() % 2 != 0) return std::nullopt;
  const std::size_t units = bytes.size() / 2;
  const auto unit = [&](std::size_t i) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[2 * i]);
    const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
    return bigEndian ? (char32_t{first} << 8 | second) : (char32_t{second} << 8 | first);
  };
  const auto isLow = [](char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
  std::string out;
  out.reserve(units);
  for (std::size_t i = 0; i < units; ++i) {
    char32_t c = unit(i);
    // A low half is valid only after a high one, and the pair step below consumes it there, so
    // meeting one here means it stands alone.
    if (isLow(c)) return std::nullopt;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 == units || !isLow(unit(i + 1))) return std::nullopt;
      // D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = 0x1F600. The increment skips the low half,
      // and fault can then name the whole character.
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(++i) - 0xDC00);
    }
    const unsigned char ansi = ansiOfCodePoint(c);
    if (ansi == '?' && c != '?') {
      fault = c;
      return std::nullopt;
    }
    out += static_cast<char>(ansi);
  }
  return out;
}

bool looksLikeUtf8(std::string_view bytes) {
  bool multiByte = false;
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t c = 0;
    const std::size_t length = decodeUtf8(bytes, i, c);
    if (length == 0) return false;
    multiByte = multiByte || length > 1;
    i += length;
  }
  // Plain ASCII and empty input decode without error but give false, since they read the same in
  // both encodings.
  return multiByte;
}

bool isAnsiLetter(unsigned char byte) {
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) return true;
  switch (byte) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
      return true;
    case 0xD7:
    case 0xF7:
      return false;  // × and ÷
    default:
      // From 0xC0 up all bytes but the two signs above are letters; ª, µ and º lie below and are
      // not counted.
      return byte >= 0xC0;
  }
}

}  // namespace qav94::text
