/*
 * Gathers the choices made in the dialogs into the summary form, then derives the column names and
 * headings from them. The copy has to run first, because buildSummaryColumnLists reads the
 * variables and products it leaves in ListBox2 and ListBox4. The query builder calls the second
 * function again on its own after replacing those two lists with the full ones.
 */
#include "shell/summary_lists.hpp"

#include "request/lines.hpp"
#include "shell/program.hpp"

namespace qav94::program {

void copyRequestIntoSummary(Program& program, const std::function<void()>& afterStep) {
  TFROTEIRO& summary = program.FROTEIRO;
  for (kit::ListBox* list : {&summary.ListBox1, &summary.ListBox2, &summary.ListBox3, &summary.ListBox5,
                             &summary.ListBox4, &summary.ListBox6, &summary.ListBox7}) {
    list->clear();
  }
  afterStep();
  summary.ListBox3.setItems(program.FCRITERIO.ListBox1.items());
  afterStep();
  const TFORDEM& ordering = program.FORDEM;
  if (ordering.ListBox2.count() > 0) {
    summary.Edit1.setText(ordering.RadioGroup1.itemIndex() == 0 ? "Ascendente" : "Descendente");
    summary.ListBox5.setItems(ordering.ListBox2.items());
  }
  afterStep();
  summary.ListBox1.setItems(program.FNIVEL.ListBox2.items());
  afterStep();
  summary.ListBox2.setItems(
      request::variablesInEffect(program.FVARIA.ListBox2.items(), program.FVARIA.ListBox1.items()));
  afterStep();
  summary.ListBox4.setItems(program.Fprod.ListBox2.items());
  afterStep();
}

void buildSummaryColumnLists(TFROTEIRO& summary) {
  // Without products ListBox6 and ListBox7 keep what they held, which is nothing right after
  // copyRequestIntoSummary has emptied them.
  if (summary.ListBox4.count() == 0) return;
  request::ColumnLists columns = request::buildColumnLists(summary.ListBox2.items(), summary.ListBox4.items());
  summary.ListBox6.setItems(std::move(columns.names));
  summary.ListBox7.setItems(std::move(columns.headings));
}

}  // namespace qav94::program
