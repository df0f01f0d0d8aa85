// municipality-window-bench DIR [RUNS]: the program on the desktop platform, started in DIR (the
// country tables of mkdata --country), opens the geographic level dialog from the toolbar and,
// RUNS times, presses "Determinado Município" and waits until the municipality window has been
// painted with its grid filled, then closes it; beside each load, the engine alone scans the same
// table under the same index, reading the three fields the loader reads. Then it times the
// incremental search: one keystroke per handler call, over names from all along the grid.
// Prints medians. Figures and their reading: README.md.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include "bench/result_window/figures.hpp"
#include "bench/result_window/program_run.hpp"
#include "desktop/desktop_platform.hpp"
#include "engine/table.hpp"
#include "kit/application.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

namespace qav94::bench {
namespace {

// The moment the grid's viewport is first painted showing every row of the grid; the loop's next
// turn comes after the whole window has been painted and flushed.
class GridPaintClock : public QObject {
 public:
  GridPaintClock(desktop::DesktopPlatform& platform, program::Tfmunlist& window)
      : platform_(platform), window_(window) {
    QApplication::instance()->installEventFilter(this);
  }
  ~GridPaintClock() override { QApplication::instance()->removeEventFilter(this); }

  void start() {
    painted_.reset();
    watching_ = true;
  }

  // Runs the event loop until the paint came.
  Clock::time_point waitForPaint() {
    QElapsedTimer clock;
    clock.start();
    while (!painted_) {
      QApplication::processEvents(QEventLoop::AllEvents, 5);
      if (clock.elapsed() > 10000) throw std::runtime_error("the municipality grid was not painted");
    }
    return *painted_;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watching_ || event->type() != QEvent::Paint) return false;
    QAbstractItemView* view = gridView();
    if (view == nullptr || watched != view->viewport()) return false;
    if (view->model()->rowCount() != window_.StringGrid1.rowCount()) return false;
    watching_ = false;
    QTimer::singleShot(0, this, [this] { painted_ = Clock::now(); });
    return false;
  }

  QAbstractItemView* gridView() const {
    const desktop::FormWindow* window = platform_.existingWindowOf(window_);
    const desktop::ControlView* view = window != nullptr ? window->viewOf(window_.StringGrid1) : nullptr;
    return view != nullptr ? qobject_cast<QAbstractItemView*>(&view->widget()) : nullptr;
  }

