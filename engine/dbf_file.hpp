#pragma once
// A dBase III/IV or FoxPro table read once, front to back. Opening checks the header, the field
// descriptors, the record length, the file size and every record's deletion flag, so a table that
// opens is safe to read anywhere. In memory are the records that are not deleted and that its
// reader keeps, each with the fields its reader asked for (all of them unless told otherwise);
// records are counted without the others. A UTF-8 table's character fields are held as
// Windows-1252.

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
#include "engine/field_text.hpp"
#include "engine/record_bytes.hpp"

namespace qav94::engine {

class TableSource;

struct Field {
  std::string name;
  char type;  // the type letter
  const FieldKind* kind;
  std::uint16_t length;  // above 255 only for a Clipper or Harbour character field
  std::uint8_t decimals;
  std::size_t offset;      // within the record as held in memory; the deletion flag is byte 0
  std::size_t fileOffset;  // within the record as stored
  bool held = true;        // false for a field its reader did not ask for or cannot read
  int nullBit = -1;        // its bit among a FoxPro table's null flags, when it may hold null
  // A FoxPro varchar's bit among the null flags, set when the value is shorter than the field
  // and its length is in the field's last byte.
  int lengthBit = -1;
};

inline bool isNumeric(const Field& field) { return field.kind->value == ValueKind::Number; }

class DbfFile;

// What a reader asks of a table while it is read.
class ReadRequest {
 public:
  virtual ~ReadRequest() = default;
  // The fields to hold, chosen from the header once it is read: `header` has every field but no
  // records yet. An EngineError thrown here ends the open before any record is read.
  virtual std::vector<std::size_t> fields(const DbfFile& header) = 0;
  // Called once the chosen fields' places in the held records are known, before any record.
  virtual void prepare(const DbfFile&) {}
  // Whether keep() may drop records: then memory grows with the records kept, else it is taken
  // for every record at once.
  virtual bool mayDrop() const { return false; }
  // Called for each live record as soon as it is held, as table.record(index) with those bytes:
  // false drops it, so its memory is taken by the next one.
  virtual bool keep(const DbfFile&, std::size_t, std::string_view) { return true; }
};

class DbfFile {
 public:
  // The fields a reader needs, as in ReadRequest::fields.
  using FieldChoice = std::function<std::vector<std::size_t>(const DbfFile& header)>;

  // EngineError naming the file and the fault.
  static DbfFile open(const std::filesystem::path& file);
  static DbfFile open(const std::filesystem::path& file, const FieldChoice& choose);
  static DbfFile open(const std::filesystem::path& file, ReadRequest& request);
  // The same checks over bytes already in memory; displayName names the table in messages, and
  // codePageName stands for the .cpg file a table on disk may have beside it.
  static DbfFile fromBytes(std::string displayName, std::string_view bytes,
                           std::optional<std::string> codePageName = {});

  const std::string& displayName() const { return displayName_; }
  // Every field but the hidden null flags.
  const std::vector<Field>& fields() const { return fields_; }
  // Case-insensitive, as dBase field names are; the first field of that name.
  std::optional<std::size_t> findField(std::string_view name) const;

  CodePage codePage() const { return codePage_; }
  const ByteMap& toAnsi() const { return *toAnsi_; }

  // Records that are not deleted; record(i) counts only those.
  std::size_t recordCount() const { return fileRecord_.size(); }
  // The bytes of a record as held: its deletion flag, then the held fields (and the null flags
  // when a held field may be null or is a varchar). With every field held, the record as stored
  // in the file, but in the program's form: a UTF-8 table's text as Windows-1252, a varchar
  // padded with blanks after its length, an empty date ("00000000") as blanks. EngineError for an
  // index beyond the records.
  std::string_view record(std::size_t index) const;
  // EngineError for a field that is not held.
  std::string_view fieldBytes(std::size_t record, std::size_t field) const;
  // Whether the field holds null in a record as held (FoxPro tables only).
  bool isNull(std::string_view heldRecord, const Field& field) const {
    return field.nullBit >= 0 &&
           (static_cast<unsigned char>(heldRecord[nullFlagsOffset_ + static_cast<std::size_t>(field.nullBit) / 8]) >>
                (field.nullBit % 8) &
            1) != 0;
  }

