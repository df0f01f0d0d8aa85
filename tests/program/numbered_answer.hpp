#pragma once
// A small answer for the save's loops: `records` rows, each its number as COD_ITEM, from a table
// written into `folder`.

#include <string>

#include "request/database.hpp"
#include "tests/support/table_files.hpp"
#include "text/path_text.hpp"

namespace qav94::program {

inline void openNumberedAnswer(request::Query& query, const qav94::testing::ScratchDirectory& folder, int records) {
  qav94::testing::Rows rows;
  for (int i = 0; i < records; ++i) rows.push_back({std::to_string(i)});
  qav94::testing::writeTable(folder / "T.DBF", {{"COD_ITEM", 'N', 6}}, rows);
  query.close();
  query.setDatabaseName(text::programPathText(folder.path()));
  query.sql() = {"SELECT * FROM \"T.DBF\""};
  query.open();
}

}  // namespace qav94::program
