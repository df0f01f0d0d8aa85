#include "tools/sample/sample_tables.hpp"

#include <charconv>
#include <chrono>
#include <vector>

#include "engine/dbf_writer.hpp"
#include "request/survey_layout.hpp"
#include "tools/sample/figures.hpp"

namespace qav94::tools {
namespace {

// Every state's figures come from a generator of its own, so Acre reads the same alone and in
// the country.
constexpr std::uint64_t kFiguresSeed = 941994;

// The date of last update in the headers: the survey's year, so the tables are the same bytes on
// every run, whatever the day.
constexpr std::chrono::year_month_day kLastUpdate{std::chrono::year(1994), std::chrono::December, std::chrono::day(31)};

std::vector<int> productCodes() {
  std::vector<int> codes;
  for (const std::string_view code : request::survey::kProductCodes) {
    int value = 0;
    std::from_chars(code.data(), code.data() + code.size(), value);
    codes.push_back(value);
  }
  return codes;
}

std::string hundredthsText(std::int64_t hundredths) {
  std::string cents = std::to_string(hundredths % 100);
  return std::to_string(hundredths / 100) + "." + (cents.size() < 2 ? "0" : "") + cents;
}

std::vector<std::string> recordValues(const SurveyRow& row) {
  std::vector<std::string> values = {row.uf, std::to_string(row.code), row.name};
  for (const std::int64_t measure : row.measures) values.push_back(hundredthsText(measure));
  return values;
}

// The state's total first, then its municipalities in code order.
std::vector<SurveyRow> stateRows(const State& state, std::span<const int> codes) {
  Random random(kFiguresSeed + static_cast<std::uint64_t>(state.code));
  std::vector<SurveyRow> municipalities;
  for (const Municipality& municipality : state.municipalities)
    municipalities.push_back(inventMunicipalityRow(state.uf, municipality, regionOfState(state.code), codes, random));
  std::vector<SurveyRow> rows = {stateTotalRow(state, municipalities, codes.size())};
  rows.insert(rows.end(), municipalities.begin(), municipalities.end());
  return rows;
}

void writeTables(const std::filesystem::path& directory, const std::vector<State>& states) {
  const std::vector<int> codes = productCodes();
  engine::DbfWriter municipal(directory / "QAV941.DBF", request::survey::tableFields(), kLastUpdate);
  engine::DbfWriter statewide(directory / "QAV942.DBF", request::survey::tableFields(), kLastUpdate);
  for (const State& state : states) {
    const std::vector<SurveyRow> rows = stateRows(state, codes);
    statewide.addRecord(recordValues(rows.front()));
    for (const SurveyRow& row : rows) municipal.addRecord(recordValues(row));
  }
  municipal.finish();
  statewide.finish();
}

}  // namespace

void writeAcreTables(const std::filesystem::path& directory, std::string_view acreTsv) {
  writeTables(directory, {acreFromTable(acreTsv)});
}

void writeCountryTables(const std::filesystem::path& directory, std::string_view acreTsv) {
  writeTables(directory, countryStates(acreTsv));
}

}  // namespace qav94::tools
