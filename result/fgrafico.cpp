/*
 * Sets up the chart window: a chart with a fixed design, an OK button that closes the window and a
 * help button. The constructor does the layout once and gives the chart its look, not its data.
 * Each activation then moves the focus and places the window again.
 */
#include "result/fgrafico.hpp"

#include "design/design.hpp"
#include "design/placement.hpp"
#include "shell/program.hpp"
#include "shell/publisher.hpp"
#include "text/encoding.hpp"

namespace qav94::program {

namespace {

// The chart's stored design: its published properties, series colours and titles.
kit::ChartSettings chartDesign() {
  // Properties not assigned below keep the defaults of ChartSettings.
  kit::ChartSettings design;
  design.pType = 17666;
  design.Style = 2147480063;
  design.LeftGap = 30;
  design.RightGap = 50;
  design.TopGap = 40;
  design.BottomGap = 63;
  design.Decimals = 0;
  design.PointType = 2;
  design.RigClkDlg = 2;
  design.WallWidth = 8;
  design.LineWidth = 1;
  design.LineColor = kit::Color::black;
  design.LineBkColor = kit::Color::black;
  design.RGBBarHorz = kit::Color::aqua;
  design.RGBBk = kit::Color::silver;
  design.RGB2DBk = kit::Color::silver;
  design.RGB3DBk = kit::Color::white;
  design.CustTool = 436150263;
  design.VertGridGap = 1;
  design.palette = {{0, 0, 255},   {255, 0, 0}, {0, 128, 0}, {255, 255, 0}, {255, 0, 255},
                    {0, 255, 255}, {128, 0, 0}, {0, 0, 128}, {128, 128, 0}, {128, 0, 128}};
  design.title = publisherName();
  design.subtitle = "SAFRALIS 1994";
  return design;
}

}  // namespace

Tfgrafico::Tfgrafico(Program& program) : kit::Form(program.application(), "fgrafico") {
  setUpDialogFrame(*this, text::ansi("GRÁFICO"));
  setBounds(0, 0, 643, 416);
  setFont({"System", 13, true});

  ChartControl1.setBounds(5, 56, 625, 321);
  ChartControl1.setSettings(chartDesign());
  setUpBitBtn(BitBtn3, 441, 10, kit::BitBtnKind::Ok, "OK");
  BitBtn3.onClick = [this] { BitBtn3Click(); };
  setUpBitBtn(BitBtn1, 537, 10, kit::BitBtnKind::Help, "AJUDA");
  // BitBtn1 is wired to BitBtn2Click; the handler's number doesn't follow the button's.
  BitBtn1.onClick = [this] { BitBtn2Click(); };
}

void Tfgrafico::FormActivate() {
  // Done at each activation, not in the constructor, so the focus is back on OK whenever the
  // window is activated again.
  BitBtn3.setFocus();
  placeAsDialog(*this);
}

void Tfgrafico::BitBtn3Click() { Close(); }

void Tfgrafico::BitBtn2Click() { application().helpJump("GRAFICO"); }

}  // namespace qav94::program
