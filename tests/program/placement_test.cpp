// Where the shell's windows place themselves, on screens larger and smaller than the old one.
// Positions are worked out by hand from the window sizes; division truncates toward zero.

#include "program_fixture.hpp"

namespace qav94::program::test {
namespace {

struct Position {
  int left, top;
  friend bool operator==(const Position&, const Position&) = default;
};

struct ScreenCase {
  int width, height;
  Position splash;        // 640 x 461, exactly centred
  Position presentation;  // 644 x 465, exactly centred
  Position notice;        // 333 x 27, 30 pixels below the centre
  Position summary;       // 648 x 488, 30 pixels below the centre
  Position notes;         // the toolbar's notice box, 481 x 97: top (height - 97 - 200) div 2
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

void PrintTo(const Position& p, std::ostream* out) { *out << "(" << p.left << ", " << p.top << ")"; }

class PlacementTest : public ProgramTest, public ::testing::WithParamInterface<ScreenCase> {};

Position of(const kit::Form& form) { return {form.left(), form.top()}; }

TEST_P(PlacementTest, WindowsPlaceThemselvesWhenTheyBecomeActive) {
  const ScreenCase& c = GetParam();
  platform.setScreenSize(c.width, c.height);
  app.run();
  EXPECT_EQ(of(program.Form4), c.splash);
  program.Form4.Button2.click();
  EXPECT_EQ(of(program.Form1), c.presentation);
  program.Form4.Button1.click();
  EXPECT_EQ((Position{program.fundo2.Memo1.left(), program.fundo2.Memo1.top()}), c.notes);
  program.Form2.Show();
  EXPECT_EQ(of(program.Form2), c.notice);
  program.Form2.Close();
  chooseAcreTotal();
  program.fundo2.SpeedButton5.click();
  EXPECT_EQ(of(program.FROTEIRO), c.summary);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlacementTest,
    ::testing::Values(ScreenCase{640, 480, {0, 9}, {-2, 7}, {153, 256}, {-4, 26}, {79, 91}},
                      ScreenCase{1024, 768, {192, 153}, {190, 151}, {345, 400}, {188, 170}, {271, 235}},
                      ScreenCase{600, 400, {-20, -30}, {-22, -32}, {133, 216}, {-24, -14}, {59, 51}},
                      ScreenCase{300, 200, {-170, -130}, {-172, -132}, {-16, 116}, {-174, -114}, {-90, -48}}));

}  // namespace
}  // namespace qav94::program::test
