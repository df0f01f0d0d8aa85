/*
 * Times one query from the events of the whole application. start() clears the moments and arms
 * the filter, eventFilter() stamps the first occurrence of each moment it recognises, and
 * paintSeen() stamps the final one a turn of the event loop later, disarms the filter and runs the
 * caller's handler. A paint of the grid counts only once the showing of the result window has been
 * stamped.
 */
#include "bench/result_window/result_window_clock.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

namespace qav94::bench {

ResultWindowClock::ResultWindowClock(desktop::DesktopPlatform& platform, program::TFRESULTADO& result)
    : platform_(platform), result_(result) {
  QApplication::instance()->installEventFilter(this);
}

ResultWindowClock::~ResultWindowClock() { QApplication::instance()->removeEventFilter(this); }

void ResultWindowClock::start(std::function<void()> onPainted) {
  onPainted_ = std::move(onPainted);
  moments_ = {};
  watching_ = true;
}

QWidget* ResultWindowClock::resultWindow() const { return platform_.existingWindowOf(result_); }

QWidget* ResultWindowClock::gridViewport() const {
  const desktop::FormWindow* window = platform_.existingWindowOf(result_);
  const desktop::ControlView* view = window != nullptr ? window->viewOf(result_.StringGrid1) : nullptr;
  auto* table = view != nullptr ? qobject_cast<QAbstractItemView*>(&view->widget()) : nullptr;
  return table != nullptr ? table->viewport() : nullptr;
}

// Needs the window, the view and the table to exist, as nothing here tests for null: eventFilter()
// asks only after gridViewport() has matched the watched object. Fixed rows and columns are left
// out, so a grid of 11 rows with 1 fixed expects 10 in the view's model. A grid without records
// does not count as an answer.
bool ResultWindowClock::gridShowsAnswer() const {
  const desktop::FormWindow* window = platform_.existingWindowOf(result_);
  const auto* table = qobject_cast<QAbstractItemView*>(&window->viewOf(result_.StringGrid1)->widget());
  const kit::StringGrid& grid = result_.StringGrid1;
  const int records = grid.rowCount() - grid.fixedRows();
  return records > 0 && table->model()->rowCount() == records &&
         table->model()->columnCount() == grid.colCount() - grid.fixedCols();
}

bool ResultWindowClock::eventFilter(QObject* watched, QEvent* event) {
  if (!watching_) return false;
  const Clock::time_point now = Clock::now();
  switch (event->type()) {
    case QEvent::Show:
      if (qobject_cast<QMessageBox*>(watched) != nullptr && !moments_.boxShown) moments_.boxShown = now;
      if (!moments_.windowShown && watched == resultWindow()) moments_.windowShown = now;
      break;
    case QEvent::Hide:
      if (qobject_cast<QMessageBox*>(watched) != nullptr && !moments_.boxHidden) moments_.boxHidden = now;
      break;
    case QEvent::Paint:
      // The unset paintStarted lets one paint through per query, so a second paint before the
      // timer fires does not queue a second timer.
      if (!moments_.paintStarted && moments_.windowShown && watched == gridViewport() && gridShowsAnswer()) {
        moments_.paintStarted = now;
        paintSeen();
      }
      break;
    default:
      break;
  }
  // False passes the event on to its receiver: the filter only watches.
  return false;
}

// The filter sees the paint event before the viewport handles it; the loop's next turn comes
// after the whole window has been painted and flushed.
void ResultWindowClock::paintSeen() {
  QTimer::singleShot(0, this, [this] {
    moments_.painted = Clock::now();
    watching_ = false;
    // Let go of what the caller's handler holds before it runs: its query ends soon after.
    const std::function<void()> painted = std::move(onPainted_);
    onPainted_ = nullptr;
    if (painted) painted();
  });
}

}  // namespace qav94::bench
