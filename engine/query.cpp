/*
 * Runs the joined SQL lines as one statement and serves its answer by cursor or by row number. The
 * optional answer doubles as the open state: open() fills it, close() empties it, and reads go
 * through answer(), which throws when there is none. Fields are numbered in SELECT order and
 * mapped through the answer's columns to the table's own fields.
 */
#include "engine/query.hpp"

#include <stdexcept>

#include "engine/delimited_lines.hpp"
#include "engine/error.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

// The faults, out of line: the checks before them run for every field of every row printed.
[[noreturn]] void throwNotOpen() { throw EngineError(text::ansi("A consulta não está aberta")); }

[[noreturn]] void throwNoField(std::size_t j, std::size_t fieldCount) {
  throw EngineError(text::ansi("Campo ") + std::to_string(j) + text::ansi(" inexistente: a consulta tem ") +
                    std::to_string(fieldCount) + " campos");
}

[[noreturn]] void throwAtEnd() { throw EngineError(text::ansi("Não há registro corrente: fim da consulta")); }

}  // namespace

// The SQL lines and the directory are kept, so open() can run the statement again.
void Query::close() {
  answer_.reset();
  cursor_ = 0;
}

void Query::open() {
  if (active()) return;
  std::string statement;
  for (std::size_t i = 0; i < sql_.size(); ++i) {
    if (i > 0) statement += '\n';
    statement += sql_[i];
  }
  whileMemoryLasts(text::ansi("executar a consulta"), [&] {
    // If runStatement throws, nothing has been stored and the query stays closed.
    answer_.emplace(runStatement(statement, databaseName_.empty() ? std::filesystem::path(".") : databaseName_));
  });
  cursor_ = 0;
  openedAt_ = std::chrono::system_clock::now();
}

const Answer& Query::answer() const {
  if (!answer_) throwNotOpen();
  return *answer_;
}

void Query::first() {
  // Called only for its check that the query is open.
  answer();
  cursor_ = 0;
}

void Query::next() {
  if (!eof()) ++cursor_;
}

// True at once for an answer without rows, and an error when the query is closed.
bool Query::eof() const { return cursor_ >= answer().rows.size(); }

std::size_t Query::recordCount() const { return answer().rows.size(); }

std::size_t Query::fieldCount() const { return answer().columns.size(); }

std::size_t Query::checkedField(std::size_t j) const {
  const Answer& a = answer();
  if (j >= a.columns.size()) throwNoField(j, a.columns.size());
  return a.columns[j];
}

std::uint32_t Query::currentRecord() const {
  if (eof()) throwAtEnd();
  return answer().rows[cursor_];
}

// The field is checked before the row, so a bad j is reported even at the end.
std::string Query::fieldText(std::size_t j) const {
  const std::size_t field = checkedField(j);
  return answer().table.fieldText(currentRecord(), field);
}

// Repeats the checks in order to raise the matching error. The logic_error is reached only if the
// caller's condition failed although both checks pass.
void Query::failFieldAccess(std::size_t j) const {
  checkedField(j);
  currentRecord();
  throw std::logic_error("Query::failFieldAccess: the field can be read");
}

void Query::appendFieldTextAt(std::size_t row, std::size_t j, std::string& out) const {
  const Answer& a = answer();
  if (j >= a.columns.size()) throwNoField(j, a.columns.size());
  if (row >= a.rows.size()) throwAtEnd();
  a.table.appendFieldText(a.rows[row], a.columns[j], out);
}

void Query::appendFixedWidthLines(std::size_t first, std::size_t last, std::span<const FixedWidthField> fields,
                                  std::string& out, std::string_view lineEnd) const {
  const Answer& a = answer();
  // The count reported as missing is the last column asked for; an empty span passes.
  if (fields.size() > a.columns.size()) throwNoField(fields.size() - 1, a.columns.size());
  // Rules out first > last, where last - first would wrap around. Equal values are allowed and
  // select no rows.
  if (first > last || last > a.rows.size()) throwAtEnd();
  // The engine:: prefix is needed because the member of the same name hides the free function.
  engine::appendFixedWidthLines(a.table, std::span(a.rows).subspan(first, last - first),
                                std::span(a.columns).first(fields.size()), fields, lineEnd, out);
}

void Query::appendCommaSeparatedLines(std::size_t first, std::size_t last, std::string& out,
                                      std::string_view lineEnd) const {
  const Answer& a = answer();
  if (first > last || last > a.rows.size()) throwAtEnd();
  engine::appendDelimitedLines(a.table, std::span(a.rows).subspan(first, last - first), a.columns, ',', lineEnd, out);
}

std::string Query::fieldName(std::size_t j) const { return answer().table.fields()[checkedField(j)].name; }

bool Query::numericField(std::size_t j) const { return isNumeric(answer().table.fields()[checkedField(j)]); }

// A non-numeric field gives 0 whatever its decimals member holds.
int Query::fieldDecimals(std::size_t j) const {
  const Field& field = answer().table.fields()[checkedField(j)];
  return isNumeric(field) ? field.decimals : 0;
}

}  // namespace qav94::engine
