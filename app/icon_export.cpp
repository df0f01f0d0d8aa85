// qav94-icons PASTA NOME: the program's icon into PASTA as the hicolor theme lays it out, in the
// build (no display needed).

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "desktop/desktop.hpp"
#include "desktop/program_icon.hpp"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("uso: qav94-icons PASTA NOME\n", stderr);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int qtArgc = 1;
  qav94::desktop::Desktop desktop(qtArgc, argv);
  const std::optional<std::string> failure = qav94::desktop::writeProgramIcon(argv[1], argv[2]);
  if (failure) {
    std::fprintf(stderr, "qav94-icons: %s\n", failure->c_str());
    return 1;
  }
  return 0;
}
