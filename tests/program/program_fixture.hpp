#pragma once
// A fresh program on the scripted platform, started in the folder of the help file, and the
// few ways the tests fill a request by hand (the dialogs that would do it come later).

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "kit/application.hpp"
#include "kit/scripted_platform.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

namespace qav94::program::test {

inline std::string startDirectory() { return text::programPathText(QAV94_DATA_DIR); }

inline std::string line(std::string_view utf8) { return text::ansi(utf8); }

// Line of the product table whose code is code.
inline std::string productLine(const Program& program, std::string_view code) {
  for (const std::string& product : program.Fprod.ListBox1.items()) {
    if (product.substr(54, 3) == code) return product;
  }
  ADD_FAILURE() << "no product " << code;
  return {};
}

// A criterion through the criteria dialog's three stages as a user builds it: the variable at
// `variable` of the picker, the operator at `comparison`, the digits typed; then "Confirma".
inline void adoptCriterion(TFCRITERIO& d, int variable, int comparison, std::string_view digits) {
  d.ListBox2.userHighlight(variable);
  d.Button2.click();
  d.Button3.click();
  d.ListBox5.userHighlight(comparison);
  d.Button2.click();
  d.Button4.click();
  for (char key : digits) d.MaskEdit1.userType(key);
  d.Button2.click();
  d.Button11.click();
}

class ProgramTest : public ::testing::Test {
 protected:
  kit::ScriptedPlatform platform;
  kit::Application app{platform};
  Program program{app, startDirectory()};

  // The state of a user at the toolbar: main form, splash, "EXECUTA"; nothing recorded yet.
  void startAtToolbar() {
    app.run();
    program.Form4.Button1.click();
    platform.clearRecords();
  }

  // The Acre state total, as the state list adds it.
  void chooseAcreTotal() {
    program.FNIVEL.ListBox2.add("TOTAL DA UF ACRE                                 120000 012");
    program.FNIVEL.ListBox1.add("COD_ITEM=120000");
  }

  void chooseProducts(std::initializer_list<std::string_view> codes) {
    for (std::string_view code : codes) program.Fprod.ListBox2.add(productLine(program, code));
  }

  std::vector<std::string> events() const { return platform.events(); }
  std::vector<std::string> messages() const { return platform.messageTexts(); }
};

}  // namespace qav94::program::test
