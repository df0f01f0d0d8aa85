/*
 * Writes an answer to an XLSX workbook through libxlsxwriter. Constructing a ResultWorkbook opens
 * the library's workbook and writes the headings and the request sheet; writeRows then appends
 * blocks of records, and close has the library assemble the file. The blocks come from
 * makeWorkbookRows, which touches no workbook and so can run on other threads, while the workbook
 * itself stays on one thread because its locale setting belongs to that thread. Rows must arrive
 * in order, since constant-memory mode cannot go back to an earlier one.
 */
#include "result/result_workbook.hpp"

#include <cerrno>
#include <charconv>
#include <ctime>
#include <xlsxwriter.h>

#include "result/replacing_file.hpp"
#include "text/encoding.hpp"
#include "text/system_error_text.hpp"

namespace qav94::program {

namespace {
constexpr lxw_row_t kHeadingRow = 0;
constexpr lxw_row_t kUnitRow = 1;
// Room for the three lines a 40-character heading takes in a measure column.
constexpr double kHeadingRowPoints = 45;
constexpr double kRequestLabelPixels = 190;
constexpr double kRequestValuePixels = 520;

// The number a measure's text holds, when it is one whole.
bool readNumber(const std::string& text, double& number) {
  // from_chars ignores the locale and expects a point. The text must be used up to its end, so "12
  // ha" is no number although 12 was read.
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end;
}

std::string utf8(const std::string& ansi) { return text::toUtf8(ansi); }

// Spreadsheet dates carry no time zone, so the moment is turned into local time here. tm counts
// years from 1900 and months from 0: 94 and 0 become 1994 and 1.
lxw_datetime localDateTime(std::chrono::system_clock::time_point moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     static_cast<double>(local.tm_sec)};
}
}  // namespace

// Cells lie row after row, so the cell of row r and column j is at (r - first) * columns.size() +
// j. Needs first <= last, as the difference is unsigned.
void makeWorkbookRows(const engine::Query& query, std::size_t first, std::size_t last,
                      const std::vector<WorkbookColumn>& columns, WorkbookRows& rows) {
  const std::size_t cells = (last - first) * columns.size();
  rows.kinds.assign(cells, WorkbookRows::Kind::Empty);
  rows.numbers.assign(cells, 0.0);
  rows.texts.clear();
  std::string value;
  std::size_t at = 0;
  for (std::size_t row = first; row < last; ++row) {
    for (std::size_t j = 0; j < columns.size(); ++j, ++at) {
      value.clear();
      query.appendFieldTextAt(row, j, value);
      // An empty value keeps the kind Empty set above and adds nothing to the texts, so writeRows
      // must not step over a text for it.
      if (value.empty()) continue;
      // A failed read may leave a partial number in the buffer; the kind Text keeps it from being
      // used.
      if (columns[j].numbers && readNumber(value, rows.numbers[at])) {
        rows.kinds[at] = WorkbookRows::Kind::Number;
      } else {
        rows.kinds[at] = WorkbookRows::Kind::Text;
        // A NUL ends a text here (and the library's), so one in the value is left out.
        for (const char c : utf8(value)) {
          if (c != '\0') rows.texts += c;
        }
        rows.texts += '\0';
      }
    }
  }
}

