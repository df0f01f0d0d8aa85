#include "engine/dbf_file.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/dbf_format.hpp"
#include "engine/error.hpp"
#include "engine/table_source.hpp"
#include "engine/text_order.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

// The header's lengths and counts, of at most four bytes.
std::size_t headerNumber(std::string_view header, std::size_t at, std::size_t width) {
  return static_cast<std::size_t>(dbf::readLittleEndian(header, at, width));
}

std::string hexByte(unsigned value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "0x%02X", value & 0xFFu);
  return buffer;
}

bool isVisualFoxPro(unsigned char version) {
  return version == dbf::kVisualFoxPro || version == dbf::kVisualFoxProAutoIncrement ||
         version == dbf::kVisualFoxProVarchar;
}

// dBase III, IV and V, with or without memo, FoxPro 2 and Visual FoxPro.
bool isReadableVersion(unsigned char version) {
  switch (version) {
    case 0x03: case 0x04: case 0x05: case 0x43: case 0x63: case 0x83: case 0x8B: case 0xCB: case 0xF5: return true;
    default: return isVisualFoxPro(version);
  }
}

// Field names compare ignoring case, accented letters' too: "município" names MUNICÍPIO.
std::string upperCased(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = text::upperAnsi(c);
  return out;
}

std::string codePointText(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// One step of reading: large enough that the system calls cost little, small enough to stay in
// cache.
constexpr std::size_t kReadStep = std::size_t{128} << 10;
// Memory a table that keeps only some of its records takes at first, or all it needs when less;
// the room doubles as needed. Below this, growing would cost more than it saves.
constexpr std::size_t kFirstRoomBytes = std::size_t{1} << 20;

// Fewer bytes than the file's size promised: it shrank while being read.
void readExactly(TableSource& source, char* into, std::size_t count) {
  if (source.read(into, count) != count) throw EngineError(text::ansi("Falha ao ler a tabela ") + source.displayName());
}

[[noreturn]] void throwWithoutAnsi(char32_t character, const std::string& place) {
  throw EngineError(text::ansi("Caractere ") + codePointText(character) +
                    text::ansi(" sem equivalente em Windows-1252") + place);
}

[[noreturn]] void failInvalidTable(const std::string& displayName, const std::string& fault) {
  throw EngineError(text::ansi("Tabela dBase inválida ") + displayName + ": " + fault);
}

[[noreturn]] void failRecordCount(const std::string& displayName, std::size_t declared, std::size_t records) {
  failInvalidTable(displayName, text::ansi("número de registros do cabeçalho (") + std::to_string(declared) +
                                    text::ansi(") não confere com o arquivo, que termina após ") +
                                    std::to_string(records) + " registros");
}

struct Descriptors {
  std::vector<Field> fields;
  std::optional<std::pair<std::size_t, std::size_t>> nullFlags;  // file offset and length
};

class HeaderReader {
 public:
  // bytes: the header as far as it is read; fileSize: the whole file's.
  HeaderReader(const std::string& displayName, std::string_view bytes, std::size_t fileSize)
      : name_(displayName), bytes_(bytes), fileSize_(fileSize) {}

  [[noreturn]] void fail(const std::string& fault) const { failInvalidTable(name_, fault); }

  // Needs the first 32 bytes, or all of a shorter file.
  std::size_t headerLength() const {
    if (fileSize_ < dbf::kHeaderSize)
      fail(text::ansi("cabeçalho truncado (") + std::to_string(fileSize_) + " bytes)");
    if (!isReadableVersion(version())) fail(text::ansi("versão ") + hexByte(version()) + " desconhecida");
    const std::size_t length = headerNumber(bytes_, dbf::kHeaderLengthAt, 2);
    if (length < dbf::kHeaderSize + 1)
      fail(text::ansi("comprimento do cabeçalho ") + std::to_string(length) + text::ansi(" inválido"));
    if (length > fileSize_)
      fail(text::ansi("cabeçalho truncado (") + std::to_string(fileSize_) + " de " + std::to_string(length) +
           " bytes)");
    return length;
  }

  unsigned char version() const { return static_cast<unsigned char>(bytes_[dbf::kVersionAt]); }

  // cpgText: the .cpg file beside the table, when there is one. A file that names a code page
  // wins over the header's driver byte: tools write it where they know the text's code page and
  // leave the byte as it was.
  CodePage codePage(const std::optional<std::string>& cpgText) const {
    const auto driver = static_cast<unsigned char>(bytes_[dbf::kLanguageDriverAt]);
    if (cpgText && !namesNoCodePage(*cpgText)) {
      const std::optional<CodePage> named = codePageOfName(*cpgText);
      if (!named)
        fail(text::ansi("página de código \"") + text::fromUtf8(*cpgText) +
             text::ansi("\" do arquivo .cpg não suportada"));
      return *named;
    }
    const std::optional<CodePage> codePage = codePageOfLanguageDriver(driver);
    if (!codePage) fail(text::ansi("página de código não suportada (byte de idioma ") + hexByte(driver) + ")");
    return *codePage;
  }

  // Descriptors run from byte 32 to the 0x0D that ends them, which must lie inside the header.
  Descriptors descriptors(std::size_t headerLength, std::size_t recordLength, CodePage codePage) const {
    Descriptors found;
    const bool foxPro = isVisualFoxPro(version());
    int nullBits = 0;
    int nullBitsNeeded = 0;  // up to the last nullable field's
    std::size_t offset = 1;
    for (std::size_t at = dbf::kHeaderSize;; at += dbf::kDescriptorSize) {
      if (at >= headerLength) fail(text::ansi("terminador da lista de campos ausente"));
      if (static_cast<unsigned char>(bytes_[at]) == dbf::kDescriptorEnd) break;
      if (at + dbf::kDescriptorSize > headerLength) fail(text::ansi("terminador da lista de campos ausente"));
      Field field = descriptor(at, found.fields.size() + (found.nullFlags ? 2 : 1), codePage);
      field.offset = field.fileOffset = offset;
      offset += field.length;
      if (offset > recordLength)
        fail(text::ansi("campo ") + field.name + text::ansi(" ultrapassa o registro de ") +
             std::to_string(recordLength) + " bytes");
      if (field.kind->hidden) {
        if (found.nullFlags) fail(text::ansi("campo de nulos repetido"));
        found.nullFlags.emplace(field.fileOffset, field.length);
        continue;
      }
      if (foxPro && field.kind->takesLengthBit) field.lengthBit = nullBits++;
      if (foxPro && (static_cast<unsigned char>(bytes_[at + dbf::kFieldFlagsAt]) & dbf::kNullableField)) {
        field.nullBit = nullBits++;
        nullBitsNeeded = nullBits;
      }
      found.fields.push_back(std::move(field));
    }
    if (found.fields.empty()) fail(text::ansi("nenhum campo definido"));
    if (offset != recordLength)
      fail(text::ansi("comprimento do registro (") + std::to_string(recordLength) +
           text::ansi(") não confere com os campos (") + std::to_string(offset) + ")");
    const std::size_t flagBits = found.nullFlags ? found.nullFlags->second * 8 : 0;
    if (nullBitsNeeded > 0 && flagBits < static_cast<std::size_t>(nullBitsNeeded))
      fail(text::ansi("campo de nulos ausente ou curto demais para os campos que aceitam nulo"));
    // Without its bit a varchar's value fills the field.
    for (Field& field : found.fields)
      if (static_cast<std::size_t>(field.lengthBit + 1) > flagBits) field.lengthBit = -1;
    return found;
  }

 private:
  Field descriptor(std::size_t at, std::size_t number, CodePage codePage) const {
    const std::string name = fieldName(at, number, codePage);
    const char type = bytes_[at + dbf::kFieldTypeAt];
    const auto lengthByte = static_cast<std::uint8_t>(bytes_[at + dbf::kFieldLengthAt]);
    auto decimals = static_cast<std::uint8_t>(bytes_[at + dbf::kFieldDecimalsAt]);
    const FieldKind* kind = fieldKindOf(type, lengthByte);
    if (!kind)
      fail(text::ansi("campo ") + name + text::ansi(" de tipo ") + hexByte(static_cast<unsigned char>(type)) +
           text::ansi(" não suportado"));
    // Clipper and Harbour keep the high byte of a character field's length in its decimal count,
    // which a character field has no other use for.
    std::uint16_t length = lengthByte;
    if (type == 'C' && decimals > 0) {
      length = static_cast<std::uint16_t>(lengthByte + 256 * decimals);
      decimals = 0;
    }
    if (length == 0) fail(text::ansi("campo ") + name + text::ansi(" de comprimento zero"));
    if (kind->fixedLength != 0 && length != kind->fixedLength)
      fail(text::ansi("campo ") + name + text::ansi(" de tipo ") + type + text::ansi(" com comprimento ") +
           std::to_string(length) + text::ansi(" (deve ser ") + std::to_string(kind->fixedLength) + ")");
    return Field{name, type, kind, length, decimals, 0, 0};
  }

  // The name as the table's code page spells it, in the program's text. Other tools write any
  // letter there (a CSV header's "MUNICÍPIO" or "NOME MUN"): only a name that is empty or holds a
  // control byte is refused. A UTF-8 letter cut in two by the name's 10 bytes is dropped.
  std::string fieldName(std::size_t at, std::size_t number, CodePage codePage) const {
    const std::string_view raw = bytes_.substr(at, dbf::kFieldNameSize);
    std::string_view stored = raw.substr(0, raw.find('\0'));
    while (!stored.empty() && stored.back() == ' ') stored.remove_suffix(1);
    if (stored.empty()) fail(text::ansi("campo ") + std::to_string(number) + text::ansi(" sem nome"));
    std::string name;
    if (codePage == CodePage::Utf8) {
      stored.remove_suffix(text::cutUtf8TailLength(stored));
      name = text::fromUtf8(stored);
    } else {
      name.resize(stored.size());
      writeMappedText(stored, toAnsiMap(codePage), name.data());
    }
    for (const char c : name)
      if (const auto byte = static_cast<unsigned char>(c);
          byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte < 0xA0 && text::codePointOfAnsi(byte) == byte))
        fail(text::ansi("campo ") + std::to_string(number) + text::ansi(" com caractere de controle ") + hexByte(byte) +
             " no nome");
    if (name.empty()) fail(text::ansi("campo ") + std::to_string(number) + text::ansi(" sem nome"));
    return name;
  }

  const std::string& name_;
  std::string_view bytes_;
  std::size_t fileSize_;
};

