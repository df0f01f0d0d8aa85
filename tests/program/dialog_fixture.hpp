#pragma once
// A program at its toolbar with the Acre total chosen, and the user's ways through the
// variables, products and ordering dialogs: each opens from its toolbar button and a script
// runs while it is shown (a script that leaves it open ends by the close box).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "query_fixture.hpp"
#include "request/criterion_lines.hpp"

namespace qav94::program::test {

class DialogTest : public QueryTest {
 protected:
  using Script = std::function<void()>;

  void SetUp() override {
    QueryTest::SetUp();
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

  int tableIndex(std::string_view code) const {
    return program.Fprod.ListBox1.indexOf(productLine(program, code));
  }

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

  // A criterion on a product's measure, as the criteria dialog adopts it (its lists filled directly).
  void adoptCriterion(Variable v, std::string_view code, std::string_view comparison, std::string_view value) {
    std::string valueText(value);
    valueText.resize(15, ' ');
    const std::string variable = measureLine(v, code);
    const std::size_t position = static_cast<std::size_t>(program.FCRITERIO.ListBox1.count());
    program.FCRITERIO.ListBox1.add(request::criterionDisplayLine(position, variable, comparison, valueText));
    program.FCRITERIO.ListBox4.add(request::criterionFragment(position, variable, comparison, valueText));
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
