/*
 * Runs mkdata as a separate process and checks the survey tables it leaves in a scratch folder:
 * contents, repeatability, refusals and forced replacement. The table checks share one path:
 * readTableRows gives the fields as text, stateBlocks groups the rows under their state totals,
 * productColumns finds the measures, and hundredths turns a field into a whole number so that sums
 * compare exactly. Names stay in Windows-1252 as read, so the reference text is converted before
 * it is compared.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "request/survey_layout.hpp"
#include "tests/tools/process.hpp"
#include "tests/tools/table_rows.hpp"
#include "text/encoding.hpp"

namespace qav94::tools::testing {
namespace {

const std::filesystem::path kSourceDir = QAV94_SOURCE_DIR;

ProcessResult runMkdata(const std::vector<std::string>& arguments, const std::filesystem::path& scratch) {
  std::vector<std::string> argv = {QAV94_MKDATA};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return runProcess(argv, scratch);
}

// ASSERT_EQ returns from this function only, which is why it returns void; on failure the calling
// test carries on with the error already recorded.
void makeTables(const std::vector<std::string>& arguments, const std::filesystem::path& scratch) {
  const ProcessResult result = runMkdata(arguments, scratch);
  ASSERT_EQ(result.status, 0) << result.err;
}

// Each state's total row is followed by its municipalities.
struct StateBlock {
  // Index into table.rows, as are the municipalities below.
  std::size_t total;
  std::vector<std::size_t> municipalities;
};

// Relies on the row order: a code divisible by 10000, such as 120000, opens a block, and the rows
// after it join that block until the next such code. Rows before the first total are left out, so
// a caller that must account for every row checks that the first block starts at row 0.
std::vector<StateBlock> stateBlocks(const TableRows& table) {
  const std::size_t code = table.column("COD_ITEM");
  std::vector<StateBlock> blocks;
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    if (std::stoi(table.rows[row][code]) % 10000 == 0)
      blocks.push_back({row, {}});
    else if (!blocks.empty())
      blocks.back().municipalities.push_back(row);
  }
  return blocks;
}

// The four measure columns of every product, found once.
struct ProductColumns {
  std::string code;
  // Column indices within a row, not values.
  std::size_t planted, harvested, quantity, price;
};

std::vector<ProductColumns> productColumns(const TableRows& table) {
  std::vector<ProductColumns> products;
  for (const std::string_view code : request::survey::kProductCodes) {
    const std::string product(code);
    products.push_back({product, table.column("AP" + product), table.column("AC" + product),
                        table.column("QT" + product), table.column("PR" + product)});
  }
  return products;
}

// Areas and quantities of a total are the sums of its municipalities'; its price is their
// prices' mean weighted by quantity, to the cent.
void expectTotalsAddUp(const TableRows& table) {
  for (const StateBlock& block : stateBlocks(table)) {
    const auto& total = table.rows[block.total];
    for (const ProductColumns& product : productColumns(table)) {
      for (const std::size_t column : {product.planted, product.harvested, product.quantity}) {
        std::int64_t sum = 0;
        for (const std::size_t row : block.municipalities) sum += hundredths(table.rows[row][column]);
        EXPECT_EQ(hundredths(total[column]), sum) << total[2] << " " << table.columns[column];
      }
      std::int64_t totalQuantity = 0;
      std::int64_t weighted = 0;  // quantity in units times price in hundredths
      for (const std::size_t row : block.municipalities) {
        // Dividing by 100 gives whole units: a quantity of 12 reads as 1200 hundredths and counts
        // as 12.
        const std::int64_t units = hundredths(table.rows[row][product.quantity]) / 100;
        totalQuantity += units;
        weighted += units * hundredths(table.rows[row][product.price]);
      }
      const std::int64_t totalPrice = hundredths(total[product.price]);
      // With no quantity there is no weighted mean, so the price must be 0.
      if (totalQuantity == 0) {
        EXPECT_EQ(totalPrice, 0) << total[2] << " PR" << product.code;
      } else {
        // Tests, without dividing, that the price lies within half a hundredth of weighted /
        // totalQuantity. Take 10 units at 1.00 and 20 at 2.00: weighted is 10*100 + 20*200 = 5000
        // and the quantity 30. A total price of 167 gives 2*(5010 - 5000) = 20, within 30; 166
        // gives 2*(5000 - 4980) = 40 and fails.
        EXPECT_LE(std::abs(2 * (totalPrice * totalQuantity - weighted)), totalQuantity)
            << total[2] << " PR" << product.code;
      }
    }
  }
}

// Harvested area never exceeds planted area; a price exists exactly where something was
// produced, and production needs a harvest.
void expectPlausibleFigures(const TableRows& table) {
  const std::vector<ProductColumns> products = productColumns(table);
  for (const auto& row : table.rows) {
    for (const ProductColumns& product : products) {
      const std::int64_t planted = hundredths(row[product.planted]);
      const std::int64_t harvested = hundredths(row[product.harvested]);
      const std::int64_t quantity = hundredths(row[product.quantity]);
      const std::int64_t price = hundredths(row[product.price]);
      EXPECT_LE(harvested, planted) << row[1] << " " << product.code;
      EXPECT_GE(harvested, 0) << row[1] << " " << product.code;
      // Compares two truth values, both positive or neither, so a price without production fails
      // just as production without a price does.
      EXPECT_EQ(quantity > 0, price > 0) << row[1] << " " << product.code;
      if (quantity > 0) {
        EXPECT_GT(harvested, 0) << row[1] << " " << product.code;
      }
    }
  }
}

TEST(Mkdata, AcreTablesHoldTheStateTotalAndTheReferenceMunicipalities) {
  ScratchDirectory scratch;
  makeTables({scratch.path().string()}, scratch.path());
  const TableRows municipal = readTableRows(scratch.path() / "QAV941.DBF");
  const TableRows statewide = readTableRows(scratch.path() / "QAV942.DBF");

  EXPECT_EQ(municipal.columns, request::survey::columnNames());
  EXPECT_EQ(statewide.columns, request::survey::columnNames());

  // The reference file, read here on its own: heading line, then code TAB name.
  std::vector<std::pair<std::string, std::string>> reference;
  const std::string tsv = readFile(kSourceDir / "data" / "acre-municipalities.tsv");
  std::size_t start = tsv.find('\n') + 1;
  while (start < tsv.size()) {
    const std::size_t end = tsv.find('\n', start);
    const std::string line = tsv.substr(start, end - start);
    // The last line may lack its line end: find then gives npos, and npos + 1 would wrap to 0 and
    // read the file again without end.
    start = end == std::string::npos ? tsv.size() : end + 1;
    if (line.empty()) continue;
    const std::size_t tab = line.find('\t');
    reference.emplace_back(line.substr(0, tab), text::fromUtf8(line.substr(tab + 1)));
  }
  // Fixes the size before the loop below indexes the table: 22 municipalities and the total row
  // make 23 rows.
  ASSERT_EQ(reference.size(), 22u);

  ASSERT_EQ(municipal.rows.size(), 23u);
  EXPECT_EQ(municipal.rows[0][0], "AC");
  EXPECT_EQ(municipal.rows[0][1], "120000");
  EXPECT_EQ(municipal.rows[0][2], "ACRE");
  for (std::size_t i = 0; i < reference.size(); ++i) {
    EXPECT_EQ(municipal.rows[i + 1][0], "AC");
    EXPECT_EQ(municipal.rows[i + 1][1], reference[i].first);
    EXPECT_EQ(municipal.rows[i + 1][2], reference[i].second);
  }
  ASSERT_EQ(statewide.rows.size(), 1u);
  EXPECT_EQ(statewide.rows[0], municipal.rows[0]);

  expectTotalsAddUp(municipal);
  expectPlausibleFigures(municipal);

  // The crops Acre really grows have figures; most of the 62 have none.
  for (const char* grown : {"QT504", "QT621", "QT614", "QT620", "QT402", "QT305", "QT303", "QT701"})
    EXPECT_GT(hundredths(municipal.rows[0][municipal.column(grown)]), 0) << grown;
  std::size_t unproduced = 0;
  // Each comparison adds 0 or 1; with 62 codes the count must reach at least 32.
  for (const std::string_view code : request::survey::kProductCodes)
    unproduced += hundredths(municipal.rows[0][municipal.column("QT" + std::string(code))]) == 0;
  EXPECT_GT(unproduced, request::survey::kProductCodes.size() / 2);
}

TEST(Mkdata, AcreTablesAreTheSameBytesOnEveryRun) {
  ScratchDirectory scratch;
  // Two folders, neither made beforehand: mkdata creates its target, and a second run into the
  // same one would be refused without --force.
  makeTables({(scratch.path() / "first").string()}, scratch.path());
  makeTables({(scratch.path() / "second").string()}, scratch.path());
  for (const char* table : {"QAV941.DBF", "QAV942.DBF"})
    EXPECT_EQ(readFile(scratch.path() / "first" / table), readFile(scratch.path() / "second" / table)) << table;
}

TEST(Mkdata, CountryTablesHaveEveryStateAndRealisticMunicipalities) {
  ScratchDirectory scratch;
  makeTables({"--country", (scratch.path() / "first").string()}, scratch.path());
  makeTables({"--country", (scratch.path() / "second").string()}, scratch.path());
  for (const char* table : {"QAV941.DBF", "QAV942.DBF"})
    ASSERT_EQ(readFile(scratch.path() / "first" / table), readFile(scratch.path() / "second" / table)) << table;

  const TableRows municipal = readTableRows(scratch.path() / "first" / "QAV941.DBF");
  const TableRows statewide = readTableRows(scratch.path() / "first" / "QAV942.DBF");

  // The two-digit code of each state; times 10000 it is the COD_ITEM of the total row, so SP's 35
  // gives 350000.
  const std::map<std::string, int> states = {{"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16},
                                             {"TO", 17}, {"MA", 21}, {"PI", 22}, {"CE", 23}, {"RN", 24}, {"PB", 25},
                                             {"PE", 26}, {"AL", 27}, {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32},
                                             {"RJ", 33}, {"SP", 35}, {"PR", 41}, {"SC", 42}, {"RS", 43}, {"MS", 50},
                                             {"MT", 51}, {"GO", 52}, {"DF", 53}};
  ASSERT_EQ(statewide.rows.size(), states.size());
  const std::vector<StateBlock> blocks = stateBlocks(municipal);
  ASSERT_EQ(blocks.size(), states.size());
  // Starting at row 0 shows that stateBlocks left nothing out; the equal sizes above keep rows[s]
  // of the state table in range.
  ASSERT_EQ(blocks.front().total, 0u);

  std::map<std::string, std::set<std::string>> statesOfName;
  std::size_t municipalities = 0;
  for (std::size_t s = 0; s < blocks.size(); ++s) {
    const auto& total = municipal.rows[blocks[s].total];
    EXPECT_EQ(statewide.rows[s], total);
    const std::string& uf = total[0];
    ASSERT_TRUE(states.contains(uf)) << uf;
    EXPECT_EQ(std::stoi(total[1]), states.at(uf) * 10000);
    // Starts at the total's code, so each municipality must lie above it, above the one before,
    // and below the next multiple of 10000: 120001 to 129999 for AC. Strictly rising codes also
    // rule out duplicates.
    int previous = std::stoi(total[1]);
    std::set<std::string> names;
    for (const std::size_t row : blocks[s].municipalities) {
      const auto& municipality = municipal.rows[row];
      EXPECT_EQ(municipality[0], uf);
      const int code = std::stoi(municipality[1]);
      EXPECT_GT(code, previous) << uf;
      EXPECT_LT(code, (states.at(uf) + 1) * 10000) << uf;
      previous = code;
      // A name may occur once in a state, but the same name in another state is allowed and
      // counted further down.
      EXPECT_TRUE(names.insert(municipality[2]).second) << "twice in " << uf << ": " << municipality[2];
      statesOfName[municipality[2]].insert(uf);
    }
    municipalities += blocks[s].municipalities.size();
  }
  EXPECT_GE(municipalities, 4500u);
  EXPECT_LE(municipalities, 5500u);

  const auto repeated = std::count_if(statesOfName.begin(), statesOfName.end(),
                                      [](const auto& entry) { return entry.second.size() >= 5; });
  EXPECT_GE(repeated, 10) << "names shared by five states or more";
  // Windows-1252 keeps its accented capitals from 0xC0 up. The cast matters where char is signed:
  // Ç, 0xC7, would be -57 and never reach the bound.
  const auto hasAccent = [](const std::string& name) {
    return std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xC0; });
  };
  const auto accented = std::count_if(statesOfName.begin(), statesOfName.end(),
                                      [&](const auto& entry) { return hasAccent(entry.first); });
  const auto hyphenated = std::count_if(statesOfName.begin(), statesOfName.end(),
                                        [](const auto& entry) { return entry.first.find('-') != std::string::npos; });
  EXPECT_GE(accented, 100);
  EXPECT_GE(hyphenated, 5);

  expectTotalsAddUp(municipal);
  expectPlausibleFigures(municipal);
}

TEST(Mkdata, RefusesBadArgumentsWithUsageAndStatus2) {
  ScratchDirectory scratch;
  const std::string directory = (scratch.path() / "tables").string();
  // No arguments, no directory, an unknown option, two directories, and an option given twice.
  const std::vector<std::vector<std::string>> cases = {
      {}, {"--country"}, {"--bogus", directory}, {directory, directory}, {"--country", "--country", directory}};
  for (const auto& arguments : cases) {
    const ProcessResult result = runMkdata(arguments, scratch.path());
    EXPECT_EQ(result.status, 2) << ::testing::PrintToString(arguments);
    EXPECT_NE(result.err.find("uso: mkdata"), std::string::npos) << ::testing::PrintToString(arguments);
  }
  // A refused call must not even have created the target folder.
  EXPECT_FALSE(std::filesystem::exists(directory));
}

// Survey tables a user put in the directory, in any case, are never replaced without --force.
TEST(Mkdata, ReplacesExistingSurveyTablesOnlyWhenForced) {
  ScratchDirectory scratch;
  const auto directory = scratch.path() / "tables";
  // One name as mkdata writes it and one in lower case, each alone in the folder: a single
  // existing table is enough for a refusal, and the message gives the name as it stands on disk.
  for (const std::string name : {"QAV941.DBF", "qav942.dbf"}) {
    std::filesystem::create_directories(directory);
    writeFile(directory / name, "the user's own table");
    const ProcessResult refused = runMkdata({directory.string()}, scratch.path());
    EXPECT_EQ(refused.status, 1) << name;
    EXPECT_EQ(refused.err,
              "mkdata: " + directory.string() + " já tem a tabela " + name + "; use --force para substituí-la\n");
    EXPECT_EQ(readFile(directory / name), "the user's own table");
    // Clears the folder so that the next round meets its own table only and the run after the loop
    // starts with none.
    std::filesystem::remove_all(directory);
  }
  makeTables({directory.string()}, scratch.path());
  const std::string acre = readFile(directory / "QAV941.DBF");
  // Tables that mkdata made itself are protected alike.
  EXPECT_EQ(runMkdata({"--country", directory.string()}, scratch.path()).status, 1);
  EXPECT_EQ(readFile(directory / "QAV941.DBF"), acre);
  makeTables({"--force", "--country", directory.string()}, scratch.path());
  // The country table has more rows than Acre's, so a larger file shows that it was replaced.
  EXPECT_GT(readFile(directory / "QAV941.DBF").size(), acre.size());
}

// A table replaced under another case of its name is gone, not left beside the new one: the
// engine refuses two names that differ only in case.
TEST(Mkdata, ForcedReplacesATableWhateverTheCaseOfItsName) {
  ScratchDirectory scratch;
  const auto directory = scratch.path() / "tables";
  std::filesystem::create_directories(directory);
  writeFile(directory / "qav942.dbf", "the user's own table");
  writeFile(directory / "Qav941.Dbf", "the user's own table");
  // Shares a table's base name but is no survey table, so --force must leave it alone.
  writeFile(directory / "qav941.cdx", "an index beside it");
  makeTables({"--force", directory.string()}, scratch.path());
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.insert(entry.path().filename().string());
  // The whole set is compared, so an old spelling left over or a stray temporary file fails too.
  EXPECT_EQ(names, (std::set<std::string>{"QAV941.DBF", "QAV942.DBF", "qav941.cdx"}));
  EXPECT_EQ(readTableRows(directory / "QAV942.DBF").rows.size(), 1u);
}

TEST(Mkdata, ReportsAnUnwritableDirectoryWithStatus1) {
  ScratchDirectory scratch;
  const auto file = scratch.path() / "plain-file";
  writeFile(file, "not a directory");
  // A file in place of the folder, then a path beneath that file; both contain the file's own
  // path, which is what the message is searched for.
  for (const auto& directory : {file, file / "below"}) {
    const ProcessResult result = runMkdata({directory.string()}, scratch.path());
    EXPECT_EQ(result.status, 1) << directory;
    EXPECT_NE(result.err.find(file.string()), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace qav94::tools::testing
