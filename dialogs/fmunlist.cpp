/*
 * Turns municipality names picked from StringGrid1 into item lines and query conditions in the two
 * parallel lists of program_.FNIVEL. Typing in Edit1 moves the grid's current row, and picker_
 * copies that row to ListBox1 if chosenBefore and the item limit allow it. Nothing reaches FNIVEL
 * until OK, which opens Table1, looks the selected rows up again and appends the records found.
 * The limit kMaxGeographicItems is shared with FNIVEL, so its items and the rows selected here are
 * counted together.
 */
#include "dialogs/fmunlist.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "design/design.hpp"
#include "design/placement.hpp"
#include "dialogs/incremental_search.hpp"
#include "dialogs/municipal_table.hpp"
#include "dialogs/state_names.hpp"
#include "kit/application.hpp"
#include "request/geographic_lines.hpp"
#include "request/lines.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using request::columns;
using request::kMaxGeographicItems;
using text::ansi;

Tfmunlist::Tfmunlist(Program& program) : kit::Form(program.application(), "fmunlist"), program_(program) {
  setUpDialogFrame(*this, ansi("Lista de Municípios"));
  setBounds(0, 0, 643, 416);
  setFont({"Times New Roman", 13});

  setUpLabel(Label1, 16, 12, ansi("DIGITE O NOME DO MUNICÍPIO"));
  Edit1.setBounds(16, 30, 225, 24);

  StringGrid1.setBounds(16, 64, 225, 313);
  StringGrid1.setFixedRows(0);
  StringGrid1.setFixedCols(0);
  StringGrid1.setColCount(1);
  StringGrid1.setRowCount(4923);  // replaced by the loader before the window first shows
  StringGrid1.setDefaultColWidth(202);
  StringGrid1.setDefaultRowHeight(14);
  StringGrid1.setScrollBars(kit::ScrollBars::Vertical);
  StringGrid1.setOptions({.rangeSelect = true, .horizontalLines = false, .verticalLines = true});

  const kit::Font systemBold{"System", 13, true};
  setUpButton(Button1, 249, 200, 33, 33, ">");
  setUpLabel(Label2, 290, 46, ansi("Municípios Selecionados"));
  Label2.setFont(systemBold);
  ListBox1.setBounds(290, 64, 239, 313);
  // Sorted, so OK appends to FNIVEL in the order of this list and not in the order of picking.
  ListBox1.setSorted(true);
  setUpButton(Button3, 537, 200, 41, 33, ">");
  setUpButton(Button4, 537, 240, 41, 33, ">>");
  for (kit::Button* arrow : {&Button1, &Button3, &Button4}) arrow->setFont(systemBold);

  setUpDialogButtons(BitBtn1, BitBtn2, BitBtn3);
  setUpLogo(Image1, 537, 300, 89, 77);

  Edit1.onChange = [this] { Edit1Change(); };
  Button1.onClick = [this] { Button1Click(); };
  StringGrid1.onDblClick = [this] { Button1Click(); };
  Button3.onClick = [this] { Button3Click(); };
  Button4.onClick = [this] { Button4Click(); };
  BitBtn1.onClick = [this] { BitBtn1Click(); };
  BitBtn2.onClick = [this] { BitBtn2Click(); };
  BitBtn3.onClick = [this] { BitBtn3Click(); };
}

// Each activation starts with an empty selection: rows picked before and not confirmed with OK are
// dropped. Items already handed to FNIVEL are not touched.
void Tfmunlist::FormActivate() {
  Edit1.setFocus();
  ListBox1.clear();
  ListBox1.setItemIndex(0);
  Edit1.clear();
  placeAsDialog(*this);
}

void Tfmunlist::clearSearch() {
  Edit1.clear();
  Edit1.setFocus();
}

// Scans from the top and stops at the first match, which becomes both the current row, the one
// Button1Click adds, and the top visible row. Without a match the grid stays where it was.
void Tfmunlist::Edit1Change() {
  const std::string& typed = Edit1.text();
  for (int row = 0; row < StringGrid1.rowCount(); ++row) {
    if (!searchMatches(StringGrid1.cell(0, row), typed)) continue;
    StringGrid1.setCurrentCell(0, row);
    StringGrid1.setTopRow(row);
    return;
  }
}

// Compares fixed columns of the item lines, so a change to their layout must be made here too. The
// row's 38 columns reappear in a single-municipality item from column 11 on. An item for a whole
// state has "UF" at column 24 and the state's name in the 20 columns from 27. If the row's
// abbreviation gives no state name, the second comparison is skipped.
bool Tfmunlist::chosenBefore(const std::string& candidate) const {
  const std::string_view shown = columns(candidate, 1, 38);
  const std::optional<std::string_view> state = stateName(rowAbbreviation(shown));
  for (const std::string& item : program_.FNIVEL.ListBox2.items()) {
    // A single-municipality item of this row, or the all-municipalities item of its state.
    if (columns(item, 11, 38) == shown) return true;
    if (columns(item, 24, 2) == "UF" && state && columns(item, 27, 20) == *state) return true;
  }
  return false;
}