// The chosen fields of every record.
class ChosenFields : public ReadRequest {
 public:
  explicit ChosenFields(const DbfFile::FieldChoice& choose) : choose_(choose) {}
  std::vector<std::size_t> fields(const DbfFile& header) override { return choose_(header); }

 private:
  const DbfFile::FieldChoice& choose_;
};

}  // namespace

DbfFile DbfFile::open(const std::filesystem::path& file) {
  FileSource source(file);
  return read(source, nullptr);
}

DbfFile DbfFile::open(const std::filesystem::path& file, const FieldChoice& choose) {
  if (!choose) return open(file);
  ChosenFields request(choose);
  return open(file, request);
}

DbfFile DbfFile::open(const std::filesystem::path& file, ReadRequest& request) {
  FileSource source(file);
  return read(source, &request);
}

DbfFile DbfFile::fromBytes(std::string displayName, std::string_view bytes, std::optional<std::string> codePageName) {
  MemorySource source(std::move(displayName), bytes, std::move(codePageName));
  return read(source, nullptr);
}

DbfFile DbfFile::read(TableSource& source, ReadRequest* request) {
  DbfFile table;
  table.displayName_ = source.displayName();
  const FileLayout layout = table.readHeader(source);
  // Without a request the whole record is held, but a field the engine cannot read counts as not
  // held: whoever asks for it gets the error that names it.
  if (!request)
    for (Field& field : table.fields_) field.held = field.kind->readable;
  const HeldRanges held = request ? table.holdOnly(request->fields(table)) : HeldRanges{{0, layout.recordLength}};
  if (request) request->prepare(table);
  table.readRecords(source, layout, held, request);
  return table;
}

