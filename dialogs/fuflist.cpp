/*
 * Collects states in a selection list and, on OK, turns them into items and matching conditions of
 * the geographic level dialog, FNIVEL. ModoUF decides the kind: 0 gives state totals, other values
 * give all municipalities of a state. FNIVEL's ListBox2 (items) and ListBox1 (conditions) run in
 * parallel, so an index means the same choice in both and they must grow and shrink together. The
 * limit kMaxGeographicItems covers the choices already there plus the states selected here, and is
 * tested at each addition and again on OK.
 */
#include "dialogs/fuflist.hpp"

#include <string>

#include "design/design.hpp"
#include "design/placement.hpp"
#include "dialogs/incremental_search.hpp"
#include "kit/application.hpp"
#include "request/geographic_lines.hpp"
#include "request/lines.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using request::columns;
using request::kMaxGeographicItems;
using text::ansi;

namespace {

// Stands in for an item about to be deleted from both geographic lists.
constexpr std::string_view kMarked = "*";

}  // namespace

TFUFLIST::TFUFLIST(Program& program) : kit::Form(program.application(), "FUFLIST"), program_(program) {
  setUpDialogFrame(*this, "LISTA DE UF");
  setBounds(0, 0, 643, 416);

  Label3.setBounds(16, 12, 513, 20);
  Label3.setAutoSize(false);
  Label3.setFont({"Times New Roman", 15, true});

  setUpLabel(Label1, 16, 52, "DIGITE O NOME DA UF");
  Edit1.setBounds(16, 70, 249, 24);

  const kit::Font fixedPitch{"Courier New", 11};
  ListBox1.setBounds(16, 104, 249, 273);
  ListBox1.setFont(fixedPitch);
  // Name in columns 1-37, code in 38-43, a number nothing reads in 45-47.
  ListBox1.setItems({"ACRE                                 120000 012"});
  setUpButton(Button1, 272, 200, 33, 33, ">");

  setUpLabel(Label2, 312, 86, "UF'S Selecionadas");
  ListBox2.setBounds(312, 104, 217, 273);
  ListBox2.setFont(fixedPitch);
  ListBox2.setSorted(true);
  setUpButton(Button3, 537, 200, 41, 33, ">");
  setUpButton(Button4, 537, 240, 41, 33, ">>");

  setUpDialogButtons(BitBtn1, BitBtn2, BitBtn3);
  setUpLogo(Image1, 537, 300, 89, 77);

  Edit1.onChange = [this] { Edit1Change(); };
  Button1.onClick = [this] { Button1Click(); };
  ListBox1.onDblClick = [this] { Button1Click(); };
  Button3.onClick = [this] { Button3Click(); };
  Button4.onClick = [this] { Button4Click(); };
  BitBtn1.onClick = [this] { BitBtn1Click(); };
  BitBtn2.onClick = [this] { BitBtn2Click(); };
  BitBtn3.onClick = [this] { BitBtn3Click(); };
}

void TFUFLIST::FormActivate() {
  Edit1.setFocus();
  ListBox1.setItemIndex(0);
  ListBox2.clear();
  placeAsDialog(*this);
  // Once set, the heading stays for the state-total choices too.
  if (program_.ModoUF != 0) Label3.setCaption(ansi("SELECIONE A(S) UF(S), PARA POSTERIOR ESCOLHA DE MUNICÍPIOS"));
}

void TFUFLIST::clearSearch() {
  Edit1.clear();
  Edit1.setFocus();
}

void TFUFLIST::Edit1Change() { searchList(ListBox1, Edit1.text()); }

void TFUFLIST::Button1Click() {
  const int items = program_.FNIVEL.ListBox2.count();
  // The state's text is compared over 30 columns from this one, so 13 to 42 of a state-total item
  // or 27 to 56 of an all-municipalities item, against columns 1 to 30 of the state line.
  const std::size_t stateColumn = program_.ModoUF == 0 ? 13 : 27;
  const AddRules rules{
      .duplicateMessage = ansi("UF já selecionada"),
      // A state counts as chosen in the same mode only: the item's state line starts at 13 or 27.
      .before =
          [this, stateColumn](const std::string& state) {
            for (const std::string& item : program_.FNIVEL.ListBox2.items()) {
              if (columns(item, stateColumn, 30) != columns(state, 1, 30)) continue;
              application().messageBox(ansi("UF já selecionada em recuperação anterior"));
              return false;
            }
            return true;
          },
      .after =
          [this, items](const std::string&) {
            // The + 1 is the state about to go in. With three places left and two states selected,
            // the sum just reaches the limit and the third is let in; a fourth would exceed it and
            // is refused.
            if (items + ListBox2.count() + 1 > kMaxGeographicItems) {
              application().messageBox(ansi("Para escolher uma nova seleção. Apague uma já realizada"));
              Show();
              return false;
            }
            // The count of additions is the highlight the list gets just before each addition.
            ListBox2.setItemIndex(program_.ContaUF);
            return true;
          },
  };
  // Nothing highlighted (the search field was emptied by the last addition): nothing is added.
  if (!picker_.addHighlighted(rules)) return;
  program_.ContaUF += 1;
  clearSearch();
  // The count includes the new state by now, so there is no + 1 here, while items still holds the
  // number FNIVEL had before.
  if (items + ListBox2.count() == kMaxGeographicItems)
    application().messageBox(ansi("Esta foi a última seleção possível"));
}

