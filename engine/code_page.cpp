#include "engine/code_page.hpp"

#include <string>

#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

using namespace std::string_view_literals;

// The upper half (0x80-0xFF) of a DOS code page as Unicode; the lower half is ASCII.
using UpperHalf = std::array<char32_t, 128>;

// clang-format off
// Upper halves (0x80-0xFF) of the DOS code pages as Unicode; the lower halves are ASCII.
constexpr UpperHalf kDos437 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

constexpr UpperHalf kDos850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// DOS 860, 863 and 865 are DOS 437 with other letters in 0x80-0xAF.
using DosLetters = std::array<char32_t, 48>;

constexpr DosLetters kDos860Letters = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E3, 0x00E0, 0x00C1, 0x00E7, 0x00EA, 0x00CA, 0x00E8, 0x00CD,
    0x00D4, 0x00EC, 0x00C3, 0x00C2, 0x00C9, 0x00C0, 0x00C8, 0x00F4, 0x00F5, 0x00F2, 0x00DA, 0x00F9,
    0x00CC, 0x00D5, 0x00DC, 0x00A2, 0x00A3, 0x00D9, 0x20A7, 0x00D3, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00D2, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB};

constexpr DosLetters kDos863Letters = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00C2, 0x00E0, 0x00B6, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x2017, 0x00C0, 0x00A7, 0x00C9, 0x00C8, 0x00CA, 0x00F4, 0x00CB, 0x00CF, 0x00FB, 0x00F9,
    0x00A4, 0x00D4, 0x00DC, 0x00A2, 0x00A3, 0x00D9, 0x00DB, 0x0192, 0x00A6, 0x00B4, 0x00F3, 0x00FA,
    0x00A8, 0x00B8, 0x00B3, 0x00AF, 0x00CE, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00BE, 0x00AB, 0x00BB};

constexpr DosLetters kDos865Letters = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00A4};
// clang-format on

constexpr UpperHalf dos437With(const DosLetters& letters) {
  UpperHalf upperHalf = kDos437;
  for (std::size_t i = 0; i < letters.size(); ++i) upperHalf[i] = letters[i];
  return upperHalf;
}

constexpr UpperHalf kDos860 = dos437With(kDos860Letters);
constexpr UpperHalf kDos863 = dos437With(kDos863Letters);
constexpr UpperHalf kDos865 = dos437With(kDos865Letters);

struct CodePageRow {
  CodePage codePage;
  // The number a .cpg file gives it, bare or after WINDOWS, ANSI, CP, IBM or OEM ("CP850").
  std::string_view number;
  // Its other .cpg names, normalised, separated by blanks.
  std::string_view names;
  // The language-driver bytes that name it.
  std::string_view drivers;
  // Its upper half; none when its bytes are Windows-1252 bytes already (a UTF-8 table's text is
  // Windows-1252 once read).
  const UpperHalf* upperHalf;
};

// Western code pages only: those whose letters Windows-1252 holds. Windows-1252 is Latin-1 with
// letters where Latin-1 keeps unused controls: a Latin-1 table reads unchanged. Driver 0x00 (none
// written) is Windows ANSI, what the survey tables use.
// clang-format off
constexpr CodePageRow kCodePages[] = {
    {CodePage::WindowsAnsi, "1252", "LATIN1 ISO88591 88591", "\x00\x03\x57\x58\x59"sv,                          nullptr},
    {CodePage::Dos437,      "437",  "",                      "\x01\x09\x0B\x0D\x0F\x11\x15\x18\x19\x1B"sv,         &kDos437},
    {CodePage::Dos850,      "850",  "",                      "\x02\x0A\x0E\x10\x12\x14\x16\x1A\x1D\x25\x37"sv,     &kDos850},
    {CodePage::Dos860,      "860",  "",                      "\x24"sv,                                      &kDos860},
    {CodePage::Dos863,      "863",  "",                      "\x1C\x6C"sv,                                  &kDos863},
    {CodePage::Dos865,      "865",  "",                      "\x08\x17\x66"sv,                              &kDos865},
    {CodePage::Utf8,        "",     "UTF8",                  ""sv,                                          nullptr},
};
// clang-format on

constexpr bool eachCodePageOnce() {
  for (std::size_t i = 0; i < std::size(kCodePages); ++i)
    if (kCodePages[i].codePage != static_cast<CodePage>(i)) return false;
  return true;
}
static_assert(eachCodePageOnce(), "one row per code page, in the order of the enum");

const CodePageRow& rowOf(CodePage codePage) { return kCodePages[static_cast<std::size_t>(codePage)]; }

ByteMap mapOf(const CodePageRow& row) {
  ByteMap map = text::identityByteMap();
  if (row.upperHalf)
    for (std::size_t i = 0; i < row.upperHalf->size(); ++i) map[0x80 + i] = text::ansiOfCodePoint((*row.upperHalf)[i]);
  return map;
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// "cp-850\n" as "CP850": what tells code page names apart.
std::string normalisedName(std::string_view name) {
  if (name.starts_with("\xEF\xBB\xBF")) name.remove_prefix(3);
  std::string out;
  for (const char c : name)
    if (c != ' ' && c != '-' && c != '_' && c != '\t' && c != '\r' && c != '\n') out += upper(c);
  return out;
}

bool isOneOf(std::string_view name, std::string_view names) {
  while (!names.empty()) {
    const std::size_t blank = names.find(' ');
    if (names.substr(0, blank) == name) return true;
    names.remove_prefix(blank == std::string_view::npos ? names.size() : blank + 1);
  }
  return false;
}

// The number of a name like "CP850" or "850".
std::string_view numberOfName(std::string_view name) {
  for (const std::string_view prefix : {"WINDOWS", "ANSI", "CP", "IBM", "OEM"})
    if (name.starts_with(prefix)) return name.substr(prefix.size());
  return name;
}

}  // namespace

std::optional<CodePage> codePageOfLanguageDriver(std::uint8_t driver) {
  for (const CodePageRow& row : kCodePages)
    if (row.drivers.find(static_cast<char>(driver)) != std::string_view::npos) return row.codePage;
  return std::nullopt;
}

bool namesNoCodePage(std::string_view cpgText) {
  if (cpgText.starts_with("\xEF\xBB\xBF")) cpgText.remove_prefix(3);
  return cpgText.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::optional<CodePage> codePageOfName(std::string_view cpgText) {
  const std::string name = normalisedName(cpgText);
  const std::string_view number = numberOfName(name);
  for (const CodePageRow& row : kCodePages)
    if (isOneOf(name, row.names) || (!row.number.empty() && number == row.number)) return row.codePage;
  return std::nullopt;
}

// The code pages read as Windows-1252 share one map, so that its readers can tell it by address;
// the others' maps are made when a table first needs one.
const ByteMap& toAnsiMap(CodePage codePage) {
  static constexpr ByteMap kIdentity = text::identityByteMap();
  const CodePageRow& row = rowOf(codePage);
  if (!row.upperHalf) return kIdentity;
  static const std::array<ByteMap, std::size(kCodePages)> maps = [] {
    std::array<ByteMap, std::size(kCodePages)> built{};
    for (std::size_t i = 0; i < built.size(); ++i) built[i] = mapOf(kCodePages[i]);
    return built;
  }();
  return maps[static_cast<std::size_t>(codePage)];
}

char32_t codePointOf(CodePage codePage, unsigned char byte) {
  const CodePageRow& row = rowOf(codePage);
  if (row.upperHalf && byte >= 0x80) return (*row.upperHalf)[byte - 0x80];
  return text::codePointOfAnsi(byte);
}

}  // namespace qav94::engine
