#pragma once
// A dBase III/IV table read once, front to back. Opening checks the header, the field
// descriptors, the record length, the file size and every record's deletion flag, so a table
// that opens is safe to read anywhere. In memory are the records that are not deleted, each with
// the fields its reader asked for (all of them unless told otherwise); records are counted
// without the deleted ones.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/code_page.hpp"
#include "engine/record_bytes.hpp"

namespace qav94::engine {

class TableSource;

enum class FieldType : char {
  Character = 'C',
  Numeric = 'N',
  Float = 'F',
  Date = 'D',
  Logical = 'L',
  Memo = 'M',
};

// Numeric and float fields compare as numbers; every other type as text.
inline bool isNumeric(FieldType type) { return type == FieldType::Numeric || type == FieldType::Float; }

struct Field {
  std::string name;
  FieldType type;
  std::uint8_t length;
  std::uint8_t decimals;
  std::size_t offset;  // within the record as held in memory; the deletion flag is byte 0
  bool held = true;    // false for a field its reader did not ask for: it has no bytes in memory
};

class DbfFile {
 public:
  // The fields a reader needs, chosen from the header once it is read: `header` has every field
  // but no records yet. An EngineError thrown here ends the open before any record is read.
  using FieldChoice = std::function<std::vector<std::size_t>(const DbfFile& header)>;

  // EngineError naming the file and the fault.
  static DbfFile open(const std::filesystem::path& file);
  static DbfFile open(const std::filesystem::path& file, const FieldChoice& choose);
  // The same checks over bytes already in memory; displayName names the table in messages.
  static DbfFile fromBytes(std::string displayName, std::string_view bytes);

  const std::string& displayName() const { return displayName_; }
  const std::vector<Field>& fields() const { return fields_; }
  // Case-insensitive, as dBase field names are; the first field of that name.
  std::optional<std::size_t> findField(std::string_view name) const;

  CodePage codePage() const { return codePage_; }
  const ByteMap& toAnsi() const { return *toAnsi_; }

  // Records that are not deleted; record(i) counts only those.
  std::size_t recordCount() const { return fileRecord_.size(); }
  // The bytes of a record as held: its deletion flag, then the held fields. With every field
  // held, the record as stored in the file.
  std::string_view record(std::size_t index) const;
  // EngineError for a field that is not held.
  std::string_view fieldBytes(std::size_t record, std::size_t field) const;

  // The value as the program reads it (Windows-1252): character fields right-trimmed, numbers in
  // their shortest plain form, dates as their 8 digits, logicals as T or F, memos empty; a blank
  // value is empty text. A value that its type cannot hold is an EngineError.
  std::string fieldText(std::size_t record, std::size_t field) const;
  // The same text appended to out, which is left as it was when the value is an error.
  void appendFieldText(std::size_t record, std::size_t field, std::string& out) const;

  // Raises the error for a value whose bytes do not fit the field's type.
  [[noreturn]] void throwInvalidValue(std::size_t record, std::size_t field) const;

 private:
  // Where the records lie in the file, from its header.
  struct FileLayout {
    std::size_t recordLength;
    std::size_t recordCount;  // deleted ones included
  };
  // The byte ranges of a file record that are held, in order: [first, first + second).
  using HeldRanges = std::vector<std::pair<std::size_t, std::size_t>>;

  DbfFile() = default;
  static DbfFile read(TableSource& source, const FieldChoice& choose);
  FileLayout readHeader(TableSource& source);
  HeldRanges holdOnly(const std::vector<std::size_t>& chosen);
  void readRecords(TableSource& source, const FileLayout& layout, const HeldRanges& held);
  const Field& heldField(std::size_t field) const;

  std::string displayName_;
  std::vector<Field> fields_;
  std::vector<std::pair<std::string, std::size_t>> fieldsByName_;  // upper-cased, sorted
  CodePage codePage_ = CodePage::WindowsAnsi;
  const ByteMap* toAnsi_ = &toAnsiMap(CodePage::WindowsAnsi);
  std::size_t recordLength_ = 0;  // as held
  RecordBytes records_;
  std::vector<std::uint32_t> fileRecord_;  // file record number (from 0) of each record held
};

}  // namespace qav94::engine
