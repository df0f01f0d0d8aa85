#pragma once
// The only door to the outside: the desktop implements it with Qt, the tests with
// ScriptedPlatform. All text is Windows-1252.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "kit/printer.hpp"

namespace qav94::kit {

class Form;
class Control;
struct ChartOperation;

enum class MessageKind { Plain, Information, Warning, Error, Question };

struct SaveFileRequest {
  std::string title;
  // The name the dialog starts with; one with a wildcard ("*.TXT") starts with no name.
  std::string fileName;
  std::string defaultExtension;
  // Pairs of description and patterns, "Texto (*.txt)|*.TXT|Planilha|*.xlsx".
  std::string filter;
  std::size_t chosenFilter = 0;  // the pair chosen at first
  std::string initialDirectory;
  bool confirmOverwrite = true;
};

struct SaveFileChoice {
  std::string fileName;    // a Windows-1252 path text
  std::size_t filter = 0;  // the filter pair chosen, from 0
};

struct SystemFigures {
  // The operating system and the C library, each by name and version ("Linux", "6.1.0";
  // "glibc", "2.36"); a version may be empty when the system does not tell it.
  std::string systemName, systemVersion, libraryName, libraryVersion;
  bool enhancedMode = false;
  bool coprocessor = false;
  std::uint64_t freeMemoryBytes = 0;
  unsigned freeResourcesPercent = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Modal, one OK button.
  virtual void showMessage(MessageKind kind, const std::string& caption, const std::string& text) = 0;
  // Modal, with "Sim" and "Não" ("Não" for Enter and Esc alike); true for "Sim".
  virtual bool askYesNo(const std::string& caption, const std::string& text) = 0;
  // Make the window visible (non-blocking).
  virtual void showForm(Form& form) = 0;
  virtual void hideForm(Form& form) = 0;
  virtual void raiseForm(Form& form) = 0;
  // Show the form and run a nested loop until it is hidden; the windows open when it starts
  // are disabled meanwhile.
  virtual void runModal(Form& form) = 0;
  // Paint now, inside a running handler (gauges).
  virtual void repaintNow(Control& control) = 0;
  // A chart control accepted an operation (the desktop draws the chart from the control's state).
  virtual void chartOperation(const Control& chart, const ChartOperation& operation) = 0;
  // The name and filter chosen, or none when cancelled.
  virtual std::optional<SaveFileChoice> askSaveFileName(const SaveFileRequest& request) = 0;
  virtual void showHelp(const std::string& helpFile, const std::string& context) = 0;
  // The canvas of the system's default printer.
  virtual Printer& printer() = 0;
  // The thousands separator of the user's number settings (Windows-1252).
  virtual char thousandsSeparator() const = 0;
  virtual SystemFigures systemFigures() = 0;
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  // Returns the exit code.
  virtual int runMessageLoop() = 0;
  virtual void quit(int exitCode) = 0;
};

}  // namespace qav94::kit
