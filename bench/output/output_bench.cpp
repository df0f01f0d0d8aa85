// output-bench: the program on the desktop platform, started in the folder of the survey tables,
// runs the widest request (every municipality, variable and product: SELECT * after the limit's
// message), then, in the result window, saves the answer through the save dialog again and again
// ("GRAVAR": from the dialog's answer to "Gravação concluida") in each form asked for (TXT + LAY,
// workbook, CSV), beside the floor of writing the same bytes with one write and, for the
// workbook, beside `ogr2ogr -f XLSX` of the same table, in turns, watching the resident set
// over each save; with --print it prints the answer to a PDF file ("IMPRIMIR": from the click
// to "Impressão concluida"), counting pages and watching the resident set while it prints.
// Figures and their reading: README.md.

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "bench/result_window/country_request.hpp"
#include "bench/result_window/figures.hpp"
#include "bench/result_window/program_run.hpp"
#include "desktop/desktop_platform.hpp"
#include "desktop/qt_text.hpp"
#include "kit/application.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

namespace qav94::bench {
namespace {

// A form of saved file, by its filter in the save dialog.
struct SavedForm {
  std::string name;  // as --forms names it
  int filter;
  const char* extension;
  const char* companion;  // the extension of the file written beside it, or ""
  bool floors;  // beside the floors of writing its bytes, and saved into new files too (a workbook's are no measure of
                // it)
};

const std::vector<SavedForm> kForms = {{"txt", 0, "TXT", "LAY", true},
                                       {"xlsx", 1, "xlsx", "", false},
                                       {"csv", 2, "csv", "", true}};

struct Options {
  std::filesystem::path tables;
  std::filesystem::path out;  // where the saved files go
  int runs = 10;
  bool print = false;
  std::vector<SavedForm> forms{kForms.front()};
  // How long the question about replacing the files stays up before it is answered: the save is
  // written meanwhile, so the time after "Sim" depends on it (0: in the event loop's first pass
  // after the box opened).
  int readingMs = 30;
};

constexpr const char* kUsage =
    "usage: output-bench TABLES_DIR OUT_DIR [--runs N] [--print] [--forms txt,xlsx,csv] [--reading-ms N]\n"
    "  the question about replacing the files is answered once it has been up N ms (default 30)\n"
    "  the workbook's save runs in turns with ogr2ogr -f XLSX of TABLES_DIR/QAV941.DBF when ogr2ogr\n"
    "  is on the path (Debian gdal-bin)\n";

std::vector<SavedForm> formsNamed(const std::string& list) {
  std::vector<SavedForm> forms;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string name = list.substr(start, comma - start);
    const auto form = std::find_if(kForms.begin(), kForms.end(), [&](const SavedForm& f) { return f.name == name; });
    if (form == kForms.end()) throw std::invalid_argument("unknown form " + name);
    forms.push_back(*form);
    start = comma + 1;
  }
  return forms;
}

Options parseOptions(int argc, char** argv) {
  Options options;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--runs" && i + 1 < argc) {
      options.runs = std::stoi(argv[++i]);
    } else if (argument == "--print") {
      options.print = true;
    } else if (argument == "--forms" && i + 1 < argc) {
      options.forms = formsNamed(argv[++i]);
    } else if (argument == "--reading-ms" && i + 1 < argc) {
      options.readingMs = std::stoi(argv[++i]);
    } else {
      positional.push_back(argument);
    }
  }
  if (positional.size() != 2 || options.runs < 1 || options.readingMs < 0)
    throw std::invalid_argument("two folders, a positive run count and a reading time of 0 ms or more");
  options.tables = std::filesystem::absolute(positional[0]);
  options.out = std::filesystem::absolute(positional[1]);
  return options;
}

