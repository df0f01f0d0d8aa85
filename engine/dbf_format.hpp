#pragma once
// The byte layout of a dBase III/IV or FoxPro table, written down once for the reader and the
// writer.
//
//   header (32 bytes)   0 version, 1-3 date of last update (YY MM DD), 4-7 record count,
//                       8-9 header length, 10-11 record length, 29 language driver
//   field descriptors   32 bytes each: 0-10 name (NUL-padded), 11 type letter, 16 length,
//                       17 decimal count, 18 FoxPro flags
//   0x0D                end of the descriptors; header length counts it
//   263 bytes           Visual FoxPro only: the path of the database the table belongs to
//   records             one deletion flag byte (' ' live, '*' deleted), then the fields
//   0x1A                end of file
// Numbers are little-endian.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qav94::engine::dbf {

inline constexpr std::size_t kHeaderSize = 32;
inline constexpr std::size_t kDescriptorSize = 32;
inline constexpr std::size_t kFieldNameSize = 11;

inline constexpr std::size_t kVersionAt = 0;
inline constexpr std::size_t kDateAt = 1;
inline constexpr std::size_t kRecordCountAt = 4;
inline constexpr std::size_t kHeaderLengthAt = 8;
inline constexpr std::size_t kRecordLengthAt = 10;
inline constexpr std::size_t kLanguageDriverAt = 29;

inline constexpr std::size_t kFieldTypeAt = 11;
inline constexpr std::size_t kFieldLengthAt = 16;
inline constexpr std::size_t kFieldDecimalsAt = 17;
inline constexpr std::size_t kFieldFlagsAt = 18;

// FoxPro field flag: the field may hold null, marked by its bit among the null flags (a hidden
// field of type '0'), bits given out in field order.
inline constexpr unsigned char kNullableField = 0x02;

inline constexpr unsigned char kDescriptorEnd = 0x0D;
inline constexpr unsigned char kEndOfFile = 0x1A;
inline constexpr char kLiveRecord = ' ';
inline constexpr char kDeletedRecord = '*';

inline constexpr unsigned char kDbase3 = 0x03;
// Visual FoxPro: plain, with an autoincrement field, with varchar or varbinary fields.
inline constexpr unsigned char kVisualFoxPro = 0x30;
inline constexpr unsigned char kVisualFoxProAutoIncrement = 0x31;
inline constexpr unsigned char kVisualFoxProVarchar = 0x32;
inline constexpr unsigned char kWindowsAnsiDriver = 0x03;

// The longest field name dBase keeps (the eleventh byte is its terminator).
inline constexpr std::size_t kMaxFieldName = 10;

// The unsigned number of `width` bytes (at most 8) stored at `at`, whatever the machine's order.
inline std::uint64_t readLittleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  return value;
}

inline void putLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace qav94::engine::dbf