ResultWorkbook::ResultWorkbook(const std::filesystem::path& file, std::string shownName, ResultSheetLayout layout,
                               const std::vector<RequestSheetRow>& request)
    : shownName_(std::move(shownName)), layout_(std::move(layout)) {
  // Checked before the library is called. At least one column is required because the autofilter's
  // last column is the count minus one.
  if (layout_.records > kMaxRecords || layout_.columns.size() > kMaxColumns || layout_.columns.empty()) {
    throw FileError(text::ansi("Não foi possível gravar o arquivo ") + shownName_ +
                    text::ansi(": uma planilha comporta no máximo 1048574 registros de 16384 colunas."));
  }
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  // Cleared so that a value left by an earlier call is not reported as the cause of this failure.
  errno = 0;
  workbook_.reset(workbook_new_opt(file.c_str(), &options));
  if (!workbook_) fail(LXW_ERROR_MEMORY_MALLOC_FAILED, errno);

  // The properties take pointers to writable characters, hence local strings rather than literals.
  std::string title = "SAFRALIS 1994";
  std::string creator = "qav94";
  lxw_doc_properties properties{};
  properties.title = title.data();
  properties.author = creator.data();
  workbook_set_properties(workbook_.get(), &properties);

  // In constant-memory mode each sheet keeps its rows in a temporary file of its own.
  errno = 0;
  result_ = workbook_add_worksheet(workbook_.get(), "Resultado");
  requestSheet_ = workbook_add_worksheet(workbook_.get(), "Pedido");
  // When this throws from the constructor, the destructor does not run, but workbook_ is already
  // built and its deleter frees the library's workbook.
  if (result_ == nullptr || requestSheet_ == nullptr) fail(LXW_ERROR_CREATING_TMPFILE, errno);
  headingFormat_ = workbook_add_format(workbook_.get());
  format_set_bold(headingFormat_);
  format_set_text_wrap(headingFormat_);
  format_set_align(headingFormat_, LXW_ALIGN_VERTICAL_TOP);
  writeHeadingRows();
  writeRequestSheet(request);
}

// Members go in reverse order: a workbook still held is freed before pointDecimals_ gives the
// thread its locale back.
ResultWorkbook::~ResultWorkbook() = default;

ResultWorkbook::PointDecimals::PointDecimals()
    : point_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))), caller_(uselocale(point_)) {}

// The caller's locale goes back first, because a locale still in use by the thread must not be
// freed. This has to run on the thread that constructed the object.
ResultWorkbook::PointDecimals::~PointDecimals() {
  uselocale(caller_);
  freelocale(point_);
}

void ResultWorkbook::FreeUnwritten::operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }

// Makes one format per pair of decimals and grouping and reuses it for later cells, so the
// workbook does not gain a format per cell. The formats belong to the workbook. Two decimals with
// thousands give "#,##0.00"; none without give "0".
lxw_format* ResultWorkbook::numberFormat(int decimals, bool thousands) {
  lxw_format*& format = numberFormats_[{decimals, thousands}];
  if (format == nullptr) {
    std::string pattern = thousands ? "#,##0" : "0";
    if (decimals > 0) {
      pattern += '.';
      pattern.append(static_cast<std::size_t>(std::min(decimals, 30)), '0');
    }
    format = workbook_add_format(workbook_.get());
    format_set_num_format(format, pattern.c_str());
  }
  return format;
}

void ResultWorkbook::writeHeadingRows() {
  const std::vector<WorkbookColumn>& columns = layout_.columns;
  worksheet_set_row(result_, kHeadingRow, kHeadingRowPoints, nullptr);
  for (std::size_t j = 0; j < columns.size(); ++j) {
    const auto col = static_cast<lxw_col_t>(j);
    worksheet_set_column_pixels(result_, col, col, static_cast<std::uint32_t>(std::max(columns[j].widthPixels, 0)),
                                nullptr);
    if (!columns[j].heading.empty()) {
      worksheet_write_string(result_, kHeadingRow, col, utf8(columns[j].heading).c_str(), headingFormat_);
    }
  }
  // A second loop, because starting the unit row flushes the heading row in constant-memory mode:
  // the headings must all be written by then.
  for (std::size_t j = 0; j < columns.size(); ++j) {
    if (!columns[j].unit.empty()) {
      worksheet_write_string(result_, kUnitRow, static_cast<lxw_col_t>(j), utf8(columns[j].unit).c_str(), nullptr);
    }
  }
  worksheet_freeze_panes(result_, kUnitRow + 1, static_cast<lxw_col_t>(std::max(layout_.fixedColumns, 0)));
  // The last row is counted from 0 with two rows above the records: 10 records fill rows 2 to 11,
  // which is records + 1.
  worksheet_autofilter(result_, kHeadingRow, 0, static_cast<lxw_row_t>(layout_.records + 1),
                       static_cast<lxw_col_t>(columns.size() - 1));
}