void Tfmunlist::Button1Click() {
  // Taken once, because adding a row here changes ListBox1 and leaves FNIVEL's list alone until
  // OK.
  const int items = program_.FNIVEL.ListBox2.count();
  const AddRules rules{
      .duplicateMessage = ansi("Município já selecionado"),
      .before =
          [this](const std::string& candidate) {
            if (!chosenBefore(candidate)) return true;
            application().messageBox(ansi("Município já selecionado em recuperação anterior"));
            return false;
          },
      .after =
          [this, items](const std::string&) {
            // The candidate is not in ListBox1 yet, hence the + 1: with 3 items in FNIVEL and 2
            // rows here, the next row is tested as 6 against the limit.
            if (items + ListBox1.count() + 1 <= kMaxGeographicItems) return true;
            application().messageBox(ansi("Para escolher uma nova seleção. Apague uma já realizada"));
            BringToFront();
            return false;
          },
  };
  // A grid without municipalities has one empty row: nothing is added.
  if (!picker_.addHighlighted(rules)) return;
  clearSearch();
  // The new row is now counted by ListBox1, so there is no + 1: equality means that it took the
  // last free place.
  if (items + ListBox1.count() == kMaxGeographicItems) {
    application().messageBox(ansi("Esta foi a última seleção possivel"));
  }
}

void Tfmunlist::Button3Click() {
  if (picker_.removeHighlighted(ansi("Selecione o item para exclusão"))) {
    ListBox1.setItemIndex(ListBox1.itemIndex() - 1);
  }
  clearSearch();
}

void Tfmunlist::Button4Click() {
  ListBox1.clear();
  clearSearch();
}

// The cursor is also changed on the toolbar fundo2, which is outside this dialog, so each way out
// of BitBtn1Click has to set it back to the default.
void Tfmunlist::setLookupCursors(kit::Cursor cursor) {
  BitBtn1.setCursor(cursor);
  setCursor(cursor);
  program_.fundo2.setCursor(cursor);
  program_.fundo2.Panel1.setCursor(cursor);
  StringGrid1.setCursor(cursor);
  ListBox1.setCursor(cursor);
}

// Needs Table1 open. The records are collected in one pass and added in a second one that no
// longer reads the table.
void Tfmunlist::appendSelectedMunicipalities() {
  // Gathered first, so an engine error on the way leaves the geographic lists as they were.
  std::vector<std::pair<std::string, std::string>> found;
  for (const std::string& row : ListBox1.items()) {
    const std::string_view name = rowName(row);
    const std::string_view abbreviation = rowAbbreviation(row);
    // A name the table doesn't have is reported and skipped, and the remaining rows are still
    // looked up.
    if (!Table1.findKey(name)) {
      application().messageBox("Dados inconsistentes, entre em contato com o ZEMA");
      continue;
    }
    // Records of one name follow each other; only the row's own state counts, never a total.
    while (!Table1.eof() && Table1.fieldText(kNameField) == name) {
      const std::string code = Table1.fieldText(kCodeField);
      // A name found in two states gives records for both, and the row's abbreviation keeps those
      // of its own state.
      if (Table1.fieldText(kUfField) == abbreviation && !isTotalCode(code)) {
        found.emplace_back(request::municipalityItem(name, abbreviation), request::municipalityCondition(code));
      }
      // Advances past rejected records too; otherwise the loop would stay on the first one.
      Table1.next();
    }
  }
  TFNIVEL& level = program_.FNIVEL;
  for (auto& [item, condition] : found) {
    // Item and condition are added in the same step, so they share an index. TFNIVEL::Button6Click
    // relies on this when it deletes by position from both lists.
    level.ListBox2.add(std::move(item));
    level.ListBox1.add(std::move(condition));
  }
}

void Tfmunlist::BitBtn1Click() {
  setLookupCursors(kit::Cursor::HourGlass);
  if (ListBox1.count() == 0 || program_.FNIVEL.ListBox2.count() + ListBox1.count() > kMaxGeographicItems) {
    setLookupCursors(kit::Cursor::Default);
    if (ListBox1.count() == 0) application().messageBox(ansi("Selecione um município"));
    return;
  }
  try {
    openMunicipalTable(Table1);
    appendSelectedMunicipalities();
  } catch (...) {
    // An error while opening or reading must not leave the hourglass on or the table open. It is
    // then passed on, and since Close is not reached the selection stays in ListBox1.
    setLookupCursors(kit::Cursor::Default);
    Table1.close();
    throw;
  }
  setLookupCursors(kit::Cursor::Default);
  Table1.close();
  Close();
}

// Drops the selection and returns to FNIVEL, whose lists are unchanged because nothing is written
// there before OK.
void Tfmunlist::BitBtn2Click() {
  ListBox1.clear();
  program_.FNIVEL.BringToFront();
}

void Tfmunlist::BitBtn3Click() { application().helpJump("MUNICIPIO"); }

}  // namespace qav94::program
