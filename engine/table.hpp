#pragma once
// The table component: one dBase table read record by record, in file order or in the order of
// an index. The only index is "CODNOME": records by NOME_ITEM, equal names adjacent and in
// file order.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dbf_file.hpp"

namespace qav94::engine {

class Table {
 public:
  // The file name inside the database directory, matched ignoring case.
  void setTableName(std::string name) { tableName_ = std::move(name); }
  // Empty means the current directory.
  void setDatabaseName(std::filesystem::path directory) { databaseName_ = std::move(directory); }
  // "" for file order or "CODNOME"; any other name is an EngineError. On an open table the new
  // order takes effect at once and the cursor goes to the first record.
  void setIndexName(std::string name);

  // Reads the table and moves to the first record; no effect when already open.
  void open();
  void close();
  bool active() const { return file_.has_value(); }

  // The operations below need an open table (EngineError otherwise).
  void first();
  void next();  // no effect at the end
  bool eof() const;
  std::size_t recordCount() const;
  std::size_t fieldCount() const;
  std::string fieldText(std::size_t j) const;
  std::string fieldName(std::size_t j) const;

  // Moves to the first record, in index order, whose NOME_ITEM equals name (trailing blanks
  // aside) and returns true; returns false and stays put when there is none. Needs the index.
  bool findKey(std::string_view name);

 private:
  const DbfFile& file() const;
  void applyIndex();

  std::string tableName_;
  std::filesystem::path databaseName_;
  std::string indexName_;
  std::optional<DbfFile> file_;
  std::optional<std::size_t> keyField_;  // NOME_ITEM while the index is in use
  std::vector<std::uint32_t> order_;
  std::size_t cursor_ = 0;
};

}  // namespace qav94::engine
