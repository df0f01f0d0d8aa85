#pragma once
// The query component the program runs its statements through: SQL lines, a database directory,
// and a cursor over the answer. Opening an open query does nothing, so the answer stays
// readable until close().

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.hpp"
#include "engine/fixed_width_lines.hpp"

namespace qav94::engine {

class Query {
 public:
  void close();
  bool active() const { return answer_.has_value(); }

  // The statement, one line each; open() joins them with "\n" and runs them as one statement.
  std::vector<std::string>& sql() { return sql_; }

  // The directory the FROM table is looked up in; empty means the current directory.
  void setDatabaseName(std::filesystem::path directory) { databaseName_ = std::move(directory); }
  const std::filesystem::path& databaseName() const { return databaseName_; }

  // Runs the statement and moves to the first row. EngineError when the statement is rejected or
  // its table cannot be read; the query stays closed then.
  void open();

  // The operations below need an open query (EngineError otherwise).
  void first();
  void next();  // no effect at the end
  bool eof() const;
  std::size_t recordCount() const;
  std::size_t fieldCount() const;
  // Field j of the current row as text (Windows-1252), j in SELECT order.
  std::string fieldText(std::size_t j) const;
  // The same text appended to out: printing thousands of rows need not make a string per field.
  void appendFieldText(std::size_t j, std::string& out) const {
    if (!answer_ || j >= answer_->columns.size() || cursor_ >= answer_->rows.size()) failFieldAccess(j);
    answer_->table.appendFieldText(answer_->rows[cursor_], answer_->columns[j], out);
  }
  // Field j of row `row` of the answer (answer order, whatever the cursor) appended to out, so
  // blocks of rows can be made on several threads at once while nothing changes the query.
  // EngineError for a row or field beyond the answer and for a value its type cannot hold.
  void appendFieldTextAt(std::size_t row, std::size_t j, std::string& out) const;
  // Rows [first, last) of the answer as fixed-width lines appended to out, whatever the cursor,
  // so blocks of rows can be made on several threads at once while nothing changes the query:
  // column j (the first fields.size() columns) in the layout fields[j], each line ended by
  // lineEnd. The bytes are those of appendFieldText brought to width (engine/fixed_width_lines).
  // EngineError for rows or columns beyond the answer and for a value its type cannot hold, with
  // out as it was.
  void appendFixedWidthLines(std::size_t first, std::size_t last, std::span<const FixedWidthField> fields,
                             std::string& out, std::string_view lineEnd = "\r\n") const;
  // Rows [first, last) of the answer as comma-separated lines (Windows-1252) appended to out,
  // whatever the cursor, every column: the texts of appendFieldText, quoted only where they hold
  // a comma, a quote or a line end (engine/delimited_lines). Errors as appendFixedWidthLines.
  void appendCommaSeparatedLines(std::size_t first, std::size_t last, std::string& out,
                                 std::string_view lineEnd = "\r\n") const;
  std::string fieldName(std::size_t j) const;
  // Whether field j is numeric: its text is then only digits, a sign and a point.
  bool numericField(std::size_t j) const;
  // The decimals of field j as the table declares them (0 for a field that is no number).
  int fieldDecimals(std::size_t j) const;
  // When the answer on show was made (by open()).
  std::chrono::system_clock::time_point openedAt() const { return openedAt_; }

 private:
  const Answer& answer() const;
  std::size_t checkedField(std::size_t j) const;
  std::uint32_t currentRecord() const;
  // Raises the error of a field that cannot be read: no query, no such field, no current row.
  [[noreturn]] void failFieldAccess(std::size_t j) const;

  std::vector<std::string> sql_;
  std::filesystem::path databaseName_;
  std::optional<Answer> answer_;
  std::size_t cursor_ = 0;
  std::chrono::system_clock::time_point openedAt_;
};

}  // namespace qav94::engine