DbfFile::FileLayout DbfFile::readHeader(TableSource& source) {
  const std::size_t fileSize = source.size();
  std::string header(std::min(fileSize, dbf::kHeaderSize), '\0');
  readExactly(source, header.data(), header.size());
  const std::size_t headerLength = HeaderReader(displayName_, header, fileSize).headerLength();
  header.resize(headerLength);
  readExactly(source, header.data() + dbf::kHeaderSize, headerLength - dbf::kHeaderSize);

  const HeaderReader reader(displayName_, header, fileSize);
  codePage_ = reader.codePage(source.codePageName());
  toAnsi_ = &toAnsiMap(codePage_);
  for (std::size_t byte = 0; byte < toAnsi_->size(); ++byte)
    losesLetters_ = losesLetters_ || losesLetter(*toAnsi_, static_cast<unsigned char>(byte));
  recordLength_ = headerNumber(header, dbf::kRecordLengthAt, 2);
  Descriptors descriptors = reader.descriptors(headerLength, recordLength_, codePage_);
  fields_ = std::move(descriptors.fields);
  if (descriptors.nullFlags) {
    nullFlags_ = NullFlags{descriptors.nullFlags->first, descriptors.nullFlags->second};
    nullFlagsOffset_ = nullFlags_->fileOffset;
  }
  for (std::size_t i = 0; i < fields_.size(); ++i) fieldsByName_.emplace_back(upperCased(fields_[i].name), i);
  std::stable_sort(fieldsByName_.begin(), fieldsByName_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  const std::size_t declared = headerNumber(header, dbf::kRecordCountAt, 4);
  const std::size_t complete = (fileSize - headerLength) / recordLength_;
  return {recordLength_, std::min(declared, complete), declared};
}

DbfFile::HeldRanges DbfFile::holdOnly(const std::vector<std::size_t>& chosen) {
  for (Field& field : fields_) field.held = false;
  bool nullable = false;
  for (const std::size_t field : chosen) {
    if (field >= fields_.size())
      throw EngineError(text::ansi("Campo ") + std::to_string(field) + text::ansi(" inexistente na tabela ") +
                        displayName_);
    if (!fields_[field].kind->readable) throwUnreadable(field);
    fields_[field].held = true;
    nullable = nullable || fields_[field].nullBit >= 0 || fields_[field].lengthBit >= 0;
  }
  // The held parts of a file record in file order, each with where its place is noted.
  struct Part {
    std::size_t fileOffset;
    std::size_t length;
    std::size_t* heldOffset;
  };
  std::vector<Part> parts;
  for (Field& field : fields_)
    if (field.held) parts.push_back({field.fileOffset, field.length, &field.offset});
  if (nullable) parts.push_back({nullFlags_->fileOffset, nullFlags_->length, &nullFlagsOffset_});
  std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.fileOffset < b.fileOffset; });

  HeldRanges held = {{0, 1}};  // the deletion flag
  recordLength_ = 1;
  for (const Part& part : parts) {
    auto& last = held.back();
    if (last.first + last.second == part.fileOffset)
      last.second += part.length;
    else
      held.emplace_back(part.fileOffset, part.length);
    *part.heldOffset = recordLength_;
    recordLength_ += part.length;
  }
  return held;
}