void TFUFLIST::Button3Click() {
  if (!picker_.removeHighlighted(ansi("Selecione o item para exclusão"))) return;
  ListBox2.setItemIndex(ListBox2.itemIndex() - 1);
  program_.ContaUF = static_cast<std::int16_t>(ListBox2.itemIndex());
  clearSearch();
}

void TFUFLIST::Button4Click() {
  ListBox2.clear();
  program_.ContaUF = 0;
  clearSearch();
}

// A state FNIVEL already has is reported and skipped, while the others still go in. Item and
// condition are added as a pair to keep the two lists parallel.
void TFUFLIST::addStateTotals() {
  TFNIVEL& level = program_.FNIVEL;
  for (const std::string& state : ListBox2.items()) {
    bool duplicate = false;
    for (const std::string& item : level.ListBox2.items()) {
      if (columns(item, 13, 30) != columns(state, 1, 30)) continue;
      application().messageBox(ansi("UF já selecionada em recuperação anterior ") + std::string(columns(state, 1, 20)));
      duplicate = true;
    }
    if (duplicate) continue;
    level.ListBox2.add(request::stateTotalItem(state));
    level.ListBox1.add(request::stateTotalCondition(state));
  }
}

// Works in two passes: the first adds the states and only marks the single municipalities they
// make redundant, the second deletes the marked entries. The marking comes before the duplicate
// test takes effect, so it is done for a state that is already there as well.
void TFUFLIST::addAllMunicipalities() {
  TFNIVEL& level = program_.FNIVEL;
  for (const std::string& state : ListBox2.items()) {
    bool duplicate = false;
    for (const std::string& item : level.ListBox2.items()) {
      if (columns(item, 27, 20) != columns(state, 1, 20)) continue;
      application().messageBox(ansi("UF já selecionada em recuperação anterior  ") +
                               std::string(columns(state, 1, 20)));
      duplicate = true;
    }
    // The state's single municipalities, which the range covers, are marked for deletion.
    const std::string code = request::stateCode(state);
    const std::string limit = request::municipalityCodeLimit(state);
    for (int j = 0; j < level.ListBox1.count(); ++j) {
      const std::string_view conditionCode = columns(level.ListBox1.item(j), 10, 6);
      // Both bounds are strict: a condition that carries the state's own code is left alone, and
      // so is one that has the limit itself. The codes are compared as text, which follows their
      // numeric order as long as they have the same number of digits.
      if (code < conditionCode && conditionCode < limit) {
        // Replacing the item in place keeps every index valid during the scan. Deleting it here
        // would move the next entry to j, and ++j would then skip it.
        level.ListBox2.deleteAt(j);
        level.ListBox2.insert(j, std::string(kMarked));
      }
    }
    if (duplicate) continue;
    level.ListBox2.add(request::allMunicipalitiesItem(state));
    level.ListBox1.add(request::allMunicipalitiesCondition(state));
  }
  // Each deletion shifts the later entries, so the mark is searched for again every time: with
  // marks at 2 and 3, the second is at 2 once the first is gone. The same index goes from both
  // lists, or conditions would end up beside the wrong items.
  for (int marked = level.ListBox2.indexOf(std::string(kMarked)); marked >= 0;
       marked = level.ListBox2.indexOf(std::string(kMarked))) {
    level.ListBox2.deleteAt(marked);
    level.ListBox1.deleteAt(marked);
  }
}

void TFUFLIST::BitBtn1Click() {
  const int conditions = program_.FNIVEL.ListBox1.count();
  // Every selected state counts as one new entry, before duplicates are skipped or covered
  // municipalities are deleted, so a selection can be refused that would have fitted after those
  // steps.
  const bool fits = conditions + ListBox2.count() <= kMaxGeographicItems;
  if (ListBox2.count() == 0) {
    application().messageBox(ansi("Selecione uma Unidade da Federação"));
    return;
  }
  if (program_.ModoUF == 0) {
    if (!fits) {
      application().messageBox(ansi("Para escolher uma nova seleção. Apague uma já realizada"));
      Show();
      return;
    }
    addStateTotals();
  } else {
    if (!fits) {
      application().messageBox(
          ansi("Estourou o limite de seleções dos grupos de items geográficos. Voce ainda pode selecionar") +
          std::to_string(kMaxGeographicItems - conditions));
      // In this mode the refused selection is emptied and the user starts again; for state totals
      // it is kept, so that states can be removed from it.
      ListBox2.clear();
      Show();
      return;
    }
    addAllMunicipalities();
  }
  Close();
}

// FNIVEL receives nothing before OK, so there is nothing to undo here, and the selection is
// emptied at the next activation.
void TFUFLIST::BitBtn2Click() { Close(); }

void TFUFLIST::BitBtn3Click() { application().helpJump("UNIDADE"); }

}  // namespace qav94::program
