#pragma once
// The two-list picker of the selection dialogs: the highlighted line of an available list (or the
// current row of a one-column grid) goes into a selected list once, and the highlighted selected
// line comes out. Each dialog keeps its own messages, limits and effects on other dialogs; it
// passes them in as checks or does them around these calls.

#include <functional>
#include <optional>
#include <string>

#include "kit/list_box.hpp"
#include "kit/string_grid.hpp"

namespace qav94::program {

// Where an added line goes in the selected list.
enum class Placement {
  List,         // the list's own add: at the end, or in its sorted place when the list is sorted
  AsAvailable,  // in the available list's order: before the first selected line that follows it there
};

// Whether a line may go in; a refusal shows its own message box and returns false.
using AddCheck = std::function<bool(const std::string& line)>;

struct AddRules {
  std::string duplicateMessage;  // shown when the line is selected already
  AddCheck before = {};          // runs first: its refusal wins over the duplicate test
  AddCheck after = {};           // runs once the duplicate test has passed (limits)
};

class ListPicker {
 public:
  // Both controls must outlive the picker (declare it after them in the form).
  ListPicker(kit::ListBox& available, kit::ListBox& selected, Placement placement = Placement::List);
  // The grid's column 0 is the available list and its current row the highlight.
  ListPicker(kit::StringGrid& available, kit::ListBox& selected);

  // The highlighted available line; none when nothing is highlighted or the current row of the
  // grid is empty (a grid that holds no line).
  std::optional<std::string> highlighted() const;

  // Whether the selected list holds line (whole line, exact).
  bool isSelected(const std::string& line) const;

  // Puts line into the selected list at its placement; returns the index it got.
  int insert(std::string line);

  // ">": the highlighted line goes in unless there is none (nothing happens, no message), the
  // before-check refuses it, it is selected already (rules.duplicateMessage) or the after-check
  // refuses it; each refusal leaves both lists unchanged. Returns the line added.
  std::optional<std::string> addHighlighted(const AddRules& rules);

  // ">" beside the selected list: with no selected line highlighted shows noHighlightMessage and
  // returns none; otherwise deletes the highlighted line (nothing stays highlighted) and returns it.
  std::optional<std::string> removeHighlighted(const std::string& noHighlightMessage);

 private:
  int placeInAvailableOrder(const std::string& line) const;
  void showMessage(const std::string& text) const;

  kit::ListBox* availableList_ = nullptr;
  kit::StringGrid* availableGrid_ = nullptr;
  kit::ListBox& selected_;
  Placement placement_ = Placement::List;
};

}  // namespace qav94::program
