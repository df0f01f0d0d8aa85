/*
 * Runs benchmark steps from inside the application's event loop and lets the windows come to rest
 * between them. An exception from the steps, including a timeout in settle, becomes a printed
 * message and a false result.
 */
#include "bench/result_window/program_run.hpp"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtGlobal>

#include "text/encoding.hpp"

namespace qav94::bench {

namespace {
QtMessageHandler qtDefaultHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  if (qtDefaultHandler != nullptr) qtDefaultHandler(type, context, message);
}
}  // namespace

void useQuietOffscreenPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The previous handler is kept so that quietHandler can forward every message it does not drop.
  qtDefaultHandler = qInstallMessageHandler(quietHandler);
}

bool runInProgram(kit::Application& app, const char* name, const std::function<void()>& steps) {
  std::string failure;
  QTimer::singleShot(0, [&] {
    // Exceptions must not travel through Qt's event loop, so they are caught inside the callback
    // and kept as text.
    try {
      steps();
    } catch (const std::exception& error) {
      failure = text::toUtf8(error.what());
    }
    app.terminate(failure.empty() ? 0 : 1);
  });
  app.run();
  if (!failure.empty()) std::fprintf(stderr, "%s: %s\n", name, failure.c_str());
  return failure.empty();
}

void settle(const desktop::DesktopPlatform& platform) {
  QElapsedTimer clock;
  clock.start();
  // At least one 10 ms wait happens before the platform is asked.
  do {
    QEventLoop wait;
    QTimer::singleShot(10, &wait, &QEventLoop::quit);
    wait.exec();
    if (clock.elapsed() > 10000) throw std::runtime_error("the windows did not settle");
  } while (platform.settlingActivation());
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

}  // namespace qav94::bench