  // The value as the program reads it (Windows-1252): character fields right-trimmed, numbers in
  // their shortest plain form, dates as their 8 digits, date-times as their 14, logicals as T or
  // F, memos empty; a blank or null value is empty text. A value that its type cannot hold is an
  // EngineError.
  std::string fieldText(std::size_t record, std::size_t field) const;
  // The same text appended to out, which is left as it was when the value is an error.
  void appendFieldText(std::size_t record, std::size_t field, std::string& out) const;

  // Raises the error for a value whose bytes do not fit the field's type.
  [[noreturn]] void throwInvalidValue(std::size_t record, std::size_t field) const;
  // Raises the error for a field of a type the engine cannot read (its kind is not readable),
  // naming the field, its type and the table.
  [[noreturn]] void throwUnreadable(std::size_t field) const;

 private:
  // Where the records lie in the file, from its header.
  struct FileLayout {
    std::size_t recordLength;
    std::size_t recordCount;    // deleted ones included, as far as the file holds them
    std::size_t declaredCount;  // as the header counts them
  };
  // The byte ranges of a file record that are held, in order: [first, first + second).
  using HeldRanges = std::vector<std::pair<std::size_t, std::size_t>>;
  // The null flags field as stored.
  struct NullFlags {
    std::size_t fileOffset;
    std::size_t length;
  };

  DbfFile() = default;
  static DbfFile read(TableSource& source, ReadRequest* request);
  FileLayout readHeader(TableSource& source);
  HeldRanges holdOnly(const std::vector<std::size_t>& chosen);
  void readRecords(TableSource& source, const FileLayout& layout, const HeldRanges& held, ReadRequest* request);
  // The held fields whose bytes are put in the program's form as each record is read.
  struct HeldFixes {
    std::vector<const Field*> varchars;
    std::vector<const Field*> dates;
    std::vector<const Field*> texts;  // of a UTF-8 table, or of a code page with letters Windows-1252 lacks
    bool any() const { return !varchars.empty() || !dates.empty() || !texts.empty(); }
  };
  HeldFixes heldFixes() const;
  void fixHeldRecord(const HeldFixes& fixes, char* record, std::size_t fileRecord) const;
  void convertUtf8Field(const Field& field, char* bytes, std::size_t fileRecord) const;
  void checkLettersHeld(const Field& field, const char* bytes, std::size_t fileRecord) const;
  // " no campo NOME do registro 3 da tabela T.DBF", for a fault found while reading.
  std::string placeOf(const Field& field, std::size_t fileRecord) const;
  [[noreturn]] void throwRecordOutOfRange(std::size_t index) const;
  [[noreturn]] void throwFieldNotHeld(std::size_t field) const;
  const Field& heldField(std::size_t field) const;

  std::string displayName_;
  std::vector<Field> fields_;
  std::vector<std::pair<std::string, std::size_t>> fieldsByName_;  // upper-cased, sorted
  std::optional<NullFlags> nullFlags_;
  std::size_t nullFlagsOffset_ = 0;  // within the record as held, when held
  CodePage codePage_ = CodePage::WindowsAnsi;
  const ByteMap* toAnsi_ = &toAnsiMap(CodePage::WindowsAnsi);
  bool losesLetters_ = false;     // some byte of the code page has no Windows-1252 letter
  std::size_t recordLength_ = 0;  // as held
  RecordBytes records_;
  std::vector<std::uint32_t> fileRecord_;  // file record number (from 0) of each record held
};

}  // namespace qav94::engine
