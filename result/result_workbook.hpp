#pragma once
// The answer as a spreadsheet workbook (XLSX), written through libxlsxwriter in constant-memory
// mode so that memory does not grow with the answer. Sheet "Resultado": the grid's heading row
// (bold, wrapped) and unit row, then one row per record; identification columns as text, measures
// as numbers shown with their field's decimals; panes frozen below the heading rows and right of
// the grid's fixed columns; the grid's column widths; an autofilter on the heading row. Sheet
// "Pedido": the request. Title "SAFRALIS 1994", the program as creator.

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/query.hpp"
#include "result/request_sheet.hpp"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace qav94::program {

struct WorkbookColumn {
  std::string heading;  // as the grid's heading row shows it (program text)
  std::string unit;     // as its unit row shows it
  int widthPixels;
  bool numbers;    // a measure of a numeric field: its values go as numbers
  int decimals;    // the field's, for how the numbers are shown
  bool thousands;  // areas and quantities are shown grouped by thousands
};

// A block of the answer's rows made ready off the main thread: numbers read, texts in UTF-8.
// Flat buffers, not a string per cell: what a thread allocates stays in its allocator's arena,
// and many small pieces there would hold the resident set up after the save.
struct WorkbookRows {
  enum class Kind : std::uint8_t { Empty, Number, Text };
  std::vector<Kind> kinds;      // row after row, a cell per column
  std::vector<double> numbers;  // one per cell: its number, when it is one
  std::string texts;            // the text cells' texts, in order, each ended by a NUL
};

// Rows [first, last) of the answer into `rows` (its buffers reused), whatever the cursor: several
// blocks may be made at once on other threads while nothing changes the query. A measure whose
// text is no number stays text.
void makeWorkbookRows(const engine::Query& query, std::size_t first, std::size_t last,
                      const std::vector<WorkbookColumn>& columns, WorkbookRows& rows);

// The frame of the "Resultado" sheet.
struct ResultSheetLayout {
  std::vector<WorkbookColumn> columns;
  std::size_t records;
  int fixedColumns;  // the grid's: the panes freeze right of them
};

class ResultWorkbook {
 public:
  // The rows of a sheet: the heading and unit rows, then at most this many records.
  static constexpr std::size_t kMaxRecords = 1048576 - 2;
  static constexpr std::size_t kMaxColumns = 16384;

  // A workbook to be written to `file` (shownName in messages): the frame and heading rows of
  // "Resultado", the whole of "Pedido". FileError for an answer a sheet cannot hold.
  ResultWorkbook(const std::filesystem::path& file, std::string shownName, ResultSheetLayout layout,
                 const std::vector<RequestSheetRow>& request);
  ~ResultWorkbook();
  ResultWorkbook(const ResultWorkbook&) = delete;
  ResultWorkbook& operator=(const ResultWorkbook&) = delete;

  // The next records of "Resultado", in order.
  void writeRows(const WorkbookRows& rows);
  // Writes the file itself; FileError.
  void close();

 private:
  void writeHeadingRows();
  void writeRequestSheet(const std::vector<RequestSheetRow>& request);
  lxw_format* numberFormat(int decimals, bool thousands);
  // The cause of a library error: the system's when the library met one.
  [[noreturn]] void fail(int libraryError, int systemError = 0) const;

  // The library prints numbers with the C library, whose decimal point follows the thread's
  // locale (a comma in Brazil); a workbook's is a point. Set for this thread while it writes.
  class PointDecimals {
   public:
    PointDecimals();
    ~PointDecimals();
    PointDecimals(const PointDecimals&) = delete;
    PointDecimals& operator=(const PointDecimals&) = delete;

   private:
    locale_t point_;
    locale_t caller_;
  };
  struct FreeUnwritten {
    void operator()(lxw_workbook* workbook) const;
  };

  std::string shownName_;
  ResultSheetLayout layout_;
  PointDecimals pointDecimals_;
  // Until close() writes it; one never closed is freed unwritten.
  std::unique_ptr<lxw_workbook, FreeUnwritten> workbook_;
  lxw_worksheet* result_ = nullptr;
  lxw_worksheet* requestSheet_ = nullptr;
  lxw_format* headingFormat_ = nullptr;
  std::map<std::pair<int, bool>, lxw_format*> numberFormats_;
  std::uint32_t nextRow_ = 2;
};

}  // namespace qav94::program
