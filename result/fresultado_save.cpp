// TFRESULTADO::BitBtn4Click, "GRAVAR": the result saved as a data file and a layout file.

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <future>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "kit/application.hpp"
#include "result/fresultado.hpp"
#include "result/replacing_file.hpp"
#include "result/saved_files.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"
#include "text/system_error_text.hpp"

namespace qav94::program {

using text::ansi;

namespace {
// The data file is made and written in blocks of this many rows: a widened result's block is
// about 1 MB, few writes and buffers that stay small.
constexpr std::size_t kBlockRows = 256;

// Blocks made into text at once: the save's time is mostly this, and rows are independent.
std::size_t formattingThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 4u); }

// Rows [first, last) of the answer as lines of the data file.
std::string dataLines(const engine::Query& query, std::size_t first, std::size_t last,
                      const std::vector<engine::FixedWidthField>& fields) {
  std::string text;
  query.appendFixedWidthLines(first, last, fields, text, kLineEnd);
  return text;
}

// Those lines made on another thread or, when no thread can be had, on this one when wanted.
std::future<std::string> formattedBlock(const engine::Query& query, std::size_t first, std::size_t last,
                                        const std::vector<engine::FixedWidthField>& fields) {
  try {
    return std::async(std::launch::async, dataLines, std::cref(query), first, last, std::cref(fields));
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, dataLines, std::cref(query), first, last, std::cref(fields));
  }
}

// Where the extension of a chosen name starts (its "."): the first "." of the file name itself,
// so a "." in a directory name changes nothing.
std::size_t extensionDot(const std::string& chosen) {
  const std::size_t separator = chosen.rfind('\\');
  return chosen.find('.', separator == std::string::npos ? 0 : separator + 1);
}

bool isTxtExtension(const std::string& chosen, std::size_t dot) {
  std::string extension = chosen.substr(dot + 1, 3);
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension == "TXT";
}

// A name of the program as the user's system writes it.
std::string shownName(const std::string& name) { return text::shownPath(text::hostPath(name)); }

// Whether the two files of base may replace those already there: asked once, naming each file
// that would be replaced.
bool replacingAgreed(kit::Application& application, const std::string& base) {
  std::vector<std::string> existing;
  for (const char* extension : {".TXT", ".LAY"}) {
    std::error_code unknown;  // a file that cannot be looked at is reported by the save itself
    if (std::filesystem::exists(std::filesystem::symlink_status(text::hostPath(base + extension), unknown)))
      existing.push_back(shownName(base + extension));
  }
  if (existing.empty()) return true;
  const std::string question = existing.size() == 1
                                   ? ansi("O arquivo ") + existing[0] + ansi(" já existe. Deseja substituí-lo?")
                                   : ansi("Os arquivos ") + existing[0] + " e " + existing[1] +
                                         ansi(" já existem. Deseja substituí-los?");
  return application.questionBox(question);
}

// The folder part of a chosen name, where the dialog opens again.
std::string folderOf(const std::string& chosen) {
  const std::size_t separator = chosen.rfind('\\');
  if (separator == std::string::npos) return {};
  return chosen.substr(0, std::max<std::size_t>(separator, 1));
}

// The message of a save that failed, for the exception being handled.
std::string failureText(const std::string& dataName) {
  const std::string failed = ansi("Não foi possível gravar o arquivo ") + shownName(dataName) + ". ";
  try {
    throw;
  } catch (const FileError& error) {
    return error.what();
  } catch (const std::exception& error) {
    return failed + text::exceptionText(error);
  } catch (...) {
    return failed + ansi("Erro não identificado.");
  }
}
}  // namespace

