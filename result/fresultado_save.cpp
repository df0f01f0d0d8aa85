// TFRESULTADO::BitBtn4Click, "GRAVAR": the result saved in the form the save dialog's filter
// chose: a data file and a layout file (TXT, the default), a workbook or a CSV file.

#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/application.hpp"
#include "result/fresultado.hpp"
#include "result/replacing_file.hpp"
#include "result/saving_output.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"
#include "text/system_error_text.hpp"

namespace qav94::program {

using text::ansi;

namespace {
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

// Whether the files to be written may replace those already there: asked once, naming each file
// that would be replaced.
bool replacingAgreed(kit::Application& application, const std::vector<std::string>& files) {
  std::vector<std::string> existing;
  for (const std::string& file : files) {
    std::error_code unknown;  // a file that cannot be looked at is reported by the save itself
    if (std::filesystem::exists(std::filesystem::symlink_status(text::hostPath(file), unknown)))
      existing.push_back(shownName(file));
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
std::string failureText(const std::string& file) {
  const std::string failed = ansi("Não foi possível gravar o arquivo ") + shownName(file) + ". ";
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

const std::vector<TFRESULTADO::OutputFormat>& TFRESULTADO::outputFormats() {
  static const std::vector<OutputFormat> formats = {
      {"All files (*.txt)|*.TXT", "TXT", "LAY", &TFRESULTADO::beginSavedFiles},
      {"Pasta de trabalho do Excel (*.xlsx)|*.xlsx", "xlsx", "", &TFRESULTADO::beginWorkbook},
      {ansi("CSV UTF-8, separado por vírgulas (*.csv)|*.csv"), "csv", "", &TFRESULTADO::beginCsvFile},
  };
  return formats;
}

void TFRESULTADO::BitBtn4Click() {
  Label2.hide();
  const std::vector<OutputFormat>& formats = outputFormats();
  kit::SaveFileRequest request;
  request.fileName = "*.TXT";
  for (const OutputFormat& format : formats) request.filter += (request.filter.empty() ? "" : "|") + format.filter;
  request.defaultExtension = formats.front().extension;
  // The dialog knows only the name typed; the files written are asked about below.
  request.confirmOverwrite = false;
  std::optional<kit::SaveFileChoice> choice;
  const OutputFormat* format = nullptr;
  std::string file, companion;
  std::unique_ptr<SavingOutput> output;
  for (;;) {
    choice = application().platform().askSaveFileName(request);
    if (!choice) return;
    format = &formats[choice->filter < formats.size() ? choice->filter : 0];
    const std::string& chosen = choice->fileName;
    const std::size_t dot = extensionDot(chosen);
    // The data and layout pair keeps its extensions whatever was typed; the other forms take
    // the name as chosen, with their extension when it has none.
    file = chosen;
    companion.clear();
    if (!format->companion.empty()) {
      if (dot != std::string::npos && !isTxtExtension(chosen, dot)) {
        application().messageBox(ansi("O sistema só grava dados com extenção TXT"));
      }
      const std::string base = chosen.substr(0, dot);
      file = base + "." + format->extension;
      companion = base + "." + format->companion;
    } else if (dot == std::string::npos) {
      file = chosen + "." + format->extension;
    }
    std::vector<std::string> written{file};
    if (!companion.empty()) written.push_back(companion);
    if (chosen.empty()) break;
    // Written from now on, while the question may be on screen: a "Sim" finds it done or on its
    // way, and a "Não" drops it, nothing replaced.
    output = (this->*format->begin)(file, companion);
    if (replacingAgreed(application(), written)) break;
    output.reset();
    // "Não": the dialog again, at the name and the form chosen.
    request.initialDirectory = folderOf(chosen);
    request.fileName = chosen.substr(chosen.rfind('\\') + 1);
    request.chosenFilter = choice->filter;
  }
  const std::string& chosen = choice->fileName;
  Edit1.setText(chosen);
  Label3.setCaption("Gravando o arquivo:  " + shownName(chosen));
  Label3.show();
  Edit1.hide();
  Gauge1.show();
  if (Edit1.text().empty()) {
    application().messageBox("Digite o nome do arquivo");
  } else {
    setCursor(kit::Cursor::HourGlass);
    try {
      output->complete(Query1, Gauge1);
      Panel1.setCaption("Arquivo:  " + shownName(file) + " Gravado");
      Panel2.setCaption(companion.empty() ? std::string() : "Arquivo:  " + shownName(companion) + " Gravado");
      Gauge1.hide();
      Panel1.show();
      // One file, one notice: the second may still show from a save of the pair before.
      if (companion.empty()) {
        Panel2.hide();
      } else {
        Panel2.show();
      }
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
      application().platform().showMessage(kit::MessageKind::Error, application().title(), failureText(file));
    }
    output.reset();
    setCursor(kit::Cursor::Default);
  }
  // The dialog may have moved the current directory, where the next query looks for the tables.
  std::error_code failed;
  std::filesystem::current_path(text::hostPath(program_.DirInicial), failed);
  if (failed) application().warningBox(ansi("Diretório não encontrado"));
}

}  // namespace qav94::program
