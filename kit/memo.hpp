/*
 * Stores the text as a vector of lines with no joined copy, so callers read and write whole lines.
 */
#pragma once
// A multi-line text box.

#include <string>
#include <vector>

#include "kit/control.hpp"

namespace qav94::kit {

class Memo : public Control {
 public:
  Memo(Form& owner, std::string name, Control* parent = nullptr);

  // The reference shows later changes; addLine may reallocate, so don't keep references to single
  // lines.
  const std::vector<std::string>& lines() const { return lines_; }
  void setLines(std::vector<std::string> lines);
  void addLine(std::string line);
  void clear();

  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool wordWrap);
  ScrollBars scrollBars() const { return scrollBars_; }
  void setScrollBars(ScrollBars scrollBars);

 private:
  std::vector<std::string> lines_;
  // Not consulted by setLines, addLine or clear: the program can still write to a read-only memo.
  bool readOnly_ = false;
  Alignment alignment_ = Alignment::Left;
  bool wordWrap_ = true;
  ScrollBars scrollBars_ = ScrollBars::None;
};

}  // namespace qav94::kit
