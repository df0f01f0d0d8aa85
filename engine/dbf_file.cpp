#include "engine/dbf_file.hpp"

#include <cstdio>
#include <fstream>

#include "engine/dbf_format.hpp"
#include "engine/error.hpp"
#include "engine/field_text.hpp"
#include "engine/path_text.hpp"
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

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

class HeaderReader {
 public:
  HeaderReader(const std::string& displayName, std::string_view bytes) : name_(displayName), bytes_(bytes) {}

  [[noreturn]] void fail(const std::string& fault) const {
    throw EngineError(text::ansi("Tabela dBase inválida ") + name_ + ": " + fault);
  }

  std::size_t headerLength() const {
    if (bytes_.size() < dbf::kHeaderSize)
      fail(text::ansi("cabeçalho truncado (") + std::to_string(bytes_.size()) + " bytes)");
    const auto version = static_cast<unsigned char>(bytes_[dbf::kVersionAt]);
    if (!isDbaseVersion(version)) fail(text::ansi("versão ") + hexByte(version) + " desconhecida");
    const std::size_t length = readLittleEndian(bytes_, dbf::kHeaderLengthAt, 2);
    if (length < dbf::kHeaderSize + 1) fail(text::ansi("comprimento do cabeçalho ") + std::to_string(length) + text::ansi(" inválido"));
    if (length > bytes_.size()) fail(text::ansi("cabeçalho truncado (") + std::to_string(bytes_.size()) + " de " + std::to_string(length) + " bytes)");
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
};

}  // namespace

DbfFile DbfFile::open(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw EngineError(text::ansi("Não foi possível abrir a tabela ") + pathText(file));
  // One read into a buffer of the file's size: a growing buffer would need twice the memory.
  const std::streamoff size = in.tellg();
  std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  in.seekg(0);
  if (size < 0 || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
    throw EngineError(text::ansi("Falha ao ler a tabela ") + pathText(file));
  return fromBytes(pathText(file), std::move(bytes));
}

DbfFile DbfFile::fromBytes(std::string displayName, std::string bytes) {
  DbfFile table;
  table.displayName_ = std::move(displayName);
  table.bytes_ = std::move(bytes);
  const HeaderReader header(table.displayName_, table.bytes_);
  table.headerLength_ = header.headerLength();
  table.codePage_ = header.codePage();
  table.recordLength_ = readLittleEndian(table.bytes_, dbf::kRecordLengthAt, 2);
  table.fields_ = header.fields(table.headerLength_, table.recordLength_);

  const std::size_t declared = readLittleEndian(table.bytes_, dbf::kRecordCountAt, 4);
  const std::size_t complete = (table.bytes_.size() - table.headerLength_) / table.recordLength_;
  if (complete < declared)
    header.fail(text::ansi("arquivo truncado (") + std::to_string(declared) + text::ansi(" registros declarados, ") +
                std::to_string(complete) + text::ansi(" completos)"));

  table.live_.reserve(declared);
  for (std::size_t r = 0; r < declared; ++r) {
    const char flag = table.bytes_[table.headerLength_ + r * table.recordLength_];
    if (flag == dbf::kLiveRecord)
      table.live_.push_back(static_cast<std::uint32_t>(r));
    else if (flag != dbf::kDeletedRecord)
      header.fail(text::ansi("registro ") + std::to_string(r + 1) + text::ansi(" com marca de exclusão inválida ") +
                  hexByte(static_cast<unsigned char>(flag)));
  }
  return table;
}

std::optional<std::size_t> DbfFile::findField(std::string_view name) const {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (equalsIgnoringCase(fields_[i].name, name)) return i;
  return std::nullopt;
}

std::string_view DbfFile::record(std::size_t index) const {
  return std::string_view(bytes_).substr(headerLength_ + std::size_t{live_.at(index)} * recordLength_, recordLength_);
}

std::string_view DbfFile::fieldBytes(std::size_t record, std::size_t field) const {
  const Field& f = fields_.at(field);
  return this->record(record).substr(f.offset, f.length);
}

std::string DbfFile::fieldText(std::size_t record, std::size_t field) const {
  std::string out;
  if (!decodeFieldText(fields_.at(field).type, fieldBytes(record, field), toAnsi(), out)) throwInvalidValue(record, field);
  return out;
}

void DbfFile::throwInvalidValue(std::size_t record, std::size_t field) const {
  const Field& f = fields_.at(field);
  throw EngineError(text::ansi("Valor inválido \"") + std::string(trimTrailingPads(fieldBytes(record, field))) +
                    text::ansi("\" no campo ") + f.name + text::ansi(" do registro ") + std::to_string(live_.at(record) + 1) +
                    text::ansi(" da tabela ") + displayName_);
}

}  // namespace qav94::engine
