#pragma once
// Saving from the result window: a query whose window saves under the names given, a folder
// for the files, and the rules of both files written out here, apart from the program's.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "query_fixture.hpp"
#include "tests/support/table_files.hpp"

namespace qav94::program::test {

class SaveTest : public QueryTest {
 protected:
  qav94::testing::ScratchDirectory out;

  // What the rules give for the result on show, taken before "OK" empties the grid.
  std::string expectedData, expectedLayout;

  // Runs the query from the tables' folder (a save makes the start directory current); inside
  // its window, presses "GRAVAR" once for each answer of the dialog, then "OK".
  void querySaving(const std::vector<std::optional<std::string>>& answers) {
    std::filesystem::current_path(tables.path());
    runQuery([this, answers](kit::Form&) {
      for (const auto& answer : answers) {
        platform.queueSaveFileName(answer);
        program.FRESULTADO.BitBtn4.click();
      }
      expectedData = expectedDataFile();
      expectedLayout = expectedLayoutFile();
      program.FRESULTADO.BitBtn1.click();
    });
  }

  // Presses "GRAVAR", the dialog answering dataFile (a .TXT file) and the user agreeing when
  // asked to replace its files.
  void saveReplacing(const std::filesystem::path& dataFile) {
    std::filesystem::path layoutFile = dataFile;
    layoutFile.replace_extension(".LAY");
    if (std::filesystem::exists(dataFile) || std::filesystem::exists(layoutFile)) platform.queueAnswer(true);
    platform.queueSaveFileName(text::programPathText(dataFile));
    program.FRESULTADO.BitBtn4.click();
  }

  // The data file the rules give for the grid's records: per column its text, blanks after an
  // identification text, zeros before a measure, to the width; a blank after every field.
  std::string expectedDataFile() const {
    std::string bytes;
    for (int row = 2; row < grid().rowCount(); ++row) {
      for (int col = 0; col < grid().colCount(); ++col) {
        const std::string& text = grid().cell(col, row);
        const std::string& name = program.FROTEIRO.ListBox6.item(col);
        const bool identification = name == "UF" || name == "COD_ITEM" || name == "NOME_ITEM";
        const std::size_t width = name == "UF" ? 2 : name == "COD_ITEM" ? 6 : name == "NOME_ITEM" ? 35 : 15;
        const std::string fill(text.size() < width ? width - text.size() : 0, identification ? ' ' : '0');
        bytes += (identification ? text + fill : fill + text) + " ";
      }
      bytes += "\r\n";
    }
    return bytes;
  }

  // The layout file of the columns on show: heading line to 40 characters, blanks to 50, two
  // blanks and the width in two digits.
  std::string expectedLayoutFile() const {
    std::string bytes = line("VARIÁVEL") + std::string(42, ' ') + "TAMANHO\r\n\r\n";
    const kit::ListBox& headings = program.FROTEIRO.ListBox7;
    for (int col = 0; col < headings.count(); ++col) {
      const std::string& heading = headings.item(col);
      const std::string width = heading == "UF"          ? "02"
                                : heading == "COD_ITEM"  ? "06"
                                : heading == "NOME_ITEM" ? "35"
                                                         : "15";
      std::string shown = heading.substr(0, 40);
      shown.resize(50, ' ');
      bytes += shown + "  " + width + "\r\n";
    }
    return bytes + "\r\n\r\n" +
           line("Obs: Os campos no arquivo TXT foram delimitados(separados) por um espaço em branco.\r\n") +
           line("(1) Produtos da lavoura temporária\r\n(2) Produtos da lavoura permanente");
  }

  // The names in a folder, hidden ones included (a left-over temporary file shows here).
  static std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

}  // namespace qav94::program::test