// The resident set now, in MiB.
double residentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Samples the resident set every few milliseconds while it lives.
class ResidentWatch {
 public:
  ResidentWatch()
      : thread_([this] {
          while (!stop_) {
            samples_.push_back({Clock::now(), residentMiB()});
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
          }
        }) {}
  ~ResidentWatch() { finish(); }
  void finish() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  double peak() const {
    double largest = 0;
    for (const auto& sample : samples_) largest = std::max(largest, sample.second);
    return largest;
  }
  // The largest sample within each quarter of the watched time.
  std::vector<double> quarterPeaks() const {
    std::vector<double> peaks(4, 0);
    if (samples_.empty()) return peaks;
    const auto start = samples_.front().first;
    const double span = std::max(1e-9, milliseconds(samples_.back().first - start));
    for (const auto& [when, mib] : samples_) {
      const auto quarter = std::min<std::size_t>(3, static_cast<std::size_t>(milliseconds(when - start) / span * 4));
      peaks[quarter] = std::max(peaks[quarter], mib);
    }
    return peaks;
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::pair<Clock::time_point, double>> samples_;
  std::thread thread_;
};

// The page objects of a PDF file ("/Type /Page", not "/Pages"), counted in its bytes: a
// country report is tens of megabytes.
int pdfPages(const QString& file) {
  QFile pdf(file);
  if (!pdf.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read the PDF file");
  const QByteArray bytes = pdf.readAll();
  const QByteArray mark("/Type /Page");
  int pages = 0;
  for (qsizetype at = bytes.indexOf(mark); at >= 0; at = bytes.indexOf(mark, at + mark.size())) {
    const qsizetype next = at + mark.size();
    if (next >= bytes.size() || !std::isalnum(static_cast<unsigned char>(bytes[next]))) ++pages;
  }
  return pages;
}

// One write of the bytes into the file, made or truncated, as the floor of saving them.
double writeOnce(const std::string& bytes, const std::filesystem::path& file, bool sync) {
  const Clock::time_point start = Clock::now();
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (descriptor < 0 || ::write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
      (sync && ::fsync(descriptor) != 0) || ::close(descriptor) != 0) {
    throw std::runtime_error("cannot write the floor's file");
  }
  return milliseconds(Clock::now() - start);
}

// The peer's command on this machine, if it is there.
std::optional<std::string> onPath(const std::string& command) {
  const char* path = std::getenv("PATH");
  for (std::string folders = path != nullptr ? path : ""; !folders.empty();) {
    const std::size_t colon = std::min(folders.find(':'), folders.size());
    const std::filesystem::path candidate = std::filesystem::path(folders.substr(0, colon)) / command;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    folders.erase(0, std::min(colon + 1, folders.size()));
  }
  return std::nullopt;
}

// One run of a command to its end, in milliseconds.
double runTimed(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  if (::posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
    throw std::runtime_error("cannot start " + command[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  const double elapsed = milliseconds(Clock::now() - start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(command[0] + " failed");
  return elapsed;
}

class Benchmark {
 public:
  Benchmark(const Options& options, desktop::DesktopPlatform& platform, program::Program& program)
      : options_(options), platform_(platform), program_(program) {}

  void run() {
    settle(platform_);
    program_.Form4.Button1.click();  // EXECUTA: on to the toolbar
    settle(platform_);
    chooseEveryMunicipalityVariableAndProduct(program_);
    platform_.watchMessageBoxes([](const QMessageBox&) {});
    inside_ = false;
    waitForResultWindow();
    program_.fundo2.SpeedButton4.click();
    if (!failure_.empty()) throw std::runtime_error(failure_);
    if (!inside_) throw std::runtime_error("the result window was not shown");
  }

 private:
  // The limit's message box runs a loop of its own first: the runs start once the result
  // window is on screen, and end with "OK".
  void waitForResultWindow() {
    QTimer::singleShot(20, [this] {
      if (!program_.FRESULTADO.visible()) {
        waitForResultWindow();
        return;
      }
      inside_ = true;
      try {
        settle(platform_);
        for (const SavedForm& form : options_.forms) saveRuns(form);
        if (options_.print) printRuns();
      } catch (const std::exception& error) {
        failure_ = error.what();
      }
      program_.FRESULTADO.BitBtn1.click();
    });
  }

  void saveRuns(const SavedForm& form) {
    program::TFRESULTADO& result = program_.FRESULTADO;
    const std::filesystem::path data = options_.out / ("result." + std::string(form.extension));
    Clock::time_point answered, done;
    // From the second save on the program asks about replacing the files: yes, once the box is
    // on screen, as a person answers it: the paints its showing sets off (its own, and those of
    // the windows the closed save dialog uncovered) are over by then.
    platform_.watchMessageBoxes([&answered, this](QMessageBox& box) {
      if (QAbstractButton* yes = box.button(QMessageBox::Yes)) {
        QEventLoop reading;
        QTimer::singleShot(std::chrono::milliseconds(options_.readingMs), &reading, &QEventLoop::quit);
        reading.exec();
        answered = Clock::now();
        yes->click();
      }
    });
    platform_.watchFileDialogs([&](QFileDialog& dialog) {
      dialog.selectNameFilter(dialog.nameFilters().value(form.filter));
      dialog.selectFile(QString::fromStdString((options_.out / "result").string()));
      answered = Clock::now();
      static_cast<QDialog&>(dialog).accept();
    });
    const kit::ObserverId watching = result.Label3.observe([&](const kit::Control&, kit::Change) {
      if (result.Label3.caption() == text::ansi("Gravação concluida")) done = Clock::now();
    });
    // One save, and how far the resident set rose above where it was when the save began. The
    // first one is a warm-up (it has no old files to replace) and gives the bytes.
    std::vector<double> growths;
    const auto save = [&] {
      done = {};
      const double before = residentMiB();
      ResidentWatch watch;
      result.BitBtn4.click();
      watch.finish();
      if (done == Clock::time_point{}) throw std::runtime_error("the save did not end in \"Gravação concluida\"");
      const double elapsed = milliseconds(done - answered);
      growths.push_back(watch.peak() - before);
      settle(platform_);
      return elapsed;
    };
    save();
    std::ifstream in(data, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The save and its floors in turn, so that a change in the machine's load falls on all of them.
    // A floor "over the old file" truncates a file on disk, as the save replaces the last save's.
    // The peer writes the same table as a workbook, in turn with the program's saves.
    const std::optional<std::string> peer = form.floors ? std::nullopt : onPath("ogr2ogr");
    const std::filesystem::path peerFile = options_.out / "peer.xlsx";
    const std::vector<std::string> peerCommand = {peer.value_or(""), "-f", "XLSX", peerFile.string(),
                                                  (options_.tables / "QAV941.DBF").string()};
    std::vector<double> saves, newFileSaves, floors, syncedFloors, newFileFloors, peers;
    const std::filesystem::path floorFile = options_.out / ("floor." + std::string(form.extension));
    growths.clear();
    for (int i = 0; i < options_.runs; ++i) {
      saves.push_back(save());
      if (form.floors) {
        // A save under names not there yet: no question, the writing begun at the dialog's answer.
        std::filesystem::remove(data);
        if (*form.companion != '\0')
          std::filesystem::remove(std::filesystem::path(data).replace_extension(form.companion));
        newFileSaves.push_back(save());
      }
      if (peer) {
        std::filesystem::remove(peerFile);
        peers.push_back(runTimed(peerCommand));
      }
      if (!form.floors) continue;
      writeOnce(bytes, floorFile, true);
      floors.push_back(writeOnce(bytes, floorFile, false));
      writeOnce(bytes, floorFile, true);
      syncedFloors.push_back(writeOnce(bytes, floorFile, true));
      std::filesystem::remove(floorFile);
      newFileFloors.push_back(writeOnce(bytes, floorFile, false));
    }
    result.Label3.unobserve(watching);
    const Summary saved = summarize(saves), growth = summarize(growths);
    std::printf("answer: %d rows x %d columns; %s file %zu bytes; the question answered after %d ms\n\n",
                result.StringGrid1.rowCount() - 2, result.StringGrid1.colCount(), form.extension, bytes.size(),
                options_.readingMs);
    std::printf("| save as %s (%d runs, after one more) | median | min | max |\n|---|---|---|---|\n", form.extension,
                options_.runs);
    const auto row = [](const char* what, const Summary& summary) {
      std::printf("| %s | %.1f ms | %.1f ms | %.1f ms |\n", what, summary.median, summary.minimum, summary.maximum);
    };
    row("GRAVAR: dialog answered to \"Gravação concluida\"", saved);
    std::printf("| resident set growth over the save | %.1f MiB | %.1f MiB | %.1f MiB |\n", growth.median,
                growth.minimum, growth.maximum);
    if (form.floors) {
      const Summary floor = summarize(floors), synced = summarize(syncedFloors), newFile = summarize(newFileFloors);
      row("floor: the same bytes, one write over the old file", floor);
      row("floor: one write and fsync over the old file", synced);
      row("floor: one write into a new file", newFile);
      row("GRAVAR into new files (no question): dialog answered to \"Gravação concluida\"", summarize(newFileSaves));
      std::printf(
          "\nsave / floor: %.2fx; save / floor with fsync: %.2fx; save / floor into a new file: %.2fx; "
          "under 1 s: %s\n\n",
          saved.median / floor.median, saved.median / synced.median, saved.median / newFile.median,
          saved.median < 1000 ? "met" : "missed");
    } else if (peer) {
      const Summary peerTimes = summarize(peers);
      row("peer: ogr2ogr -f XLSX of QAV941.DBF (the whole process)", peerTimes);
      std::printf("\nsave / peer: %.2fx; under 1.5 s: %s; resident set growth under 50 MB: %s\n\n",
                  saved.median / peerTimes.median, saved.median < 1500 ? "met" : "missed",
                  growth.maximum * 1.048576 < 50 ? "met" : "missed");
    } else {
      std::printf("\n(no ogr2ogr on the path: apt-get install gdal-bin for the peer)\n\n");
    }
  }

  void printRuns() {
    program::TFRESULTADO& result = program_.FRESULTADO;
    platform_.desktopPrinter().useFileOnly();
    std::vector<double> times, rates;
    int pages = 0;
    std::vector<double> before, quarters(4, 0);
    for (int i = 0; i < options_.runs; ++i) {
      before.push_back(residentMiB());
      ResidentWatch watch;
      const Clock::time_point start = Clock::now();
      result.BitBtn3.click();
      const double elapsed = milliseconds(Clock::now() - start);
      watch.finish();
      const std::string status = result.Label2.caption();
      const std::string prefix = text::ansi("Impressão concluida  ");
      if (status.rfind(prefix, 0) != 0) throw std::runtime_error("the print did not end: " + status);
      const QString file = QDir(QString::fromStdString(options_.tables.string()))
                               .filePath(desktop::toQString(status.substr(prefix.size())));
      pages = pdfPages(file);
      QFile::remove(file);
      times.push_back(elapsed);
      rates.push_back(pages / (elapsed / 1000.0));
      const std::vector<double> peaks = watch.quarterPeaks();
      for (std::size_t q = 0; q < 4; ++q) quarters[q] = std::max(quarters[q], peaks[q]);
      settle(platform_);
    }
    const Summary time = summarize(times), rate = summarize(rates);
    std::printf("| print to PDF (%d runs) | median | min | max |\n|---|---|---|---|\n", options_.runs);
    std::printf("| IMPRIMIR: click to \"Impressão concluida\", %d pages | %.1f ms | %.1f ms | %.1f ms |\n", pages,
                time.median, time.minimum, time.maximum);
    std::printf("| pages per second | %.0f | %.0f | %.0f |\n", rate.median, rate.minimum, rate.maximum);
    std::printf(
        "\nresident set before the first print %.1f MiB; largest over the prints, by quarter of the print: "
        "%.1f / %.1f / %.1f / %.1f MiB\n",
        before.front(), quarters[0], quarters[1], quarters[2], quarters[3]);
  }

  const Options& options_;
  desktop::DesktopPlatform& platform_;
  program::Program& program_;
  bool inside_ = false;
  std::string failure_;
};

int runBenchmark(int argc, char** argv) {
  useQuietOffscreenPlatform();
  QApplication qtApplication(argc, argv);
  Options options;
  try {
    options = parseOptions(argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "output-bench: %s\n%s", failure.what(), kUsage);
    return 2;
  }
  std::filesystem::create_directories(options.out);
  std::filesystem::current_path(options.tables);
  desktop::DesktopPlatform platform;
  kit::Application app(platform);
  program::Program program(app, text::programPathText(std::filesystem::current_path()));
  Benchmark benchmark(options, platform, program);
  if (!runInProgram(app, "output-bench", [&] { benchmark.run(); })) return 1;
  std::printf("peak resident set of this process: %.1f MiB\n", peakResidentMiB());
  return 0;
}

}  // namespace
}  // namespace qav94::bench

int main(int argc, char** argv) { return qav94::bench::runBenchmark(argc, argv); }
