#include "engine/dbf_file.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/dbf_format.hpp"
#include "engine/error.hpp"
#include "engine/field_text.hpp"
#include "engine/table_source.hpp"
#include "engine/text_order.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

std::size_t readLittleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
  std::size_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= std::size_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  return value;
}

std::string hexByte(unsigned value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "0x%02X", value & 0xFFu);
  return buffer;
}

// dBase III, IV and V, with or without memo (and the FoxPro memo variant of the same layout).
bool isDbaseVersion(unsigned char version) {
  switch (version) {
    case 0x03: case 0x04: case 0x05: case 0x43: case 0x63: case 0x83: case 0x8B: case 0xCB: case 0xF5: return true;
    default: return false;
  }
}

bool isKnownType(char type) {
  switch (type) {
    case 'C': case 'N': case 'F': case 'D': case 'L': case 'M': return true;
    default: return false;
  }
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upperCased(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = upper(c);
  return out;
}

// One step of reading: large enough that the system calls cost little, small enough to stay in
// cache.
constexpr std::size_t kReadStep = std::size_t{128} << 10;

// Fewer bytes than the file's size promised: it shrank while being read.
void readExactly(TableSource& source, char* into, std::size_t count) {
  if (source.read(into, count) != count) throw EngineError(text::ansi("Falha ao ler a tabela ") + source.displayName());
}

[[noreturn]] void failInvalidTable(const std::string& displayName, const std::string& fault) {
  throw EngineError(text::ansi("Tabela dBase inválida ") + displayName + ": " + fault);
}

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
    const auto version = static_cast<unsigned char>(bytes_[dbf::kVersionAt]);
    if (!isDbaseVersion(version)) fail(text::ansi("versão ") + hexByte(version) + " desconhecida");
    const std::size_t length = readLittleEndian(bytes_, dbf::kHeaderLengthAt, 2);
    if (length < dbf::kHeaderSize + 1) fail(text::ansi("comprimento do cabeçalho ") + std::to_string(length) + text::ansi(" inválido"));
    if (length > fileSize_) fail(text::ansi("cabeçalho truncado (") + std::to_string(fileSize_) + " de " + std::to_string(length) + " bytes)");
    return length;
  }

  CodePage codePage() const {
    const auto driver = static_cast<unsigned char>(bytes_[dbf::kLanguageDriverAt]);
    const std::optional<CodePage> codePage = codePageOfLanguageDriver(driver);
    if (!codePage) fail(text::ansi("página de código não suportada (byte de idioma ") + hexByte(driver) + ")");
    return *codePage;
  }

  // Descriptors run from byte 32 to the 0x0D that ends them, which must lie inside the header.
  std::vector<Field> fields(std::size_t headerLength, std::size_t recordLength) const {
    std::vector<Field> fields;
    std::size_t offset = 1;
    for (std::size_t at = dbf::kHeaderSize;; at += dbf::kDescriptorSize) {
      if (at >= headerLength) fail(text::ansi("terminador da lista de campos ausente"));
      if (static_cast<unsigned char>(bytes_[at]) == dbf::kDescriptorEnd) break;
      if (at + dbf::kDescriptorSize > headerLength) fail(text::ansi("terminador da lista de campos ausente"));
      Field field = descriptor(at, fields.size() + 1);
      field.offset = offset;
      offset += field.length;
      if (offset > recordLength)
        fail(text::ansi("campo ") + field.name + text::ansi(" ultrapassa o registro de ") + std::to_string(recordLength) + " bytes");
      fields.push_back(std::move(field));
    }
    if (fields.empty()) fail(text::ansi("nenhum campo definido"));
    if (offset != recordLength)
      fail(text::ansi("comprimento do registro (") + std::to_string(recordLength) + text::ansi(") não confere com os campos (") +
           std::to_string(offset) + ")");
    return fields;
  }

 private:
  Field descriptor(std::size_t at, std::size_t number) const {
    const std::string_view raw = bytes_.substr(at, dbf::kFieldNameSize);
    const std::string_view name = raw.substr(0, raw.find('\0'));
    if (name.empty()) fail(text::ansi("campo ") + std::to_string(number) + text::ansi(" sem nome"));
    for (const char c : name)
      if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7F)
        fail(text::ansi("campo ") + std::to_string(number) + text::ansi(" com nome inválido"));
    const char type = bytes_[at + dbf::kFieldTypeAt];
    if (!isKnownType(type))
      fail(text::ansi("campo ") + std::string(name) + text::ansi(" de tipo ") + hexByte(static_cast<unsigned char>(type)) + text::ansi(" não suportado"));
    const auto length = static_cast<std::uint8_t>(bytes_[at + dbf::kFieldLengthAt]);
    if (length == 0) fail(text::ansi("campo ") + std::string(name) + text::ansi(" de comprimento zero"));
    const auto decimals = static_cast<std::uint8_t>(bytes_[at + dbf::kFieldDecimalsAt]);
    return Field{std::string(name), static_cast<FieldType>(type), length, decimals, 0};
  }

  const std::string& name_;
  std::string_view bytes_;
  std::size_t fileSize_;
};

}  // namespace

DbfFile DbfFile::open(const std::filesystem::path& file) { return open(file, nullptr); }

DbfFile DbfFile::open(const std::filesystem::path& file, const FieldChoice& choose) {
  FileSource source(file);
  return read(source, choose);
}