// The records go through one small buffer that stays in cache; only their held ranges are
// copied out, so a statement over a few columns never touches memory for the rest, and only the
// records the request keeps take memory.
void DbfFile::readRecords(TableSource& source, const FileLayout& layout, const HeldRanges& held, ReadRequest* request) {
  const bool mayDrop = request && request->mayDrop();
  const std::size_t firstRoom = std::max<std::size_t>(kFirstRoomBytes / recordLength_, 1);
  std::size_t room = mayDrop ? std::min(layout.recordCount, firstRoom) : layout.recordCount;
  records_ = RecordBytes(room * recordLength_);
  fileRecord_.reserve(room);
  const HeldFixes fixes = heldFixes();
  RecordBytes buffer(kReadStep + layout.recordLength);
  std::size_t unread = layout.recordCount * layout.recordLength;
  std::size_t carried = 0;  // the start of a record cut by the previous step
  std::size_t number = 0;
  while (unread > 0) {
    const std::size_t step = std::min(kReadStep, unread);
    readExactly(source, buffer.data() + carried, step);
    unread -= step;
    const std::size_t filled = carried + step;
    std::size_t at = 0;
    for (; at + layout.recordLength <= filled; at += layout.recordLength, ++number) {
      const char* record = buffer.data() + at;
      if (*record == dbf::kDeletedRecord) continue;
      if (static_cast<unsigned char>(*record) == dbf::kEndOfFile)
        failRecordCount(displayName_, layout.declaredCount, number);
      if (*record != dbf::kLiveRecord)
        failInvalidTable(displayName_, text::ansi("registro ") + std::to_string(number + 1) +
                                           text::ansi(" com marca de exclusão inválida ") +
                                           hexByte(static_cast<unsigned char>(*record)));
      const std::size_t index = fileRecord_.size();
      if (index == room) {
        const std::size_t larger = std::min(layout.recordCount, room * 2);
        records_.resize(room * recordLength_, larger * recordLength_);
        room = larger;
      }
      char* into = records_.data() + index * recordLength_;
      for (const auto& [from, length] : held) {
        std::memcpy(into, record + from, length);
        into += length;
      }
      fileRecord_.push_back(static_cast<std::uint32_t>(number));
      if (fixes.any()) fixHeldRecord(fixes, records_.data() + index * recordLength_, number);
      if (mayDrop &&
          !request->keep(*this, index, std::string_view(records_.data() + index * recordLength_, recordLength_)))
        fileRecord_.pop_back();
    }
    carried = filled - at;
    std::memmove(buffer.data(), buffer.data() + at, carried);
  }
  if (layout.recordCount < layout.declaredCount) {
    // The records end early: at an end mark the header's count is wrong, else the file was cut.
    char next = 0;
    if (source.read(&next, 1) == 1 && static_cast<unsigned char>(next) == dbf::kEndOfFile)
      failRecordCount(displayName_, layout.declaredCount, layout.recordCount);
    failInvalidTable(displayName_, text::ansi("arquivo truncado (") + std::to_string(layout.declaredCount) +
                                       text::ansi(" registros declarados, ") + std::to_string(layout.recordCount) +
                                       text::ansi(" completos)"));
  }
}

