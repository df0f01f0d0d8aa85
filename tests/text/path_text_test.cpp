#include "text/path_text.hpp"

#include <gtest/gtest.h>

#include "text/encoding.hpp"

namespace qav94::text {
namespace {

TEST(PathText, ProgramTextHoldsBackslashesAndTheScreenTheHostForm) {
  struct Case {
    const char* path;  // as the file system holds it
    const char* program;
    const char* shown;
  };
  const Case cases[] = {
      {"/home/ana/dados.v2/saida.TXT", "\\home\\ana\\dados.v2\\saida.TXT", "/home/ana/dados.v2/saida.TXT"},
      {"/dados/PROJEÇÃO", "\\dados\\PROJEÇÃO", "/dados/PROJEÇÃO"},
      {"relativo/consulta", "relativo\\consulta", "relativo/consulta"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(programPathText(c.path), ansi(c.program)) << c.path;
    EXPECT_EQ(hostPath(ansi(c.program)), std::filesystem::path(c.path)) << c.path;
    EXPECT_EQ(shownPath(c.path), ansi(c.shown)) << c.path;
    EXPECT_EQ(shownPath(hostPath(ansi(c.program))), ansi(c.shown)) << c.path;
  }
  // DirInicial + "\QAV.HLP" and a path typed with either separator name the same file.
  EXPECT_EQ(hostPath(ansi("/dados/PROJEÇÃO\\QAV.HLP")).string(), "/dados/PROJEÇÃO/QAV.HLP");
}

TEST(PathText, ADirectoryIsProgramTextOnlyWhenItsTextNamesItAgain) {
  struct Case {
    const char* path;  // as the file system holds it
    bool exact;
  };
  const Case cases[] = {
      {"/home/ana/SAFRA", true},        {"/dados/PROJEÇÃO", true}, {"/dados/日本", false},  // no Windows-1252 byte
      {"/dados/PROJE\xC7\xC3O", false},  // not UTF-8: the name cannot be given back as it is
      {"/dados/SAFRA\\1994", false},     // the backslash would read back as a separator
  };
  for (const Case& c : cases) {
    const std::optional<std::string> text = exactProgramPathText(c.path);
    EXPECT_EQ(text.has_value(), c.exact) << c.path;
    if (text) {
      EXPECT_EQ(hostPath(*text), std::filesystem::path(c.path));
    }
  }
}

}  // namespace
}  // namespace qav94::text
