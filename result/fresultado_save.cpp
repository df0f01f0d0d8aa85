// TFRESULTADO::BitBtn4Click, "GRAVAR": the result saved in the form the save dialog's filter
// chose: a data file and a layout file (TXT, the default), a workbook or a CSV file.

#include <cctype>
#include <filesystem>
#include <optional>
#include <vector>

#include "kit/application.hpp"
#include "result/fresultado.hpp"
#include "result/replacing_file.hpp"
#include "shell/program.hpp"
#include "text/encoding.hpp"
#include "text/path_text.hpp"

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
}  // namespace

const std::vector<TFRESULTADO::OutputFormat>& TFRESULTADO::outputFormats() {
  static const std::vector<OutputFormat> formats = {
      {"All files (*.txt)|*.TXT", "TXT", "LAY", &TFRESULTADO::writeSavedFiles},
      {"Pasta de trabalho do Excel (*.xlsx)|*.xlsx", "xlsx", "", &TFRESULTADO::writeWorkbook},
      {ansi("CSV UTF-8, separado por vírgulas (*.csv)|*.csv"), "csv", "", &TFRESULTADO::writeCsvFile},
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
  const std::optional<kit::SaveFileChoice> choice = application().platform().askSaveFileName(request);
  if (!choice) return;
  const OutputFormat& format = formats[choice->filter < formats.size() ? choice->filter : 0];
  const std::string& chosen = choice->fileName;
  Edit1.setText(chosen);
  const std::size_t dot = extensionDot(chosen);
  // The data and layout pair keeps its extensions whatever was typed; the other forms take the
  // name as chosen, with their extension when it has none.
  std::string file = chosen;
  std::string companion;
  if (!format.companion.empty()) {
    if (dot != std::string::npos && !isTxtExtension(chosen, dot)) {
      application().messageBox(ansi("O sistema só grava dados com extenção TXT"));
    }
    const std::string base = chosen.substr(0, dot);
    file = base + "." + format.extension;
    companion = base + "." + format.companion;
  } else if (dot == std::string::npos) {
    file = chosen + "." + format.extension;
  }
  Label3.setCaption("Gravando o arquivo:  " + chosen);
  Label3.show();
  Edit1.hide();
  Gauge1.show();
  if (Edit1.text().empty()) {
    application().messageBox("Digite o nome do arquivo");
  } else {
    setCursor(kit::Cursor::HourGlass);
    try {
      (this->*format.write)(file, companion);
      Panel1.setCaption("Arquivo:  " + file + " Gravado");
      Panel2.setCaption(companion.empty() ? std::string() : "Arquivo:  " + companion + " Gravado");
      Gauge1.hide();
      Panel1.show();
      // One file, one notice: the second may still show from a save of the pair before.
      if (companion.empty()) {
        Panel2.hide();
      } else {
        Panel2.show();
      }
      Label3.setCaption(ansi("Gravação concluida"));
    } catch (const FileError& error) {
      // Nothing was written over: the window goes back to how it was and says why.
      Gauge1.hide();
      Gauge1.setProgress(0);
      Label3.hide();
      setCursor(kit::Cursor::Default);
      application().platform().showMessage(kit::MessageKind::Error, application().title(), error.what());
    }
    setCursor(kit::Cursor::Default);
  }
  // The dialog may have moved the current directory, where the next query looks for the tables.
  std::error_code failed;
  std::filesystem::current_path(text::hostPath(program_.DirInicial), failed);
  if (failed) application().warningBox(ansi("Diretório não encontrado"));
}

}  // namespace qav94::program
