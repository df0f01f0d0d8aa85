#pragma once
// A program at its toolbar with the Acre total chosen, and the user's ways through the
// variables, products, criteria and ordering dialogs: each opens from its toolbar button and a script
// runs while it is shown (a script that leaves it open ends by the close box).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "geography_fixture.hpp"

namespace qav94::program::test {

class DialogTest : public GeographyTest {
 protected:
  using Script = std::function<void()>;

  // The Acre total put in the geographic lists by hand: these tests are about the other dialogs.
  void SetUp() override {
    GeographyTest::SetUp();
    chooseAcreTotal();
  }

  void openVariables(const Script& script) { open(program.FVARIA, program.fundo2.SpeedButton7, script); }
  void openProducts(const Script& script) { open(program.Fprod, program.fundo2.SpeedButton11, script); }
  void openOrdering(const Script& script) { open(program.FORDEM, program.fundo2.SpeedButton9, script); }

  // Inside the variables dialog: each variable highlighted and added with ">".
  void addVariables(const std::vector<Variable>& variables) {
    for (Variable v : variables) {
      program.FVARIA.ListBox1.userHighlight(v);
      program.FVARIA.Button1.click();
    }
  }

  // Through the dialog, confirmed with "OK".
  void selectVariables(const std::vector<Variable>& variables) {
    openVariables([&] {
      addVariables(variables);
      program.FVARIA.BitBtn1.click();
    });
  }

  // Inside the products dialog: the search text typed key by key (UTF-8 source text).
  void typeSearch(std::string_view utf8) {
    for (char key : line(utf8)) program.Fprod.Edit1.userType(key);
  }

  int tableIndex(std::string_view code) const { return program.Fprod.ListBox1.indexOf(productLine(program, code)); }

  // Inside the products dialog: each product highlighted in the table and added with ">".
  void addProducts(std::initializer_list<std::string_view> codes) {
    for (std::string_view code : codes) {
      program.Fprod.ListBox1.userHighlight(tableIndex(code));
      program.Fprod.Button1.click();
    }
  }

  void selectProducts(std::initializer_list<std::string_view> codes) {
    openProducts([&] {
      addProducts(codes);
      program.Fprod.BitBtn1.click();
    });
  }

  // Inside the ordering dialog: each available line highlighted and added with ">".
  void addOrdering(const std::vector<std::string>& lines) {
    for (const std::string& wanted : lines) {
      const int index = program.FORDEM.ListBox1.indexOf(wanted);
      ASSERT_GE(index, 0) << text::toUtf8(wanted);
      program.FORDEM.ListBox1.userHighlight(index);
      program.FORDEM.Button1.click();
    }
  }

  // A criterion on a product's measure adopted through the criteria dialog's three stages, then
  // "OK": the variable, the comparison and the digits of the value.
  void adoptCriterion(Variable v, std::string_view code, const std::string& comparison, std::string_view digits) {
    platform.onModal("FCRITERIO", [&](kit::Form&) {
      TFCRITERIO& d = program.FCRITERIO;
      ::qav94::program::test::adoptCriterion(d, d.ListBox2.indexOf(measureLine(v, code)),
                                             d.ListBox5.indexOf(comparison), digits);
      d.BitBtn1.click();
    });
    program.fundo2.SpeedButton8.click();
  }

  // The ORDER BY names of a list's lines.
  static std::vector<std::string> orderByNames(const kit::ListBox& list) {
    std::vector<std::string> names;
    for (const std::string& item : list.items()) names.push_back(request::orderByName(item));
    return names;
  }

  std::string helpEvent(std::string_view context) const {
    return "help " + startDirectory() + "\\QAV.HLP " + std::string(context);
  }

 private:
  void open(kit::Form& dialog, kit::SpeedButton& button, const Script& script) {
    platform.onModal(dialog.name(), [script](kit::Form&) { script(); });
    button.click();
  }
};

}  // namespace qav94::program::test
