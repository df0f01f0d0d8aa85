/*
 * Fills a folder with the tables that tests query: one written from the rows below, one whose type
 * letters are patched in its bytes, and copies of stored fixtures under new names.
 */
#include "tests/engine/fixture_tables.hpp"

#include <utility>

namespace qav94::engine::test {

namespace {
const std::filesystem::path kFixtures = std::filesystem::path(QAV94_ENGINE_TEST_DIR) / "fixtures";
}  // namespace

// clang-format off
const testing::Rows kSmallTableRows = {
    // UF     COD       NOME             V
    {"AC", "120000", "ACRE",         "10"},
    {"AC", "120010", "RIO BRANCO",   "100"},
    {"AC", "120020", "XAPURI",       "9.5"},
    {"",   "120030", "SEM UF",       "10.00"},
    {"AM", "130000", "AMAZONAS",     ""},
    {"AM", "130010", "MANAUS",       "-3"},
    {"PA", "150000", "RIO",          "10"},
};
// clang-format on

std::string shownTableBytes() {
  // L, MM and F are descriptors 1 to 3, so their type letters land at bytes 75, 107 and 139 of the
  // file. Reordering the fields means changing the pairs in the loop below.
  std::string bytes = testing::tableBytes({{"NOME", 'C', 6}, {"L", 'C', 1}, {"MM", 'C', 10}, {"F", 'C', 8}},
                                          {{"SIM", "Y", "        12", "  1.5e3"},
                                           {"TALVEZ", "t", "         0", "   1500"},
                                           {"NAO", "N", "        13", "  -2E-1"},
                                           {"BRANCO", " ", "          ", "        "}});
  // The writer makes only C and N: the descriptors' type letters are set afterwards.
  for (const auto& [field, type] : {std::pair{1, 'L'}, {2, 'M'}, {3, 'F'}}) bytes[32 + 32 * field + 11] = type;
  return bytes;
}

// The folder must exist and hold none of the copied names yet: copy_file throws when its target is
// already there.
void writeFixtureTables(const std::filesystem::path& folder) {
  testing::writeTable(folder / "t.dbf", {{"UF", 'C', 2}, {"COD", 'N', 6}, {"NOME", 'C', 12}, {"V", 'N', 9, 2}},
                      kSmallTableRows);
  testing::writeFile(folder / "shown.dbf", shownTableBytes());
  // The .cpg goes with its table under the same stem in another case, so finding it takes a search
  // that ignores case.
  const std::pair<const char*, const char*> copies[] = {
      {"pydbf_cp437.dbf", "DOS.DBF"}, {"gdal_utf8.dbf", "Cidades.DBF"}, {"gdal_utf8.cpg", "cidades.CPG"},
      {"pydbf_vfp.dbf", "VFP.DBF"},   {"pydbf_doubles.dbf", "D.DBF"},
  };
  for (const auto& [fixture, name] : copies) std::filesystem::copy_file(kFixtures / fixture, folder / name);
}

}  // namespace qav94::engine::test
