#include "kit/edit.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kit/mask_edit.hpp"
#include "kit/scripted_platform.hpp"
#include "test_form.hpp"

namespace qav94::kit {
namespace {

class EditTest : public ::testing::Test {
 protected:
  ScriptedPlatform platform;
  Application app{platform};
  test::Log log;
  test::LoggingForm form{app, "FCRITERIO", log};
  Edit edit{form, "Edit1"};
  MaskEdit value{form, "MaskEdit1"};
  std::vector<std::string> changes;

  void SetUp() override {
    edit.onChange = [this] { changes.push_back(edit.text()); };
    value.onChange = [this] { changes.push_back(value.text()); };
  }
};

TEST_F(EditTest, OnChangeRunsOnlyWhenTheTextReallyChanges) {
  edit.setText("");  // already empty
  edit.setText("fei");
  edit.setText("fei");
  edit.userSetText("fei");
  edit.userType('j');
  edit.clear();
  edit.clear();
  EXPECT_EQ(changes, (std::vector<std::string>{"fei", "feij", ""}));
}

TEST_F(EditTest, UserTypingHonoursReadOnlyAndMaxLengthButTheProgramDoesNot) {
  edit.setMaxLength(3);
  edit.userSetText("abcdef");
  EXPECT_EQ(edit.text(), "abc");
  edit.userType('d');
  EXPECT_EQ(edit.text(), "abc");
  edit.setText("abcdef");
  EXPECT_EQ(edit.text(), "abcdef");
  edit.userBackspace();  // shortening a text over the limit is no growth
  EXPECT_EQ(edit.text(), "abcde");
  edit.userType('x');
  EXPECT_EQ(edit.text(), "abcde");
  edit.setText("abcdef");

  edit.setReadOnly(true);
  edit.userSetText("x");
  edit.userBackspace();
  EXPECT_EQ(edit.text(), "abcdef");
  EXPECT_EQ(changes, (std::vector<std::string>{"abc", "abcdef", "abcde", "abcdef"}));
}

TEST_F(EditTest, AnExceptionInAUserChangeIsReportedAndAProgramChangePassesItOn) {
  edit.onChange = [] { throw std::runtime_error("falhou"); };
  edit.userType('a');
  ASSERT_EQ(platform.messages().size(), 1u);
  EXPECT_EQ(platform.messages()[0].kind, MessageKind::Error);
  EXPECT_EQ(platform.messages()[0].text, "falhou");
  // Inside a handler the exception ends that handler, as any other error would.
  EXPECT_THROW(edit.setText("b"), std::runtime_error);
}

TEST_F(EditTest, FocusAndSelectAllAreRecorded) {
  edit.setText("ACRE");
  edit.setFocus();
  edit.selectAll();
  EXPECT_EQ(form.focusedControl(), &edit);
  EXPECT_TRUE(edit.focused());
  EXPECT_EQ(edit.selStart(), 0);
  EXPECT_EQ(edit.selLength(), 4);
  value.setFocus();
  EXPECT_FALSE(edit.focused());
}

TEST_F(EditTest, MaskedValueIsTheDigitsTypedThenBlanksToFifteen) {
  const std::string blanks(15, ' ');
  EXPECT_EQ(value.text(), blanks);

  for (char key : {'1', 'x', '2', '-', ' ', '3'}) value.userType(key);
  EXPECT_EQ(value.text(), "123" + std::string(12, ' '));
  EXPECT_EQ(value.digits(), "123");
  value.userBackspace();
  EXPECT_EQ(value.text(), "12" + std::string(13, ' '));

  value.userSetText("9876543210987654321");
  EXPECT_EQ(value.text(), "987654321098765");
  value.userType('1');  // all fifteen positions taken
  EXPECT_EQ(value.text(), "987654321098765");

  value.clear();
  EXPECT_EQ(value.text(), blanks);
  value.setText("5");
  EXPECT_EQ(value.text(), "5" + std::string(14, ' '));
  EXPECT_EQ(value.text().size(), 15u);
  // One change event per real change; non-digits and a full field change nothing.
  EXPECT_EQ(changes.size(), 7u);
}

}  // namespace
}  // namespace qav94::kit
