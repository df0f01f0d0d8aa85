// The desktop tests run on Qt's offscreen platform: no display needed. (scripts/test-on-x.sh runs
// them on a real X server with a window manager instead.)

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

QtMessageHandler qtDefaultHandler = nullptr;

// The offscreen platform cannot raise windows (and more) and says so each time, and a shell
// without a runtime folder (the build listing the tests) gets Qt's notice of its stand-in: noise,
// not a fault.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  if (qtDefaultHandler != nullptr) qtDefaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's file dialogs keep the last folder visited in the user's settings and open there the next
  // time: every run of the suite (and every other Qt program) would steer where a test's save
  // dialog opens. The suite has settings of its own, gone with it.
  QTemporaryDir settings;
  if (!settings.isValid()) return 1;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
  qtDefaultHandler = qInstallMessageHandler(quietHandler);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
