// Every form as its window looks: caption, size, border icons, and the controls the rest of the
// program reaches by name.

#include "program_fixture.hpp"

namespace qav94::program::test {
namespace {

// Describes one window as data and checks each form of the program against its description. The
// parameterised test looks the form up by name among the application's forms, then compares
// caption, size, border icons and controls; the table of cases at the end supplies one entry per
// window. A last test covers window state, borders and the toolbar panel, which the table has no
// fields for. A control added to or taken from a form has to be changed in its entry too, since
// names and count are both compared.
struct FormCase {
  // Finds the form and also becomes the suffix of the test's name, so it has to be unique and made
  // of letters, digits or underscores, as GoogleTest demands.
  const char* name;
  const char* caption;  // UTF-8
  int width, height;    // outer size, or the client size where clientSize is set
  // Selects which pair of measurements the test reads. Form4, FVARIA and Form1 are given by their
  // client area, the others by their outer size.
  bool clientSize;
  // The one border icon that differs between forms; minimise and maximise are expected to be
  // absent from all of them.
  bool systemMenu;
  std::vector<const char*> controls;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormCase. Without it a failure would print the bytes of the structure instead of the form's
// name.
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

// ProgramTest already brings in ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class FormsTest : public ProgramTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormsTest, CaptionSizeAndControls) {
  const FormCase& c = GetParam();
  // Stays null when no form has the name, and the assertion after the loop then ends the test
  // before the pointer is used.
  const kit::Form* form = nullptr;
  for (const kit::Form* candidate : app.forms()) {
    if (candidate->name() == c.name) form = candidate;
  }
  ASSERT_NE(form, nullptr);
  // The table is written in UTF-8, so the expected caption goes through line() to reach the
  // encoding the forms hold.
  EXPECT_EQ(form->caption(), line(c.caption));
  // For Form4 the 640 by 461 is compared with the client area; for FNIVEL the 643 by 416 is
  // compared with the whole window.
  EXPECT_EQ(c.clientSize ? form->clientWidth() : form->width(), c.width);
  EXPECT_EQ(c.clientSize ? form->clientHeight() : form->height(), c.height);
  EXPECT_EQ(form->borderIcons().systemMenu, c.systemMenu);
  EXPECT_FALSE(form->borderIcons().minimize);
  EXPECT_FALSE(form->borderIcons().maximize);
  // An expectation and not an assertion, so one run reports every missing control by name.
  for (const char* control : c.controls) EXPECT_NE(form->findControl(control), nullptr) << control;
  // The names above prove that nothing is missing; the equal count then proves that the form has
  // no control besides them. Form9 and Form2 have empty lists, so for them this is the check that
  // they hold no controls.
  EXPECT_EQ(form->controls().size(), c.controls.size());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Forms, FormsTest,
    ::testing::Values(
        FormCase{"Form9", " ", 640, 480, false, false, {}},
        FormCase{"Form4", "    ", 640, 461, true, false,
                 {"Image1", "Label1", "Label2", "Image2", "Button1", "Button2"}},
        FormCase{"fundo2", "SAFRALIS DE 1994", 640, 480, false, false,
                 {"Panel1", "SpeedButton1", "SpeedButton6", "SpeedButton7", "SpeedButton11", "SpeedButton8",
                  "SpeedButton9", "SpeedButton5", "SpeedButton4", "SpeedButton12", "SpeedButton2", "SpeedButton3",
                  "Gauge1", "Memo1"}},
        FormCase{"FNIVEL", "NÍVEL GEOGRÁFICO", 643, 416, false, true,
                 {"Label1", "Button1", "Button2", "Button3", "Panel2", "Button10", "Button11", "Panel1", "Button5",
                  "Button8", "Button9", "Image1", "Label3", "Gauge1", "Label2", "ListBox1", "ListBox2", "Button6",
                  "Button7", "BitBtn1", "BitBtn2"}},
        FormCase{"FVARIA", "VARIÁVEIS", 635, 389, true, true,
                 {"Label4", "Label1", "ListBox1", "Button1", "Button2", "Label2", "ListBox2", "Button3", "Button4",
                  "Label3", "ListBox3", "BitBtn1", "BitBtn2", "BitBtn3", "ListBox4", "Image1"}},
        FormCase{"FROTEIRO", "ROTEIRO", 648, 488, false, true,
                 {"Label4", "Label1", "ListBox1", "Label8", "ListBox4", "Label9", "Label10", "Label2", "ListBox2",
                  "Label3", "ListBox3", "Label5", "ListBox5", "Label6", "Edit1", "ListBox6", "ListBox7", "BitBtn1",
                  "BitBtn2"}},
        FormCase{"Form7", "SISTEMA QAV94", 534, 300, false, false,
                 {"Panel1", "Bevel1", "Image1", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label9",
                  "Label7", "Label10", "Label8", "Label11", "BitBtn1"}},
        FormCase{"FCRITERIO", "CRITÉRIOS", 643, 416, false, true,
                 {"Label1",  "Image3",  "Button8", "Button3",  "Button4", "Image2",  "Label7",  "ListBox2",
                  "ListBox5", "MaskEdit1", "Button2", "Label5", "Edit3",   "Label10", "Edit6",   "Label6",
                  "Edit1",   "Label8",  "Edit4",   "Label3",   "Edit2",   "Label2",  "Label9",  "Button11",
                  "Label4",  "ListBox1", "Button5", "Button6", "Edit5",   "ListBox4", "BitBtn1", "BitBtn2",
                  "BitBtn3", "Image1"}},
        FormCase{"FUFLIST", "LISTA DE UF", 643, 416, false, true,
                 {"Label3", "Label1", "Edit1", "ListBox1", "Button1", "Label2", "ListBox2", "Button3", "Button4",
                  "BitBtn1", "BitBtn2", "BitBtn3", "Image1"}},
        FormCase{"Form1", "", 644, 465, true, false, {"Memo1", "Memo2", "Button1", "SpeedButton2", "SpeedButton1"}},
        FormCase{"fmunlist", "Lista de Municípios", 643, 416, false, true,
                 {"Label1", "Edit1", "StringGrid1", "Button1", "Label2", "ListBox1", "Button3", "Button4", "BitBtn1",
                  "BitBtn2", "BitBtn3", "Image1"}},
        FormCase{"Form2", "PROCESSANDO, AGUARDE ...", 333, 27, false, false, {}},
        FormCase{"Fprod", "Produtos", 643, 416, false, true,
                 {"Label4", "Label1", "Edit1", "ListBox1", "Button1", "Label2", "ListBox2", "Button3", "Button4",
                  "Label3", "Label5", "BitBtn1", "BitBtn2", "BitBtn3", "ListBox3", "Image1"}},
        FormCase{"fgrafico", "GRÁFICO", 643, 416, false, true, {"ChartControl1", "BitBtn3", "BitBtn1"}},
        FormCase{"FORDEM", "ORDEM", 643, 416, false, true,
                 {"Label4", "Label1", "ListBox1", "Button1", "Label2", "ListBox2", "Button3", "Button4",
                  "RadioGroup1", "Label5", "Label6", "Label7", "Label8", "Label3", "Label9", "BitBtn1", "BitBtn2",
                  "BitBtn3", "Image1"}},
        FormCase{"FRESULTADO", "RESULTADO", 643, 416, false, true,
                 {"Label4",  "Label5",  "BitBtn5", "BitBtn1", "BitBtn2", "StringGrid1", "Label9", "Label10",
                  "Label8",  "Label11", "Label12", "Label13", "Label14", "BitBtn3", "BitBtn4", "Label2",
                  "Label3",  "Gauge1",  "Panel1",  "Panel2",  "Edit1"}}),
    [](const ::testing::TestParamInfo<FormCase>& test) { return std::string(test.param.name); });
// clang-format on

TEST_F(ProgramTest, TheBackdropAndToolbarAreMaximisedAndTheShellWindowsHaveNoFrameButtons) {
  // The table above still expects 640 by 480 for Form9 and fundo2, so being maximised must not
  // alter the size they report at this point.
  EXPECT_EQ(program.Form9.windowState(), kit::WindowState::Maximized);
  EXPECT_EQ(program.Form9.borderStyle(), kit::BorderStyle::None);
  EXPECT_EQ(program.fundo2.windowState(), kit::WindowState::Maximized);
  EXPECT_EQ(program.Form4.borderStyle(), kit::BorderStyle::None);
  EXPECT_EQ(program.Form1.borderStyle(), kit::BorderStyle::None);
  EXPECT_EQ(program.fundo2.Panel1.align(), kit::Align::Top);
  EXPECT_EQ(program.fundo2.Panel1.height(), 41);
  EXPECT_EQ(program.fundo2.Panel1.dragMode(), kit::DragMode::Automatic);
  // The gauge is among the toolbar's controls in the table, but it has to start out hidden.
  EXPECT_FALSE(program.fundo2.Gauge1.visible());
}

}  // namespace
}  // namespace qav94::program::test
