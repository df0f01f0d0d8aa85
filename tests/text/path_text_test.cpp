#include "text/path_text.hpp"

#include <gtest/gtest.h>

#include "text/encoding.hpp"

namespace qav94::text {
namespace {

TEST(PathText, ADirectoryIsProgramTextOnlyWhenItsTextNamesItAgain) {
  struct Case {
    const char* path;  // as the file system holds it
    bool exact;
  };
  const Case cases[] = {
      {"/home/ana/SAFRA", true},
      {"/dados/PROJEÇÃO", true},
      {"/dados/日本", false},            // no Windows-1252 byte
      {"/dados/PROJE\xC7\xC3O", false},  // not UTF-8: the name cannot be given back as it is
      {"/dados/SAFRA\\1994", false},   // the backslash would read back as a separator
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
