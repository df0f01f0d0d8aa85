#pragma once
// The request summary lists of FROTEIRO, rebuilt from the dialogs' lists: by the summary button
// and at the start of every query.

#include <functional>

namespace qav94::program {

class Program;
class TFROTEIRO;

// Empties the summary lists, then copies the criteria, the ordering (with its direction), the
// geographic items, the variables in effect and the products. afterStep runs after the emptying
// and after each copy: six times.
void copyRequestIntoSummary(Program& program, const std::function<void()>& afterStep);

// The column name list (ListBox6) and heading list (ListBox7) of the summary's variables and
// products; nothing without products.
void buildSummaryColumnLists(TFROTEIRO& summary);

}  // namespace qav94::program