void TFRESULTADO::BitBtn4Click() {
  Label2.hide();
  kit::SaveFileRequest request;
  request.fileName = "*.TXT";
  request.filter = "All files (*.txt)|*.TXT";
  request.defaultExtension = "TXT";
  // The dialog knows only the name typed; the files written are asked about below.
  request.confirmOverwrite = false;
  std::optional<std::string> chosen;
  std::size_t dot = std::string::npos;
  for (;;) {
    chosen = application().platform().askSaveFileName(request);
    if (!chosen) return;
    dot = extensionDot(*chosen);
    if (dot != std::string::npos && !isTxtExtension(*chosen, dot)) {
      application().messageBox(ansi("O sistema só grava dados com extenção TXT"));
    }
    if (chosen->empty() || replacingAgreed(application(), chosen->substr(0, dot))) break;
    // "Não": the dialog again, at the name chosen.
    request.initialDirectory = folderOf(*chosen);
    request.fileName = chosen->substr(chosen->rfind('\\') + 1);
  }
  Edit1.setText(*chosen);
  Label3.setCaption("Gravando o arquivo:  " + shownName(*chosen));
  Label3.show();
  Edit1.hide();
  Gauge1.show();
  const std::string base = chosen->substr(0, dot);
  if (Edit1.text().empty()) {
    application().messageBox("Digite o nome do arquivo");
  } else {
    setCursor(kit::Cursor::HourGlass);
    try {
      writeSavedFiles(base);
      Panel1.setCaption("Arquivo:  " + shownName(base + ".TXT") + " Gravado");
      Panel2.setCaption("Arquivo:  " + shownName(base + ".LAY") + " Gravado");
      Gauge1.hide();
      Panel1.show();
      Panel2.show();
      Label3.setCaption(ansi("Gravação concluida"));
    } catch (...) {
      // Nothing was replaced: the window goes back to how it was, with no notice of an earlier
      // save, and says why.
      Gauge1.hide();
      Gauge1.setProgress(0);
      Label3.hide();
      Panel1.hide();
      Panel2.hide();
      setCursor(kit::Cursor::Default);
      application().platform().showMessage(kit::MessageKind::Error, application().title(), failureText(base + ".TXT"));
    }
    setCursor(kit::Cursor::Default);
  }
  // The dialog may have moved the current directory, where the next query looks for the tables.
  std::error_code failed;
  std::filesystem::current_path(text::hostPath(program_.DirInicial), failed);
  if (failed) application().warningBox(ansi("Diretório não encontrado"));
}

void TFRESULTADO::writeSavedFiles(const std::string& base) {
  const std::filesystem::path dataFile = text::hostPath(base + ".TXT");
  const std::filesystem::path layoutFile = text::hostPath(base + ".LAY");
  // Every column of the result: below its column count a 99 is AP309, a real column.
  const auto entries = request::resultCatalogueIndexes(program_.IndiceCatalogo, Query1.fieldCount());
  const kit::ListBox& headings = program_.FROTEIRO.ListBox7;
  std::vector<engine::FixedWidthField> columns;
  std::vector<LayoutField> fields;
  for (std::size_t j = 0; j < entries.size(); ++j) {
    const int row = static_cast<int>(j);
    fields.push_back(
        {row < headings.count() ? headings.item(row) : std::string(), program_.TamanhoCatalogo[entries[j]]});
    columns.push_back(dataFileField(request::columnKind(entries[j]), static_cast<std::size_t>(fields.back().width)));
  }

  ReplacingFile data(dataFile, text::shownPath(dataFile));
  Query1.first();
  const std::size_t records = Query1.recordCount();
  Gauge1.setMaxValue(static_cast<int>(records));
  // Blocks of rows become text on other threads, a few at once, while this thread writes
  // the finished ones in order and moves the gauge and the cursor on. Declared after what the
  // threads read, so an error here waits for them before that goes.
  std::deque<std::future<std::string>> blocks;
  std::size_t formatted = 0;
  for (std::size_t written = 0; written < records; written += kBlockRows) {
    while (formatted < records && blocks.size() < formattingThreads()) {
      const std::size_t last = std::min(formatted + kBlockRows, records);
      blocks.push_back(formattedBlock(Query1, formatted, last, columns));
      formatted = last;
    }
    const std::string text = blocks.front().get();
    blocks.pop_front();
    for (std::size_t row = written; row < std::min(written + kBlockRows, records); ++row) {
      Gauge1.setProgress((Gauge1.progress() + 1) % static_cast<int>(records));
      Query1.next();
    }
    data.write(text);
  }
  data.finish();

  ReplacingFile layout(layoutFile, text::shownPath(layoutFile));
  layout.write(layoutFileText(fields));
  layout.finish();
  // Both complete before either replaces a file: a failure above leaves both old files.
  commitTogether(data, layout);
}

}  // namespace qav94::program
