#pragma once
// The small tables the query tests and the statement files (queries/*.test) run over.

#include <filesystem>
#include <string>

#include "tests/support/table_files.hpp"

namespace qav94::engine::test {

// t.dbf: UF C2, COD N6, NOME C12, V N9.2, in table order: state totals, municipalities, a blank
// UF, an empty V and a negative one.
extern const testing::Rows kSmallTableRows;

// Writes into `folder`: t.dbf; shown.dbf (NOME, then L, MM and F stored as other tools write a
// logical, a memo's block number and a float: Y, t, N or blank, "12", "1.5e3"); and the tables of
// fixtures/ under the names the statement files use: DOS.DBF, Cidades.DBF with cidades.CPG,
// VFP.DBF and D.DBF.
void writeFixtureTables(const std::filesystem::path& folder);

// The bytes of shown.dbf.
std::string shownTableBytes();

}  // namespace qav94::engine::test
