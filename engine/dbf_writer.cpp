/*
 * Builds a table in one forward pass: the constructor checks every field and writes a header with
 * a zero count, addRecord() formats and appends one record at a time, and finish() goes back to
 * fill in the count before the rename. The record length, count and stream are shared by these
 * steps, so the field list stays fixed from construction on. Numeric text goes through the decimal
 * parser, so it is laid out exactly, without rounding. Once finished_ is set, by success or by
 * discard(), no more records are accepted.
 */
#include "engine/dbf_writer.hpp"

#include <array>
#include <chrono>
#include <exception>
#include <limits>
#include <set>
#include <system_error>

#include "engine/dbf_format.hpp"
#include "engine/decimal_number.hpp"
#include "engine/error.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

namespace qav94::engine {
namespace {

bool isNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

void checkField(const FieldSpec& field) {
  const auto fail = [&](const std::string& fault) {
    throw EngineError(text::ansi("Campo \"") + field.name + "\" " + fault);
  };
  if (field.name.empty() || field.name.size() > dbf::kMaxFieldName)
    fail(text::ansi("com nome vazio ou de mais de 10 caracteres"));
  for (const char c : field.name)
    if (!isNameCharacter(c)) fail(text::ansi("com caractere inválido no nome"));
  if (field.length == 0) fail(text::ansi("de comprimento zero"));
  if (field.type == 'C') {
    if (field.decimals != 0) fail(text::ansi("de caracteres não tem casas decimais"));
  } else if (field.type == 'N') {
    // The 2 covers the point and one digit before it: length 4 with 2 decimals holds "0.25". A
    // sign is not reserved for, so "-0.25" in that field is rejected only when the record is
    // added.
    if (field.decimals > 0 && field.decimals + 2 > field.length)
      fail(text::ansi("numérico curto demais para suas casas decimais"));
  } else {
    fail(text::ansi("de tipo não suportado pelo gravador (só C e N)"));
  }
}

// The parsed number holds views into value, which outlives them here. With length 8 and 2
// decimals, "12.5" becomes "12.50" after three blanks.
std::string numericValue(const FieldSpec& field, const std::string& value) {
  DecimalNumber number;
  const DecimalParse parsed = parseDecimal(value, number);
  // An empty value is stored as blanks, so it stays distinct from a written zero.
  if (parsed == DecimalParse::Blank) return std::string(field.length, ' ');
  if (parsed == DecimalParse::Invalid)
    throw EngineError(text::ansi("Valor \"") + value + text::ansi("\" não é um número (campo ") + field.name + ")");
  // Digits beyond the field's decimals are an error, never rounded away; trailing zeros don't
  // count, so "12.500" fits 2 decimals and "12.505" does not.
  const std::optional<std::string> fixed = formatFixed(number, field.decimals);
  if (!fixed || fixed->size() > field.length)
    throw EngineError(text::ansi("Valor \"") + value + text::ansi("\" não cabe no campo ") + field.name);
  return std::string(field.length - fixed->size(), ' ') + *fixed;
}

std::string characterValue(const FieldSpec& field, const std::string& value) {
  if (value.size() > field.length)
    throw EngineError(text::ansi("Valor \"") + value + text::ansi("\" não cabe no campo ") + field.name);
  return value + std::string(field.length - value.size(), ' ');
}

}  // namespace

// The system clock's day is the UTC one, which near midnight may differ from the local date.
DbfWriter::DbfWriter(const std::filesystem::path& file, std::vector<FieldSpec> fields)
    : DbfWriter(file, std::move(fields), std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())) {}

DbfWriter::DbfWriter(const std::filesystem::path& file, std::vector<FieldSpec> fields,
                     std::chrono::year_month_day lastUpdate)
    : target_(file),
      temporary_(file.string() + ".tmp"),
      fields_(std::move(fields)),
      lastUpdate_(lastUpdate),
      uncaughtAtStart_(std::uncaught_exceptions()) {
  // All checks come before the temporary file is opened, so a rejected date or field list leaves
  // nothing on disk.
  if (!lastUpdate_.ok() || lastUpdate_.year() < std::chrono::year(1900) || lastUpdate_.year() > std::chrono::year(2155))
    throw EngineError(text::ansi("Data de atualização fora do que uma tabela dBase guarda: ") +
                      text::shownPath(target_));
  if (fields_.empty()) throw EngineError(text::ansi("Tabela sem campos: ") + text::shownPath(target_));
  std::set<std::string> names;
  for (const FieldSpec& field : fields_) {
    checkField(field);
    if (!names.insert(field.name).second) throw EngineError(text::ansi("Campo repetido: ") + field.name);
    // The sum starts at 1 for the deletion flag: fields of 10 and 8 bytes make records of 19. It
    // must fit the header's two-byte record length, hence the limit below.
    recordLength_ += field.length;
  }
  if (recordLength_ > std::numeric_limits<std::uint16_t>::max())
    throw EngineError(text::ansi("Registro longo demais para uma tabela dBase: ") + text::shownPath(target_));
  out_.open(temporary_, std::ios::binary | std::ios::trunc);
  if (!out_) throw EngineError(text::ansi("Não foi possível criar o arquivo ") + text::shownPath(temporary_));
  writeHeader();  // a placeholder until finish() knows the record count
  record_.reserve(recordLength_);
}

