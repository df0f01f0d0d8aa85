#pragma once
// The moments of one query that the program does not tell: the limit's message box on screen and
// gone, the result window shown, and the first paint of the result grid with the answer in it.
// It watches the whole application, since the result window is made at its first showing,
// inside the query.

#include <functional>
#include <optional>

#include <QObject>

#include "bench/result_window/figures.hpp"
#include "desktop/desktop_platform.hpp"
#include "result/fresultado.hpp"

class QWidget;

namespace qav94::bench {

struct QueryMoments {
  std::optional<Clock::time_point> boxShown, boxHidden, windowShown, paintStarted, painted;
};

class ResultWindowClock : public QObject {
 public:
  ResultWindowClock(desktop::DesktopPlatform& platform, program::TFRESULTADO& result);
  ~ResultWindowClock() override;
  ResultWindowClock(const ResultWindowClock&) = delete;
  ResultWindowClock& operator=(const ResultWindowClock&) = delete;

  // Watches one query from now on. Once the grid has been painted with the answer, and the event
  // loop runs again (the window's paint is then complete), onPainted runs and watching stops.
  void start(std::function<void()> onPainted);
  const QueryMoments& moments() const { return moments_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* resultWindow() const;
  QWidget* gridViewport() const;
  // Whether the view has caught up with the filled grid: a paint before that shows the last answer.
  bool gridShowsAnswer() const;
  void paintSeen();

  desktop::DesktopPlatform& platform_;
  program::TFRESULTADO& result_;
  std::function<void()> onPainted_;
  QueryMoments moments_;
  bool watching_ = false;
};

}  // namespace qav94::bench