// The block must have been made with the same columns as the layout, since the cells are split
// into rows by their count. nextRow_ carries over from one block to the next.
void ResultWorkbook::writeRows(const WorkbookRows& rows) {
  const std::vector<WorkbookColumn>& columns = layout_.columns;
  const char* text = rows.texts.c_str();
  std::size_t at = 0;
  while (at < rows.kinds.size()) {
    for (std::size_t j = 0; j < columns.size(); ++j, ++at) {
      const auto col = static_cast<lxw_col_t>(j);
      lxw_error error = LXW_NO_ERROR;
      if (rows.kinds[at] == WorkbookRows::Kind::Number) {
        error = worksheet_write_number(result_, nextRow_, col, rows.numbers[at],
                                       numberFormat(columns[j].decimals, columns[j].thousands));
      } else if (rows.kinds[at] == WorkbookRows::Kind::Text) {
        error = worksheet_write_string(result_, nextRow_, col, text, nullptr);
        // Steps past the text and its NUL to the next text cell's text; number and empty cells
        // leave the pointer where it is.
        text += std::char_traits<char>::length(text) + 1;
      }
      if (error != LXW_NO_ERROR) fail(error);
    }
    ++nextRow_;
  }
}

void ResultWorkbook::writeRequestSheet(const std::vector<RequestSheetRow>& request) {
  lxw_format* label = workbook_add_format(workbook_.get());
  format_set_bold(label);
  // The summary's lines are positional: a fixed-pitch font keeps their columns.
  lxw_format* line = workbook_add_format(workbook_.get());
  format_set_font_name(line, "Courier New");
  lxw_format* moment = workbook_add_format(workbook_.get());
  format_set_num_format(moment, "dd/mm/yyyy hh:mm:ss");
  format_set_align(moment, LXW_ALIGN_LEFT);
  lxw_format* count = workbook_add_format(workbook_.get());
  format_set_align(count, LXW_ALIGN_LEFT);
  worksheet_set_column_pixels(requestSheet_, 0, 0, kRequestLabelPixels, nullptr);
  worksheet_set_column_pixels(requestSheet_, 1, 1, kRequestValuePixels, nullptr);
  lxw_row_t row = 0;
  for (const RequestSheetRow& entry : request) {
    if (!entry.label.empty()) worksheet_write_string(requestSheet_, row, 0, utf8(entry.label).c_str(), label);
    // An empty string matches none of the branches, so its cell stays blank.
    if (const auto* value = std::get_if<std::string>(&entry.value); value != nullptr && !value->empty()) {
      worksheet_write_string(requestSheet_, row, 1, utf8(*value).c_str(), line);
    } else if (const auto* records = std::get_if<std::size_t>(&entry.value)) {
      worksheet_write_number(requestSheet_, row, 1, static_cast<double>(*records), count);
    } else if (const auto* when = std::get_if<std::chrono::system_clock::time_point>(&entry.value)) {
      lxw_datetime local = localDateTime(*when);
      worksheet_write_datetime(requestSheet_, row, 1, &local, moment);
    }
    // Advances for blank entries too, which keeps the empty separator row.
    ++row;
  }
}

// To be called once, after the last rows: release() gives up ownership so the deleter cannot free
// the workbook again, and the sheet and format pointers are invalid afterwards.
void ResultWorkbook::close() {
  errno = 0;
  // The library frees the workbook whether it could write it or not.
  const lxw_error error = workbook_close(workbook_.release());
  if (error != LXW_NO_ERROR) fail(error, errno);
}

// A system error, such as a full disk, says more than the library's code and so comes first. The
// message is built in the program's encoding, like shownName_.
void ResultWorkbook::fail(int libraryError, int systemError) const {
  std::string why;
  if (systemError != 0) {
    why = text::systemErrorText(systemError);
  } else if (libraryError == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED) {
    why = text::ansi("um texto excede os 32767 caracteres que uma célula comporta");
  } else {
    why = text::ansi("a pasta de trabalho não pôde ser montada (erro ") + std::to_string(libraryError) + ")";
  }
  throw FileError(text::ansi("Não foi possível gravar o arquivo ") + shownName_ + ": " + why + ".");
}

}  // namespace qav94::program
