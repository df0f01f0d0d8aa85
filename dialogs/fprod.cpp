/*
 * Lets the user pick products from the fixed table into a selection, with a search box that moves
 * the highlight. Adding and removing go through picker_, and afterwards the search box is emptied,
 * which, through Edit1's change handler, also drops the table's highlight. Removing products takes
 * their lines out of the ordering dialog too, so the two dialogs stay in agreement. Confirming
 * fills the hidden ListBox3 with the column catalogue; cancelling discards the selection.
 */
#include "dialogs/fprod.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "design/design.hpp"
#include "design/placement.hpp"
#include "dialogs/incremental_search.hpp"
#include "dialogs/product_lines.hpp"
#include "kit/application.hpp"
#include "request/catalogue.hpp"
#include "request/lines.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

using text::ansi;

TFprod::TFprod(Program& program) : kit::Form(program.application(), "Fprod"), program_(program) {
  setUpDialogFrame(*this, "Produtos");
  setBounds(0, 0, 643, 416);

  setUpLabel(Label4, 16, 12, "SELECIONE OS PRODUTOS DESEJADAS: ");
  Label4.setFont({"Times New Roman", 15, true});

  const kit::Font fixedPitch{"Courier New", 11};
  setUpLabel(Label1, 16, 44, "DIGITE O NOME DO PRODUTO");
  Edit1.setBounds(16, 62, 233, 24);
  ListBox1.setBounds(16, 94, 233, 257);
  ListBox1.setFont(fixedPitch);
  ListBox1.setSorted(true);
  ListBox1.setItems(productLines());
  setUpButton(Button1, 257, 200, 33, 33, ">");

  setUpLabel(Label2, 298, 76, "Produtos Selecionados");
  ListBox2.setBounds(298, 94, 233, 257);
  ListBox2.setFont(fixedPitch);
  ListBox2.setSorted(true);
  setUpButton(Button3, 537, 200, 41, 33, ">");
  setUpButton(Button4, 537, 240, 41, 33, ">>");

  setUpLabel(Label3, 16, 360, ansi("(1) - Cultura Temporária"));
  setUpLabel(Label5, 298, 360, ansi("(2) - Cultura Permanente"));

  setUpDialogButtons(BitBtn1, BitBtn2, BitBtn3, kit::Font{"Times New Roman", 11});

  ListBox3.setBounds(298, 300, 233, 50);
  ListBox3.hide();
  setUpLogo(Image1, 537, 290, 89, 61);

  Edit1.onChange = [this] { Edit1Change(); };
  ListBox1.onDblClick = [this] { ListBox1DblClick(); };
  Button1.onClick = [this] { Button1Click(); };
  Button3.onClick = [this] { Button3Click(); };
  Button4.onClick = [this] { Button4Click(); };
  BitBtn1.onClick = [this] { BitBtn1Click(); };
  BitBtn2.onClick = [this] { BitBtn2Click(); };
  BitBtn3.onClick = [this] { BitBtn3Click(); };
}

void TFprod::FormActivate() {
  resetSearch();
  // The highlight is set after resetSearch, since emptying a filled search box runs Edit1Change,
  // which leaves nothing highlighted.
  ListBox1.setItemIndex(0);
  placeAsDialog(*this);
}

// The table is upper case; only a to z are raised, so an accented letter typed in lower case
// matches nothing.
void TFprod::Edit1Change() { searchList(ListBox1, Edit1.text()); }

void TFprod::Button1Click() {
  // After an add made through the search box nothing is highlighted: nothing is added.
  if (!picker_.addHighlighted({.duplicateMessage = ansi("Produto já selecionado")})) return;
  resetSearch();
}

void TFprod::ListBox1DblClick() { Button1Click(); }

void TFprod::Button3Click() {
  const std::optional<std::string> removed = picker_.removeHighlighted(ansi("Selecione o item para exclusão"));
  if (removed) {
    // The product's ordering lines go with it; its criteria stay.
    const std::string code = request::productCode(*removed);
    kit::ListBox& ordering = program_.FORDEM.ListBox2;
    // The index advances only when nothing was deleted, because a deletion moves the next line
    // into the same place: with matches at 0 and 1, deleting 0 puts the second match at 0, where
    // the next pass finds it.
    for (int i = 0; i < ordering.count();) {
      if (request::orderingLineProductCode(ordering.item(i)) == code) {
        ordering.deleteAt(i);
      } else {
        ++i;
      }
    }
  }
  resetSearch();
}

// Besides the selection, this empties the whole ordering list, whatever product or variable a line
// belongs to, puts the direction back to ascending and clears Edit1 of FROTEIRO.
void TFprod::Button4Click() {
  resetSearch();
  ListBox2.clear();
  program_.FORDEM.ListBox2.clear();
  ListBox1.setItemIndex(0);
  program_.FROTEIRO.Edit1.clear();
  program_.FORDEM.RadioGroup1.setItemIndex(0);
}

void TFprod::BitBtn1Click() {
  // The catalogue is built from the whole product table, not from the selection, so it does not
  // depend on what was chosen.
  ListBox3.setItems(request::columnCatalogue(ListBox1.items()));
  Close();
}

void TFprod::BitBtn2Click() {
  program_.FROTEIRO.ListBox4.clear();
  ListBox2.clear();
  Close();
}

void TFprod::BitBtn3Click() { application().helpJump("PRODUTO"); }

void TFprod::resetSearch() {
  Edit1.clear();
  Edit1.setFocus();
}

}  // namespace qav94::program