DbfFile::HeldFixes DbfFile::heldFixes() const {
  HeldFixes fixes;
  for (const Field& field : fields_) {
    if (!field.held) continue;
    if (field.lengthBit >= 0 && field.kind->readable) fixes.varchars.push_back(&field);
    if (field.type == 'D') fixes.dates.push_back(&field);
    if (field.kind->showsStoredBytes && (codePage_ == CodePage::Utf8 || losesLetters_)) fixes.texts.push_back(&field);
  }
  return fixes;
}

void DbfFile::fixHeldRecord(const HeldFixes& fixes, char* record, std::size_t fileRecord) const {
  for (const Field* field : fixes.varchars) {
    const auto flags =
        static_cast<unsigned char>(record[nullFlagsOffset_ + static_cast<std::size_t>(field->lengthBit) / 8]);
    if ((flags >> (field->lengthBit % 8) & 1) == 0) continue;
    char* bytes = record + field->offset;
    const std::size_t used = static_cast<unsigned char>(bytes[field->length - 1]);
    if (used >= field->length)
      throw EngineError(text::ansi("Comprimento ") + std::to_string(used) + text::ansi(" inválido") +
                        placeOf(*field, fileRecord));
    std::memset(bytes + used, ' ', field->length - used);
  }
  // Some writers keep an empty date as zeros, which would show and compare as a date.
  for (const Field* field : fixes.dates) {
    char* bytes = record + field->offset;
    if (std::all_of(bytes, bytes + field->length, [](char c) { return c == '0'; }))
      std::memset(bytes, ' ', field->length);
  }
  for (const Field* field : fixes.texts) {
    if (codePage_ == CodePage::Utf8)
      convertUtf8Field(*field, record + field->offset, fileRecord);
    else
      checkLettersHeld(*field, record + field->offset, fileRecord);
  }
}

