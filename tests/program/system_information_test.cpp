// The system-information window: the platform's figures in the window's formats.

#include "program_fixture.hpp"

namespace qav94::program::test {
namespace {

// Each case pairs the figures given to the platform with the six label texts they must produce.
// The cases below fill it by position, so the order of the members is part of the table.
struct FiguresCase {
  const char* name;
  kit::SystemFigures figures;
  const char* system;
  const char* library;
  const char* mode;
  const char* coprocessor;
  const char* memory;
  const char* resources;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const FiguresCase& c, std::ostream* out) { *out << c.name; }

class SystemInformationTest : public ProgramTest, public ::testing::WithParamInterface<FiguresCase> {
 protected:
  // The figures and the modal script must both be in place before the click, because the window
  // opens and closes within it. The script presses the window's own button, so control comes back
  // here and the captions can be read afterwards.
  void showFigures(const kit::SystemFigures& figures) {
    platform.setSystemFigures(figures);
    platform.onModal("Form7", [this](kit::Form&) { program.Form7.BitBtn1.click(); });
    program.fundo2.SpeedButton2.click();
  }
};

TEST_P(SystemInformationTest, FillsTheLabelsFromThePlatformFigures) {
  const FiguresCase& c = GetParam();
  startAtToolbar();
  showFigures(c.figures);
  const TForm7& info = program.Form7;
  EXPECT_EQ(info.Label3.caption(), c.system);
  EXPECT_EQ(info.Label4.caption(), c.library);
  EXPECT_EQ(info.Label5.caption(), c.mode);
  EXPECT_EQ(info.Label9.caption(), c.coprocessor);
  EXPECT_EQ(info.Label10.caption(), c.memory);
  EXPECT_EQ(info.Label11.caption(), c.resources);
  // The exact list also shows that the button closed the window. If it had not, "autoclose Form7"
  // would stand between the two entries, as in the last test.
  EXPECT_EQ(events(), (std::vector<std::string>{"modal Form7", "hide Form7"}));
}

// The 64-bit type keeps the products below in 64 bits. The first case adds 1023 bytes to 15234 *
// KB and still expects 15234KB, so a part of a kilobyte is dropped, not rounded. The last case,
// 17179869184 bytes, is past the 32-bit range and gives 17179869184 / 1024 = 16777216KB.
constexpr std::uint64_t KB = 1024;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Figures, SystemInformationTest,
    ::testing::Values(FiguresCase{"EnhancedWithCoprocessor",
                                  {"Linux", "6.1.0", "glibc", "2.36", true, true, 15234 * KB + 1023, 72},
                                  "Linux 6.1.0",
                                  "glibc 2.36",
                                  "486 Enhanced Mode",
                                  "Presente",
                                  "15234KB Livres",
                                  "72% Livre"},
                      FiguresCase{"StandardModeWithoutCoprocessor",
                                  {"Linux", "4.19", "glibc", "2.28", false, false, 640 * KB, 35},
                                  "Linux 4.19",
                                  "glibc 2.28",
                                  "Modo Standard",
                                  "Ausente",
                                  "640KB Livres",
                                  "35% Livre"},
                      FiguresCase{"UnknownVersionsShowTheNameAlone",
                                  {"Linux", "", "glibc", "", true, false, 0, 0},
                                  "Linux",
                                  "glibc",
                                  "486 Enhanced Mode",
                                  "Ausente",
                                  "0KB Livres",
                                  "0% Livre"},
                      FiguresCase{"LongNumbersAreWrittenWhole",
                                  {"Linux", "5.15.133.1", "glibc", "2.36", true, true, 17179869184ULL, 100},
                                  "Linux 5.15.133.1",
                                  "glibc 2.36",
                                  "486 Enhanced Mode",
                                  "Presente",
                                  "16777216KB Livres",
                                  "100% Livre"}),
    [](const ::testing::TestParamInfo<FiguresCase>& test) { return std::string(test.param.name); });
// clang-format on

TEST_F(SystemInformationTest, TheModeAndCoprocessorLabelsAreNeverTurnedBack) {
  // Both flags go from false to true between the two showings, yet Label5 and Label9 must keep the
  // texts of the first. Label3 and Label10 do change, which proves that the second showing filled
  // the window again.
  startAtToolbar();
  showFigures({"Linux", "6.1.0", "glibc", "2.36", false, false, 1024 * KB, 50});
  showFigures({"Linux", "6.1.1", "glibc", "2.36", true, true, 2048 * KB, 60});
  EXPECT_EQ(program.Form7.Label3.caption(), "Linux 6.1.1");
  EXPECT_EQ(program.Form7.Label5.caption(), "Modo Standard");
  EXPECT_EQ(program.Form7.Label9.caption(), "Ausente");
  EXPECT_EQ(program.Form7.Label10.caption(), "2048KB Livres");
}

TEST_F(SystemInformationTest, TheWindowIsCentredAndWaitsForOk) {
  platform.setScreenSize(1024, 768);
  startAtToolbar();
  // Replaces the script of showFigures, which would press the button and hide the automatic close
  // from the event list.
  platform.onModal("Form7", [](kit::Form&) {});  // the user does nothing
  program.fundo2.SpeedButton2.click();
  // With this screen size the window must stand at left 245 and top 234.
  EXPECT_EQ(program.Form7.left(), (1024 - 534) / 2);
  EXPECT_EQ(program.Form7.top(), (768 - 300) / 2);
  // Left open by the script, so the platform had to close it.
  EXPECT_EQ(events(), (std::vector<std::string>{"modal Form7", "autoclose Form7", "hide Form7"}));
}

}  // namespace
}  // namespace qav94::program::test
