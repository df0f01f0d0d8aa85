#pragma once
// The hourglass over the whole program while any form's cursor is the hourglass: long
// operations run inside one handler, so the pointer must say so wherever it is.

#include <set>

namespace qav94::kit {
class Form;
}

namespace qav94::desktop {

class WaitCursor {
 public:
  WaitCursor() = default;
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

  void formCursorChanged(const kit::Form& form, bool hourglass);
  bool shown() const { return !waiting_.empty(); }

 private:
  std::set<const kit::Form*> waiting_;
};

}  // namespace qav94::desktop
