#pragma once
// A program at its toolbar over scratch survey tables, with the geographic level dialog opened
// from the toolbar and driven through the user's entry points inside its modal loop.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "query_fixture.hpp"

namespace qav94::program::test {

class GeographyTest : public QueryTest {
 protected:
  TFNIVEL& level = program.FNIVEL;
  TFUFLIST& states = program.FUFLIST;
  Tfmunlist& municipalities = program.fmunlist;

  // Opens FNIVEL from the toolbar and runs steps inside its modal loop; a dialog the steps leave
  // open is closed by its close box.
  void inLevelDialog(const std::function<void()>& steps) {
    platform.onModal("FNIVEL", [steps](kit::Form&) { steps(); });
    program.fundo2.SpeedButton6.click();
  }

  // count pairs put in the geographic lists by hand, to bring them near their limit.
  void fillLevel(int count) {
    for (int i = 0; i < count; ++i) {
      level.ListBox2.add(request::municipalityItem("LUGAR " + std::to_string(i), "ZZ"));
      level.ListBox1.add(request::municipalityCondition(std::to_string(990001 + i)));
    }
  }

  static void type(kit::Edit& edit, std::string_view utf8) {
    for (char c : line(utf8)) edit.userType(c);
  }

  // The state list opened through "UF >" and "Determinada UF " (mode 0) or through
  // "MUNICÍPIO >" and "Todos os Municípios de uma UF(s)" (mode 1).
  void openStateList(int mode) {
    if (mode == 0) {
      level.Button2.click();
      level.Button10.click();
    } else {
      level.Button3.click();
      level.Button8.click();
    }
  }

  // ACRE picked in the state list (by a click) and confirmed.
  void chooseAcreState(int mode) {
    openStateList(mode);
    states.ListBox1.userHighlight(0);
    states.Button1.click();
    states.BitBtn1.click();
  }

  // "MUNICÍPIO >", "Determinado Município": the grid loads and the municipality list shows.
  void openMunicipalityList() {
    level.Button3.click();
    level.Button5.click();
  }

  // Types the beginning of a name and adds the row the search lands on.
  void addMunicipality(std::string_view prefix) {
    type(municipalities.Edit1, prefix);
    municipalities.Button1.click();
  }

  std::vector<std::string> gridRows() const {
    const kit::StringGrid& grid = municipalities.StringGrid1;
    std::vector<std::string> rows;
    for (int r = 0; r < grid.rowCount(); ++r) rows.push_back(grid.cell(0, r));
    return rows;
  }

  // A municipal table of the given rows, as QAV941.DBF of the scratch folder.
  void writeMunicipalTable(const std::vector<qav94::testing::SurveyRow>& rows) {
    qav94::testing::writeSurveyTable(tables / "QAV941.DBF", rows);
  }

  bool hourglassAnywhere() const {
    for (const kit::Form* form : app.forms()) {
      if (form->cursor() == kit::Cursor::HourGlass) return true;
      for (const kit::Control* control : form->controls()) {
        if (control->cursor() == kit::Cursor::HourGlass) return true;
      }
    }
    return false;
  }
};

}  // namespace qav94::program::test