DbfFile DbfFile::fromBytes(std::string displayName, std::string_view bytes) {
  MemorySource source(std::move(displayName), bytes);
  return read(source, nullptr);
}

DbfFile DbfFile::read(TableSource& source, const FieldChoice& choose) {
  DbfFile table;
  table.displayName_ = source.displayName();
  const FileLayout layout = table.readHeader(source);
  const HeldRanges held = choose ? table.holdOnly(choose(table)) : HeldRanges{{0, layout.recordLength}};
  table.readRecords(source, layout, held);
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
  codePage_ = reader.codePage();
  toAnsi_ = &toAnsiMap(codePage_);
  recordLength_ = readLittleEndian(header, dbf::kRecordLengthAt, 2);
  fields_ = reader.fields(headerLength, recordLength_);
  for (std::size_t i = 0; i < fields_.size(); ++i) fieldsByName_.emplace_back(upperCased(fields_[i].name), i);
  std::stable_sort(fieldsByName_.begin(), fieldsByName_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  const std::size_t declared = readLittleEndian(header, dbf::kRecordCountAt, 4);
  const std::size_t complete = (fileSize - headerLength) / recordLength_;
  if (complete < declared)
    reader.fail(text::ansi("arquivo truncado (") + std::to_string(declared) + text::ansi(" registros declarados, ") +
                std::to_string(complete) + text::ansi(" completos)"));
  return {recordLength_, declared};
}

DbfFile::HeldRanges DbfFile::holdOnly(const std::vector<std::size_t>& chosen) {
  for (Field& field : fields_) field.held = false;
  for (const std::size_t field : chosen) fields_.at(field).held = true;
  HeldRanges held = {{0, 1}};  // the deletion flag
  std::size_t fileOffset = 1;
  recordLength_ = 1;
  for (Field& field : fields_) {
    if (field.held) {
      auto& last = held.back();
      if (last.first + last.second == fileOffset)
        last.second += field.length;
      else
        held.emplace_back(fileOffset, field.length);
      field.offset = recordLength_;
      recordLength_ += field.length;
    }
    fileOffset += field.length;
  }
  return held;
}

// The records go through one small buffer that stays in cache; only their held ranges are
// copied out, so a statement over a few columns never touches memory for the rest.
void DbfFile::readRecords(TableSource& source, const FileLayout& layout, const HeldRanges& held) {
  records_ = RecordBytes(layout.recordCount * recordLength_);
  fileRecord_.reserve(layout.recordCount);
  RecordBytes buffer(kReadStep + layout.recordLength);
  std::size_t unread = layout.recordCount * layout.recordLength;
  std::size_t carried = 0;  // the start of a record cut by the previous step
  std::size_t number = 0;
  char* into = records_.data();
  while (unread > 0) {
    const std::size_t step = std::min(kReadStep, unread);
    readExactly(source, buffer.data() + carried, step);
    unread -= step;
    const std::size_t filled = carried + step;
    std::size_t at = 0;
    for (; at + layout.recordLength <= filled; at += layout.recordLength, ++number) {
      const char* record = buffer.data() + at;
      if (*record == dbf::kDeletedRecord) continue;
      if (*record != dbf::kLiveRecord)
        failInvalidTable(displayName_, text::ansi("registro ") + std::to_string(number + 1) +
                                           text::ansi(" com marca de exclusão inválida ") + hexByte(static_cast<unsigned char>(*record)));
      for (const auto& [from, length] : held) {
        std::memcpy(into, record + from, length);
        into += length;
      }
      fileRecord_.push_back(static_cast<std::uint32_t>(number));
    }
    carried = filled - at;
    std::memmove(buffer.data(), buffer.data() + at, carried);
  }
}

std::optional<std::size_t> DbfFile::findField(std::string_view name) const {
  const std::string wanted = upperCased(name);
  const auto found = std::lower_bound(fieldsByName_.begin(), fieldsByName_.end(), wanted,
                                      [](const auto& entry, const std::string& key) { return entry.first < key; });
  if (found == fieldsByName_.end() || found->first != wanted) return std::nullopt;
  return found->second;
}

std::string_view DbfFile::record(std::size_t index) const {
  if (index >= fileRecord_.size()) throw std::out_of_range("DbfFile::record");
  return {records_.data() + index * recordLength_, recordLength_};
}

const Field& DbfFile::heldField(std::size_t field) const {
  const Field& f = fields_.at(field);
  if (!f.held)
    throw EngineError(text::ansi("Campo ") + f.name + text::ansi(" não lido da tabela ") + displayName_);
  return f;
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
  const std::string_view bytes(this->record(record).data() + f.offset, f.length);
  if (!engine::appendFieldText(f.type, bytes, *toAnsi_, out)) throwInvalidValue(record, field);
}

void DbfFile::throwInvalidValue(std::size_t record, std::size_t field) const {
  const Field& f = fields_.at(field);
  throw EngineError(text::ansi("Valor inválido \"") + std::string(trimTrailingPads(fieldBytes(record, field))) +
                    text::ansi("\" no campo ") + f.name + text::ansi(" do registro ") + std::to_string(fileRecord_.at(record) + 1) +
                    text::ansi(" da tabela ") + displayName_);
}

}  // namespace qav94::engine
