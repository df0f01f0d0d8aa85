/*
 * Keeps a memo's text as separate lines; a replaced list goes through assign as Change::Text, the
 * settings as Change::Style.
 */
#include "kit/memo.hpp"

namespace qav94::kit {

Memo::Memo(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent, ControlKind::Memo) {}

void Memo::setLines(std::vector<std::string> lines) { assign(lines_, std::move(lines), Change::Text); }

void Memo::addLine(std::string line) {
  lines_.push_back(std::move(line));
  // The line was appended in place, bypassing assign, so the change has to be told here.
  notify(Change::Text);
}

void Memo::clear() { setLines({}); }

void Memo::setReadOnly(bool readOnly) { assign(readOnly_, readOnly, Change::Style); }
void Memo::setAlignment(Alignment alignment) { assign(alignment_, alignment, Change::Style); }
void Memo::setWordWrap(bool wordWrap) { assign(wordWrap_, wordWrap, Change::Style); }
void Memo::setScrollBars(ScrollBars scrollBars) { assign(scrollBars_, scrollBars, Change::Style); }

}  // namespace qav94::kit
