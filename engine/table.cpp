/*
 * Walks a dBase table through order_, a list of record indexes in file order or sorted by name;
 * the cursor is a position in that list, not a record index. open loads the file and has
 * applyIndex build the list, which setIndexName builds anew on an open table. Operations that need
 * an open table go through file(), which throws when there is none. findKey searches the list by
 * halves, so it relies on the sort applyIndex made.
 */
#include "engine/table.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/condition.hpp"
#include "engine/error.hpp"
#include "engine/row_order.hpp"
#include "engine/table_lookup.hpp"
#include "engine/text_order.hpp"
#include "text/encoding.hpp"

namespace qav94::engine {
namespace {

constexpr std::string_view kNameIndex = "CODNOME";
constexpr std::string_view kNameColumn = "NOME_ITEM";

// Only a to z are folded, whatever the locale: "codnome" matches.
bool isNameIndex(std::string_view name) {
  if (name.size() != kNameIndex.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if ((name[i] >= 'a' && name[i] <= 'z' ? name[i] - 'a' + 'A' : name[i]) != kNameIndex[i]) return false;
  return true;
}

}  // namespace

void Table::setIndexName(std::string name) {
  if (!name.empty() && !isNameIndex(name))
    throw EngineError(text::ansi("Índice desconhecido ") + name + text::ansi(" da tabela ") + tableName_ +
                      text::ansi(" (o único índice é CODNOME)"));
  // On a closed table the name is just stored, and open applies it later.
  std::string previous = std::exchange(indexName_, std::move(name));
  if (!active()) return;
  try {
    applyIndex();
  } catch (...) {
    indexName_ = std::move(previous);  // the table stays as it was
    throw;
  }
}

void Table::open() {
  if (active()) return;
  try {
    whileMemoryLasts(text::ansi("abrir a tabela ") + tableName_, [&] {
      file_.emplace(
          DbfFile::open(findTableFile(databaseName_.empty() ? std::filesystem::path(".") : databaseName_, tableName_)));
      applyIndex();
    });
  } catch (...) {
    // applyIndex can fail after file_ is filled, for instance when the name column cannot be
    // resolved; without this, active() would stay true with no order built.
    close();
    throw;
  }
}

void Table::applyIndex() {
  const DbfFile& table = *file_;
  std::optional<std::size_t> key;
  if (!indexName_.empty()) key = resolveColumn(table, kNameColumn);
  std::vector<std::uint32_t> order(table.recordCount());
  std::iota(order.begin(), order.end(), 0u);
  if (key) sortRows(table, {SortColumn{*key, false}}, order);
  // Members change only from here on, after every step that can throw, so a failure above leaves
  // the old order, key and cursor in place.
  order_ = std::move(order);
  keyField_ = key;
  cursor_ = 0;
}

void Table::close() {
  file_.reset();
  keyField_.reset();
  order_.clear();
  cursor_ = 0;
}

const DbfFile& Table::file() const {
  if (!file_) throw EngineError(text::ansi("A tabela ") + tableName_ + text::ansi(" não está aberta"));
  return *file_;
}

void Table::first() {
  file();
  cursor_ = 0;
}

void Table::next() {
  if (!eof()) ++cursor_;
}

bool Table::eof() const {
  file();
  return cursor_ >= order_.size();
}

std::size_t Table::recordCount() const { return file().recordCount(); }

std::size_t Table::fieldCount() const { return file().fields().size(); }

std::string Table::fieldText(std::size_t j) const {
  const DbfFile& table = file();
  if (j >= table.fields().size())
    throw EngineError(text::ansi("Campo ") + std::to_string(j) + text::ansi(" inexistente na tabela ") + tableName_);
  if (eof()) throw EngineError(text::ansi("Não há registro corrente: fim da tabela ") + tableName_);
  return table.fieldText(order_[cursor_], j);
}

std::string Table::fieldName(std::size_t j) const {
  const DbfFile& table = file();
  if (j >= table.fields().size())
    throw EngineError(text::ansi("Campo ") + std::to_string(j) + text::ansi(" inexistente na tabela ") + tableName_);
  return table.fields()[j].name;
}

bool Table::findKey(std::string_view name) {
  const DbfFile& table = file();
  if (!keyField_) throw EngineError(text::ansi("Busca por chave sem índice na tabela ") + tableName_);
  const ByteMap& map = table.toAnsi();
  const ByteMap& ansi = toAnsiMap(CodePage::WindowsAnsi);
  // Finds the first name not less than the key: among ANA, BIA, BIA, CAIO, "BIA" gives position 1
  // and "BOB" gives 3, which the equality test below then rejects. The comparison must agree with
  // the one sortRows used, or the search could miss records.
  const auto found =
      std::lower_bound(order_.begin(), order_.end(), name, [&](std::uint32_t record, std::string_view key) {
        return compareText(table.fieldBytes(record, *keyField_), map, key, ansi) < 0;
      });
  if (found == order_.end() || compareText(table.fieldBytes(*found, *keyField_), map, name, ansi) != 0) return false;
  cursor_ = static_cast<std::size_t>(found - order_.begin());
  return true;
}

}  // namespace qav94::engine
