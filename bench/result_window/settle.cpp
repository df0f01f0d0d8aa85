/*
 * Turns the event loop in waits of 10 ms, at least one, until the platform reports no activation
 * settling, then handles what is still queued in three more passes.
 */
#include "bench/result_window/settle.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <stdexcept>

namespace qav94::bench {

void settle(const desktop::DesktopPlatform& platform) {
  QElapsedTimer clock;
  clock.start();
  do {
    QEventLoop wait;
    QTimer::singleShot(10, &wait, &QEventLoop::quit);
    wait.exec();
    if (clock.elapsed() > 10000) throw std::runtime_error("the windows did not settle");
  } while (platform.settlingActivation());
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

}  // namespace qav94::bench