// A UTF-8 table's text becomes Windows-1252 in place: never longer, padded with blanks.
void DbfFile::convertUtf8Field(const Field& field, char* bytes, std::size_t fileRecord) const {
  std::string_view value = trimTrailingPads(std::string_view(bytes, field.length));
  if (std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return;
  // Writers that cut a text to the field's width by bytes may cut its last letter in two: that
  // letter is lost, not the table.
  if (value.size() == field.length) value.remove_suffix(text::cutUtf8TailLength(value));
  char32_t fault = 0;
  const std::optional<std::string> ansi = text::fromUtf8Exactly(value, fault);
  if (!ansi && fault == 0) throw EngineError(text::ansi("Texto UTF-8 inválido") + placeOf(field, fileRecord));
  if (!ansi) throwWithoutAnsi(fault, placeOf(field, fileRecord));
  std::memcpy(bytes, ansi->data(), ansi->size());
  std::memset(bytes + ansi->size(), ' ', field.length - ansi->size());
}

// A letter the program's text cannot hold would read as "?" and match a search for "?".
void DbfFile::checkLettersHeld(const Field& field, const char* bytes, std::size_t fileRecord) const {
  for (std::size_t i = 0; i < field.length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (losesLetter(*toAnsi_, byte)) throwWithoutAnsi(codePointOf(codePage_, byte), placeOf(field, fileRecord));
  }
}

std::string DbfFile::placeOf(const Field& field, std::size_t fileRecord) const {
  return text::ansi(" no campo ") + field.name + text::ansi(" do registro ") + std::to_string(fileRecord + 1) +
         text::ansi(" da tabela ") + displayName_;
}

std::optional<std::size_t> DbfFile::findField(std::string_view name) const {
  const std::string wanted = upperCased(name);
  const auto found = std::lower_bound(fieldsByName_.begin(), fieldsByName_.end(), wanted,
                                      [](const auto& entry, const std::string& key) { return entry.first < key; });
  if (found == fieldsByName_.end() || found->first != wanted) return std::nullopt;
  return found->second;
}

std::string_view DbfFile::record(std::size_t index) const {
  if (index >= fileRecord_.size()) throwRecordOutOfRange(index);
  return {records_.data() + index * recordLength_, recordLength_};
}

void DbfFile::throwRecordOutOfRange(std::size_t index) const {
  throw EngineError(text::ansi("Registro ") + std::to_string(index + 1) + text::ansi(" inexistente na tabela ") +
                    displayName_ + text::ansi(", que tem ") + std::to_string(fileRecord_.size()) + " registros");
}

// Out of line: the check before it runs for every field printed.
void DbfFile::throwFieldNotHeld(std::size_t field) const {
  if (field >= fields_.size())
    throw EngineError(text::ansi("Campo ") + std::to_string(field) + text::ansi(" inexistente na tabela ") +
                      displayName_);
  if (!fields_[field].kind->readable) throwUnreadable(field);
  throw EngineError(text::ansi("Campo ") + fields_[field].name + text::ansi(" não lido da tabela ") + displayName_);
}

void DbfFile::throwUnreadable(std::size_t field) const {
  const Field& f = fields_.at(field);
  throw EngineError(text::ansi("O campo ") + f.name + text::ansi(" da tabela ") + displayName_ +
                    text::ansi(" é do tipo ") + f.type + text::ansi(", que o programa não lê"));
}

const Field& DbfFile::heldField(std::size_t field) const {
  if (field >= fields_.size() || !fields_[field].held) throwFieldNotHeld(field);
  return fields_[field];
}

std::string_view DbfFile::fieldBytes(std::size_t record, std::size_t field) const {
  const Field& f = heldField(field);
  return {this->record(record).data() + f.offset, f.length};
}

std::string DbfFile::fieldText(std::size_t record, std::size_t field) const {
  std::string out;
  appendFieldText(record, field, out);
  return out;
}

void DbfFile::appendFieldText(std::size_t record, std::size_t field, std::string& out) const {
  const Field& f = heldField(field);
  const std::string_view held = this->record(record);
  if (isNull(held, f)) return;
  if (!f.kind->appendText(held.substr(f.offset, f.length), *toAnsi_, out)) throwInvalidValue(record, field);
}

void DbfFile::throwInvalidValue(std::size_t record, std::size_t field) const {
  const std::string_view bytes = fieldBytes(record, field);
  const Field& f = fields_[field];
  // A binary value is shown as its bytes in hexadecimal.
  std::string shown;
  if (f.kind->fixedLength != 0)
    for (const char c : bytes) shown += hexByte(static_cast<unsigned char>(c)).substr(2);
  else
    shown = trimTrailingPads(bytes);
  throw EngineError(text::ansi("Valor inválido \"") + shown + text::ansi("\" no campo ") + f.name +
                    text::ansi(" do registro ") + std::to_string(fileRecord_[record] + 1) + text::ansi(" da tabela ") +
                    displayName_);
}

}  // namespace qav94::engine
