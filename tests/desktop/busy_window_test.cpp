// The result window on a real X server while a long print holds the program: covered by another
// program's window and uncovered, or moved by the window manager, it shows again what it showed
// before the print ends. Needs the xcb platform (ctest desktop.x.*, Xvfb and openbox); skipped on
// others, where no cover spoils a window.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "desktop/window_refresh.hpp"
#include "query_fixture.hpp"
#include "x_screen.hpp"

namespace qav94::desktop::test {
namespace {

using std::chrono::milliseconds;

// Acre with many made-up municipalities: a report of some seconds.
std::string manyMunicipalities(int count) {
  std::string tsv = "COD_ITEM\tNOME_ITEM\n";
  for (int i = 1; i <= count; ++i) tsv += std::to_string(120000 + i) + "\tMUNICIPIO " + std::to_string(i) + "\n";
  return tsv;
}

// The pixels that differ between two pictures of one window; all of them when the sizes differ.
qsizetype differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return std::max(a.width() * a.height(), b.width() * b.height());
  qsizetype differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return differing;
}

class BusyWindowTest : public QueryTest {
 protected:
  BusyWindowTest() {
    tools::writeAcreTables(folder.path().toStdString(), manyMunicipalities(500));
    program.DirInicial = text::programPathText(start.path().toStdString());
    platform.desktopPrinter().useFileOnly();
  }

  // The report's file once the print has made it; empty after two seconds without one.
  QString reportFile() const {
    const QDir starts(start.path());
    for (int waited = 0; waited < 2000; waited += 5) {
      const QStringList pdfs = starts.entryList({QStringLiteral("*.pdf")}, QDir::Files);
      if (!pdfs.isEmpty()) return starts.filePath(pdfs.constFirst());
      std::this_thread::sleep_for(milliseconds(5));
    }
    return {};
  }

  QTemporaryDir start;
};

TEST_F(BusyWindowTest, AWindowUncoveredOrMovedDuringAPrintIsDrawnAgainBeforeItEnds) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X server (xcb)";
  XScreen screen;
  ASSERT_TRUE(screen.connected());
  // Long enough for what the window system does meanwhile to be put right.
  const milliseconds redrawn(3 * WindowRefresh::intervalMs);
  QImage printing, uncovered, moved;
  // The pointer's picture over the window before the print, over the cover, and at each picture
  // of the window (the hourglass is animated: its pictures differ).
  QImage pointerBefore, pointerOverCover, pointerUncovered, pointerMoved;
  QPoint movedBy;
  std::atomic<bool> stillPrinting = false;
  chooseRequest(12);
  runProgram([&] {
    goToToolbar();
    QTimer::singleShot(0, [&] {
      settle();
      FormWindow& result = windowOf(program.FRESULTADO);
      const auto window = static_cast<std::uint32_t>(result.winId());
      screen.point(window, QPoint(result.width() / 2, result.height() / 2));
      pointerBefore = screen.cursor();
      // Another program, and the user through the window manager, while the print runs.
      std::thread user([&] {
        const QString report = reportFile();
        if (report.isEmpty()) return;
        std::this_thread::sleep_for(milliseconds(100));  // the status and the greyed buttons drawn
        printing = screen.pixelsOf(window);
        const QRect place = screen.placeOf(window);
        std::uint32_t cover = screen.cover(place, 0xff00ff);
        pointerOverCover = screen.cursor();
        std::this_thread::sleep_for(milliseconds(50));
        screen.remove(cover);
        std::this_thread::sleep_for(redrawn);
        uncovered = screen.pixelsOf(window);
        pointerUncovered = screen.cursor();

        // Moved while covered: nothing of it left on the screen to be moved along.
        cover = screen.cover(place.adjusted(-10, -10, 80, 60), 0x00ff00);
        screen.move(window, place.topLeft() + QPoint(60, 40));
        screen.remove(cover);
        std::this_thread::sleep_for(redrawn);
        movedBy = screen.placeOf(window).topLeft() - place.topLeft();
        moved = screen.pixelsOf(window);
        pointerMoved = screen.cursor();
        QFile pdf(report);
        // A document still being written has no trailer yet.
        stillPrinting = pdf.open(QIODevice::ReadOnly) && !pdf.readAll().contains("%%EOF");
      });
      QElapsedTimer printTime;
      printTime.start();
      clickButton(program.FRESULTADO.BitBtn3);
      // QTest's clock for its input stood still meanwhile; the window system's did not.
      QTest::lastMouseTimestamp += static_cast<int>(printTime.elapsed());
      user.join();
      processEvents();
      clickButton(program.FRESULTADO.BitBtn1);
    });
    clickSpeedButton(program.fundo2.SpeedButton4);
  });
  ASSERT_FALSE(printing.isNull()) << "no report file, or no picture of the window";
  EXPECT_TRUE(stillPrinting) << "the print ended before the window was looked at";
  QDir().mkpath(QStringLiteral(QAV94_SCREENSHOT_DIR));
  for (const auto& [picture, name] :
       {std::pair{&printing, "busy-printing"}, std::pair{&uncovered, "busy-uncovered"}, std::pair{&moved, "busy-moved"},
        std::pair{&pointerBefore, "busy-pointer-before"}, std::pair{&pointerUncovered, "busy-pointer-uncovered"}}) {
    picture->save(QStringLiteral(QAV94_SCREENSHOT_DIR "/") + QLatin1String(name) + QStringLiteral(".png"));
  }
  EXPECT_EQ(differingPixels(printing, uncovered), 0);
  EXPECT_NE(movedBy, QPoint(0, 0)) << "the window manager did not move the window";
  EXPECT_EQ(differingPixels(printing, moved), 0);
  // The hourglass over it again, wherever the window is and whatever lay over it.
  for (const QImage* pointer : {&pointerUncovered, &pointerMoved}) {
    EXPECT_FALSE(pointer->isNull());
    EXPECT_NE(*pointer, pointerBefore);
    EXPECT_NE(*pointer, pointerOverCover);
  }
}

}  // namespace
}  // namespace qav94::desktop::test
