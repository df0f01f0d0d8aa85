/*
 * Checks a plain edit field and a masked field of fifteen positions, both on one form. Calls that
 * begin with "user" stand for typing, pasting and selecting, and obey the read-only flag; setText
 * and clear stand for the program. Both fields append their new text to one shared list when
 * onChange runs, so a test reads from it which calls really changed something and in what order.
 * The masked field is mostly tested by a table: set a text, select, act, then compare text and
 * typing position.
 */
#include "kit/edit.hpp"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
  // The user's route is held to the same rule: an equal text runs no handler.
  edit.userSetText("fei");
  edit.userType('j');
  edit.clear();
  edit.clear();
  EXPECT_EQ(changes, (std::vector<std::string>{"fei", "feij", ""}));
}

TEST_F(EditTest, UserTypingHonoursReadOnlyAndMaxLengthButTheProgramDoesNot) {
  edit.setMaxLength(3);
  // Longer text from the user is cut to the limit, not refused.
  edit.userSetText("abcdef");
  EXPECT_EQ(edit.text(), "abc");
  edit.userType('d');
  EXPECT_EQ(edit.text(), "abc");
  edit.setText("abcdef");
  EXPECT_EQ(edit.text(), "abcdef");
  edit.userBackspace();  // shortening a text over the limit is no growth
  EXPECT_EQ(edit.text(), "abcde");
  // The text has five characters against a limit of three, so there is still no room for a key.
  edit.userType('x');
  EXPECT_EQ(edit.text(), "abcde");
  // The fourth and last change listed below; the read-only steps after it add none.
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
  // Stops the test here if no message came, because the next lines index the first one.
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

  // Nineteen digits: a whole text keeps the first fifteen, while a paste that does not fit is
  // refused entirely.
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

// One user action on a field holding `before` with the positions [start, start + length)
// selected: what the field holds afterwards and where typing goes on.
struct MaskCase {
  const char* name;
  // Goes in through setText, so it is padded with blanks to fifteen positions before the action.
  std::string before;
  int start, length;
  std::function<void(MaskEdit&)> action;
  // The full fifteen characters, trailing blanks included.
  std::string after;
  int position;
};

TEST_F(EditTest, MaskedDigitsStayAtTheirPositions) {
  // These helpers return an action that runs later, in the loop, so keys and pasted text are
  // captured by value.
  const auto type = [](std::string keys) {
    return [keys](MaskEdit& field) {
      for (char key : keys) field.userType(key);
    };
  };
  const auto paste = [](std::string text) { return [text](MaskEdit& field) { field.userPaste(text); }; };
  const auto backspace = [](MaskEdit& field) { field.userBackspace(); };
  const auto erase = [](MaskEdit& field) { field.userDelete(); };
  // Positions never shift. Typing 8 over positions 1 to 3 of "123456" first blanks them, "1   56",
  // then writes at the start of the selection: "18  56", with typing going on at 2. A paste must
  // fit as a whole: six digits from position 10 would need sixteen.
  const std::vector<MaskCase> cases{
      {"typed from the start", "", 0, 0, type("1000"), "1000           ", 4},
      {"typed after blanks", "", 3, 0, type("7"), "   7           ", 4},
      {"overwrites, never shifts", "123456", 1, 0, type("9"), "193456         ", 2},
      {"letters and signs refused", "12", 2, 0, type("a-.,3"), "123            ", 3},
      {"over a selection", "123456", 1, 3, type("8"), "18  56         ", 2},
      {"full at the last position", "123456789012345", 15, 0, type("6"), "123456789012345", 15},
      {"backspace blanks the one before", "1234", 2, 0, backspace, "1 34           ", 1},
      {"backspace at the start", "1234", 0, 0, backspace, "1234           ", 0},
      {"backspace over a selection", "1234", 1, 2, backspace, "1  4           ", 1},
      {"delete blanks the one at the position", "1234", 1, 0, erase, "1 34           ", 1},
      {"delete at the end", "1234", 15, 0, erase, "1234           ", 15},
      {"delete over a selection", "123456", 0, 6, erase, "               ", 0},
      {"paste overwrites from the position", "9999", 1, 0, paste("12"), "9129           ", 3},
      {"paste over a selection", "123456", 2, 3, paste("7"), "127  6         ", 3},
      {"paste trims white space", "", 0, 0, paste(" 250\r\n"), "250            ", 3},
      {"paste of a sign refused", "12", 2, 0, paste("-5"), "12             ", 2},
      {"paste of a decimal refused", "", 0, 0, paste("1.5"), "               ", 0},
      {"paste of words refused", "", 0, 0, paste("mil"), "               ", 0},
      {"paste that does not fit refused", "", 10, 0, paste("123456"), "               ", 10},
      {"whole text of digits and blanks", "", 0, 0, [](MaskEdit& f) { f.userSetText(" 5 6"); }, " 5 6           ", 4},
      {"whole text with a letter refused", "1", 1, 0, [](MaskEdit& f) { f.userSetText("5x"); }, "1              ", 1},
  };
  for (const MaskCase& test : cases) {
    SCOPED_TRACE(test.name);
    value.setText(test.before);
    // Has to follow setText, which sends typing back to the first position.
    value.userSelect(test.start, test.length);
    test.action(value);
    EXPECT_EQ(value.text(), test.after);
    EXPECT_EQ(value.selStart(), test.position);
    EXPECT_EQ(value.selLength(), 0);
  }
}

TEST_F(EditTest, MaskedFieldIsFifteenPositionsWhateverTheProgramOrTheUserDoes) {
  value.setText("12x4");  // a program text keeps its digits in place
  EXPECT_EQ(value.text(), "12 4           ");
  // Only the digits, with the blank between them dropped, so this no longer tells where each one
  // stood.
  EXPECT_EQ(value.digits(), "124");
  value.setText("12345678901234567890");
  EXPECT_EQ(value.text(), "123456789012345");
  // A program change sends typing back to the first position.
  value.userSelect(9);
  value.clear();
  EXPECT_EQ(value.selStart(), 0);
  value.userType('4');
  EXPECT_EQ(value.text(), "4              ");
  // Selections are clamped to the field.
  value.userSelect(-3, 40);
  EXPECT_EQ(value.selStart(), 0);
  EXPECT_EQ(value.selLength(), 15);
  // 15, just after the last position, is the furthest a selection can start, and nothing is left
  // there to select.
  value.userSelect(20, 2);
  EXPECT_EQ(value.selStart(), 15);
  EXPECT_EQ(value.selLength(), 0);

  value.setReadOnly(true);
  // Selecting still works in a read-only field. At position 0 each of the next three calls would
  // overwrite or blank the 4 if it were let through.
  value.userSelect(0);
  value.userType('9');
  value.userPaste("9");
  value.userDelete();
  EXPECT_EQ(value.text(), "4              ");
  EXPECT_EQ(value.selStart(), 0);
}

}  // namespace
}  // namespace qav94::kit
