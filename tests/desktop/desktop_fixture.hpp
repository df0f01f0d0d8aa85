#pragma once
// What the desktop tests share: a platform with its kit application, event-loop helpers, and
// screenshots saved into the build folder for the eye.

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "desktop/desktop_platform.hpp"
#include "desktop/qt_text.hpp"
#include "kit/application.hpp"
#include "kit/form.hpp"

namespace qav94::desktop::test {

// Runs the event loop until done() holds or two seconds pass; returns done().
inline bool waitUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// A double click as the window system delivers it: press, release, double click, release.
inline void doubleClick(QWidget* widget, QPoint at) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, at);
  QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// Typing text key by key, any characters (QTest's own typing takes ASCII only).
inline void typeText(QWidget* widget, const QString& text) {
  for (const QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(widget, &release);
  }
}

inline void processEvents() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A run at another scale factor keeps its screenshots apart, in screenshots/scale-<factor>/.
inline void saveScreenshot(QWidget& window, const QString& name) {
  QString folder = QStringLiteral(QAV94_SCREENSHOT_DIR);
  const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
  if (scale != QStringLiteral("1")) folder += QStringLiteral("/scale-") + scale;
  QDir().mkpath(folder);
  ASSERT_TRUE(window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// A form that counts its activations.
class CountingForm : public kit::Form {
 public:
  CountingForm(kit::Application& app, std::string name) : kit::Form(app, std::move(name)) {
    setBounds(40, 30, 300, 200);
    setBorderStyle(kit::BorderStyle::Single);
  }
  void FormActivate() override { ++activations; }
  void FormDeactivate() override { ++deactivations; }
  int activations = 0;
  int deactivations = 0;
};

class DesktopTest : public ::testing::Test {
 protected:
  DesktopTest() {
    app.setTitle("qav94");
    platform.watchMessageBoxes([this](const QMessageBox& box) {
      boxes.push_back(box.text());
      boxCaptions.push_back(box.windowTitle());
      boxIcons.push_back(box.icon());
    });
  }

  // Waits until the window system's echoes of the last window changes have passed.
  void settle() {
    ASSERT_TRUE(waitUntil([this] { return !platform.settlingActivation(); }));
    processEvents();
  }

  QWidget& widgetOf(const kit::Control& control) {
    ControlView* view = platform.windowOf(control.owner()).viewOf(control);
    EXPECT_NE(view, nullptr) << control.name();
    return view->widget();
  }

  template <class Widget>
  Widget& widgetAs(const kit::Control& control) {
    auto* widget = qobject_cast<Widget*>(&widgetOf(control));
    EXPECT_NE(widget, nullptr) << control.name() << " is drawn by " << widgetOf(control).metaObject()->className();
    return *widget;
  }

  DesktopPlatform platform;
  kit::Application app{platform};
  std::vector<QString> boxes;
  std::vector<QString> boxCaptions;
  std::vector<QMessageBox::Icon> boxIcons;
};

}  // namespace qav94::desktop::test