DbfWriter::~DbfWriter() {
  if (finished_) return;
  // Compared with the count at construction, not with zero, so a writer created and destroyed
  // while another exception is already unwinding still finishes its table.
  if (std::uncaught_exceptions() > uncaughtAtStart_) {
    discard();
    return;
  }
  // A destructor must not throw, so a failure here is swallowed and the target is simply not
  // replaced. A caller that needs to know of it must call finish() itself.
  try {
    finish();
  } catch (...) {
    discard();
  }
}

void DbfWriter::addRecord(const std::vector<std::string>& values) {
  if (finished_) throw EngineError(text::ansi("Tabela já concluída: ") + text::shownPath(target_));
  if (values.size() != fields_.size())
    throw EngineError(text::ansi("Registro com ") + std::to_string(values.size()) + text::ansi(" valores para ") +
                      std::to_string(fields_.size()) + text::ansi(" campos: ") + text::shownPath(target_));
  if (recordCount_ == std::numeric_limits<std::uint32_t>::max())
    throw EngineError(text::ansi("Registros demais para uma tabela dBase: ") + text::shownPath(target_));
  // The whole record is built in memory before any byte is written. A value that throws halfway
  // leaves the file and the count untouched, and the next call starts the buffer afresh.
  record_.assign(1, dbf::kLiveRecord);
  for (std::size_t i = 0; i < fields_.size(); ++i)
    record_ += fields_[i].type == 'N' ? numericValue(fields_[i], values[i]) : characterValue(fields_[i], values[i]);
  out_.write(record_.data(), static_cast<std::streamsize>(record_.size()));
  if (!out_) throw EngineError(text::ansi("Falha ao gravar ") + text::shownPath(temporary_));
  ++recordCount_;
}

void DbfWriter::finish() {
  if (finished_) return;
  out_.put(static_cast<char>(dbf::kEndOfFile));
  // The header has the same size as the placeholder, because the field list has not changed, so
  // rewriting it stops exactly where the records begin.
  out_.seekp(0);
  writeHeader();
  out_.close();
  // Stream errors stick, so this one test after close() covers every earlier write, the seek and
  // the final flush. Closing comes before the rename because Windows may refuse to rename an open
  // file.
  if (!out_) {
    discard();
    throw EngineError(text::ansi("Falha ao gravar ") + text::shownPath(temporary_));
  }
  std::error_code error;
  std::filesystem::rename(temporary_, target_, error);
  if (error) {
    discard();
    throw EngineError(text::ansi("Não foi possível gravar ") + text::shownPath(target_));
  }
  finished_ = true;
}

void DbfWriter::writeHeader() {
  // The 1 is the descriptor end byte: two fields give 32 + 64 + 1 = 97. The zero fill also
  // supplies the padding after each name.
  const std::size_t headerLength = dbf::kHeaderSize + dbf::kDescriptorSize * fields_.size() + 1;
  std::string header(headerLength, '\0');
  header[dbf::kVersionAt] = static_cast<char>(dbf::kDbase3);
  // Years are stored from 1900 in one byte, so 2024 is 124 and 2155 is 255, the last that fits.
  header[dbf::kDateAt] = static_cast<char>(static_cast<int>(lastUpdate_.year()) - 1900);
  header[dbf::kDateAt + 1] = static_cast<char>(static_cast<unsigned>(lastUpdate_.month()));
  header[dbf::kDateAt + 2] = static_cast<char>(static_cast<unsigned>(lastUpdate_.day()));
  dbf::putLittleEndian(header, dbf::kRecordCountAt, recordCount_, 4);
  dbf::putLittleEndian(header, dbf::kHeaderLengthAt, static_cast<std::uint32_t>(headerLength), 2);
  dbf::putLittleEndian(header, dbf::kRecordLengthAt, static_cast<std::uint32_t>(recordLength_), 2);
  header[dbf::kLanguageDriverAt] = static_cast<char>(dbf::kWindowsAnsiDriver);
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const std::size_t at = dbf::kHeaderSize + dbf::kDescriptorSize * i;
    header.replace(at, fields_[i].name.size(), fields_[i].name);
    header[at + dbf::kFieldTypeAt] = fields_[i].type;
    header[at + dbf::kFieldLengthAt] = static_cast<char>(fields_[i].length);
    header[at + dbf::kFieldDecimalsAt] = static_cast<char>(fields_[i].decimals);
  }
  header[headerLength - 1] = static_cast<char>(dbf::kDescriptorEnd);
  out_.write(header.data(), static_cast<std::streamsize>(header.size()));
}

// Marks the writer finished even though no table was made, so the destructor and later finish()
// calls do nothing more. Removal errors are ignored because callers are already reporting, or
// unwinding from, another failure.
void DbfWriter::discard() noexcept {
  out_.close();
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
  finished_ = true;
}

}  // namespace qav94::engine
