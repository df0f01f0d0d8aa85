// qav94-sql: runs the statement in a file against the survey tables of a directory and prints the
// answer, the way the program's query sees it.

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "engine/query.hpp"
#include "text/encoding.hpp"
#include "tools/sqlrun/answer_printer.hpp"
#include "tools/sqlrun/statement_file.hpp"

namespace {

// UTF-8, as the terminal shows it.
constexpr std::string_view kUsage =
    "uso: qav94-sql DIR ARQUIVO\n"
    "     qav94-sql --help | --version\n"
    "  Executa o comando cujas linhas estão em ARQUIVO (UTF-8, UTF-16 com marca de ordem dos\n"
    "  bytes ou Windows-1252) sobre as tabelas de DIR; escreve cada linha da resposta com os\n"
    "  campos separados por TAB e, por fim, \"ROWS n\". TAB, CR, LF e barra invertida dentro de\n"
    "  um valor saem como \\t, \\r, \\n e \\\\; os demais caracteres de controle (ESC, DEL...)\n"
    "  como \\x seguido do código em dois dígitos hexadecimais (ESC sai como \\x1b); as\n"
    "  mensagens de erro, também. ARQUIVO deve ser um arquivo comum de até 1024 KB.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::printf("qav94-sql %s\n", QAV94_VERSION);
    return 0;
  }
  if (argc != 3) {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
    return 2;
  }
  try {
    qav94::engine::Query query;
    query.sql() = qav94::tools::statementLines(qav94::tools::readWholeFile(argv[2]));
    query.setDatabaseName(argv[1]);
    query.open();
    qav94::tools::printAnswer(query, stdout);
  } catch (const std::bad_alloc&) {
    std::fputs("Memória insuficiente\n", stderr);  // UTF-8, as the terminal shows it
    return 1;
  } catch (const std::exception& failure) {  // every message is Windows-1252
    const std::string shown = qav94::tools::terminalText(failure.what());
    std::fprintf(stderr, "%s\n", shown.c_str());
    return 1;
  }
  return 0;
}