 private:
  desktop::DesktopPlatform& platform_;
  program::Tfmunlist& window_;
  bool watching_ = false;
  std::optional<Clock::time_point> painted_;
};

struct Figures {
  std::vector<double> painted, handler, engine, keystroke;
  int rows = 0;
  std::size_t records = 0;
};

// What the loader reads, by the engine alone: the table under its name index, three fields of
// every record.
double engineScan(const std::filesystem::path& tables, std::size_t& records) {
  const Clock::time_point start = Clock::now();
  engine::Table table;
  table.setTableName("qav941.dbf");
  table.setIndexName("CODNOME");
  table.setDatabaseName(tables);
  table.open();
  std::size_t bytes = 0;
  for (table.first(); !table.eof(); table.next()) {
    bytes += table.fieldText(0).size() + table.fieldText(1).size() + table.fieldText(2).size();
  }
  records = table.recordCount();
  const double elapsed = milliseconds(Clock::now() - start);
  if (bytes == 0) throw std::runtime_error("the table holds no text");
  return elapsed;
}

void loadRuns(program::Program& program, desktop::DesktopPlatform& platform, const std::filesystem::path& tables,
              int runs, Figures& figures) {
  program::TFNIVEL& level = program.FNIVEL;
  program::Tfmunlist& list = program.fmunlist;
  GridPaintClock clock(platform, list);
  for (int i = 0; i < runs; ++i) {
    level.Button3.click();
    if (!level.Panel1.visible()) throw std::runtime_error("the municipality panel did not open");
    clock.start();
    const Clock::time_point pressed = Clock::now();
    level.Button5.click();
    const Clock::time_point handled = Clock::now();
    const Clock::time_point painted = clock.waitForPaint();
    if (!list.visible() || program.application().activeForm() != &list) {
      throw std::runtime_error("the municipality window is not the active window");
    }
    figures.painted.push_back(milliseconds(painted - pressed));
    figures.handler.push_back(milliseconds(handled - pressed));
    figures.rows = list.StringGrid1.rowCount();
    list.closeByCloseBox();
    settle(platform);
    figures.engine.push_back(engineScan(tables, figures.records));
  }
}

// Names typed key by key into the search field; each keystroke is one handler call.
void searchRuns(program::Program& program, desktop::DesktopPlatform& platform, Figures& figures) {
  program.FNIVEL.Button3.click();
  program.FNIVEL.Button5.click();
  settle(platform);
  program::Tfmunlist& list = program.fmunlist;
  const kit::StringGrid& grid = list.StringGrid1;
  const int step = std::max(1, grid.rowCount() / 100);
  for (int row = 0; row < grid.rowCount(); row += step) {
    std::string name = grid.cell(0, row).substr(0, 6);  // the search compares capitals: type lower case
    for (char& c : name) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    list.Edit1.userSetText("");
    for (char c : name) {
      const Clock::time_point start = Clock::now();
      list.Edit1.userType(c);
      figures.keystroke.push_back(milliseconds(Clock::now() - start));
      // The view follows between keystrokes, as it does between a user's keys.
      QApplication::processEvents();
    }
    if (!grid.cell(0, grid.row()).starts_with(grid.cell(0, row).substr(0, name.size())) ||
        grid.topRow() != grid.row()) {
      throw std::runtime_error("the search did not land on a row of the typed name");
    }
  }
  list.closeByCloseBox();
  settle(platform);
}

void report(const Figures& f, const std::filesystem::path& tables) {
  const Summary painted = summarize(f.painted), handler = summarize(f.handler), engine = summarize(f.engine),
                key = summarize(f.keystroke);
  std::printf("platform %s, table %s/QAV941.DBF: %zu records, %d grid rows\n\n",
              qPrintable(QGuiApplication::platformName()), tables.string().c_str(), f.records, f.rows);
  std::printf("| %zu loads | median | min | max |\n|---|---|---|---|\n", f.painted.size());
  const auto line = [](const char* name, const Summary& s) {
    std::printf("| %s | %.2f ms | %.2f ms | %.2f ms |\n", name, s.median, s.minimum, s.maximum);
  };
  line("\"Determinado Município\" to the window painted with its grid filled", painted);
  line("of it, the handler (CARGA: table read, grid filled, window shown)", handler);
  line("engine alone: the same table opened under CODNOME, three fields of every record", engine);
  std::printf("\n| %zu keystrokes of the search | median | min | max |\n|---|---|---|---|\n", f.keystroke.size());
  line("in the handler (match found, selected, scrolled to the top)", key);
  std::printf("\nload / engine alone (medians): %.2fx\n", painted.median / engine.median);
  std::printf("targets: load under 100 ms %s; keystroke under 5 ms %s\n", painted.median < 100 ? "met" : "missed",
              key.median < 5 ? "met" : "missed");
}

int runBenchmark(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: municipality-window-bench DIR [RUNS]\n");
    return 2;
  }
  useQuietOffscreenPlatform();
  QApplication qtApplication(argc, argv);
  const std::filesystem::path tables = std::filesystem::absolute(argv[1]);
  const int runs = argc > 2 ? std::stoi(argv[2]) : 30;
  std::filesystem::current_path(tables);
  desktop::DesktopPlatform platform;
  kit::Application app(platform);
  program::Program program(app, text::programPathText(tables));
  Figures figures;
  std::string failure;  // of the runs inside the level dialog's modal loop
  const bool ran = runInProgram(app, "municipality-window-bench", [&] {
    settle(platform);
    program.Form4.Button1.click();
    settle(platform);
    QTimer::singleShot(0, [&] {
      try {
        settle(platform);
        loadRuns(program, platform, tables, runs, figures);
        searchRuns(program, platform, figures);
      } catch (const std::exception& error) {
        failure = text::toUtf8(error.what());
      }
      program.FNIVEL.closeByCloseBox();
    });
    program.fundo2.SpeedButton6.click();
    if (!failure.empty()) throw std::runtime_error(failure);
  });
  if (!ran) return 1;
  report(figures, tables);
  return 0;
}

}  // namespace
}  // namespace qav94::bench

int main(int argc, char** argv) {
  try {
    return qav94::bench::runBenchmark(argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "municipality-window-bench: %s\n", qav94::text::toUtf8(failure.what()).c_str());
    return 1;
  }
}
