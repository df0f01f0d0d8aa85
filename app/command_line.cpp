/*
 * Turns the arguments into one decision for the caller: run, print a text, or refuse with a
 * message in Portuguese. The scan goes left to right and returns at the first argument that
 * settles the outcome, so `--help` wins over a bad option after it and loses to one before it.
 */
#include "app/command_line.hpp"

namespace qav94::app {

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool optionsEnded = false;
  for (const std::string& argument : arguments) {
    if (!optionsEnded && (argument == "--help" || argument == "-h")) return {CommandLine::Action::Help, {}, {}};
    if (!optionsEnded && argument == "--version") return {CommandLine::Action::Version, {}, {}};
    if (!optionsEnded && argument == "--") {
      // From here on dashes mean nothing special: `-- -h` names a folder called -h.
      optionsEnded = true;
    } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
      // A lone "-" is too short for this test and passes on as a folder name.
      return {CommandLine::Action::Refuse, {}, "opção desconhecida: " + argument};
    } else if (line.folder) {
      return {CommandLine::Action::Refuse, {}, "só uma pasta pode ser indicada"};
    } else if (argument.empty()) {
      return {CommandLine::Action::Refuse, {}, "o nome da pasta está vazio"};
    } else {
      line.folder = argument;
    }
  }
  return line;
}

std::string usageText() {
  return "uso: qav94 [PASTA]\n"
         "     qav94 --help | --version\n"
         "  Consulta as tabelas QAV941.DBF e QAV942.DBF da pesquisa SAFRALIS 1994.\n"
         "  Com PASTA, trabalha nessa pasta. Sem ela, trabalha na pasta atual quando ela tem as\n"
         "  duas tabelas; senão, na pasta de dados do usuário ($XDG_DATA_HOME/qav94, ou\n"
         "  ~/.local/share/qav94), criada na primeira vez com cópias das tabelas de exemplo.\n";
}

std::string versionText() { return std::string("qav94 ") + QAV94_VERSION + "\n"; }

}  // namespace qav94::app
