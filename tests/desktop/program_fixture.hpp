#pragma once
// The real program on the desktop platform, started in the folder of the help file.

#include <functional>

#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "desktop_fixture.hpp"
#include "kit/button.hpp"
#include "kit/speed_button.hpp"
#include "shell/program.hpp"
#include "text/path_text.hpp"

namespace qav94::desktop::test {

class ProgramTest : public DesktopTest {
 protected:
  // Runs the program's message loop; inside it, once the start-up has settled, body runs and
  // the program ends with code 0.
  int runProgram(const std::function<void()>& body) {
    QTimer::singleShot(0, [this, body] {
      settle();
      body();
      app.terminate(0);
    });
    return app.run();
  }

  FormWindow& windowOf(kit::Form& form) { return platform.windowOf(form); }

  void clickSpeedButton(const kit::SpeedButton& button) {
    QTest::mouseClick(&widgetAs<QToolButton>(button), Qt::LeftButton);
  }
  void clickButton(const kit::Button& button) { QTest::mouseClick(&widgetAs<QPushButton>(button), Qt::LeftButton); }

  // From the splash on to the toolbar window, as the user does.
  void goToToolbar() {
    clickButton(program.Form4.Button1);
    settle();
  }

  program::Program program{app, text::programPathText(QAV94_DATA_DIR)};
};

}  // namespace qav94::desktop::test
