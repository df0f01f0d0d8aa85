// The layer map of ARCHITECTURE.md holds for the whole tree; and the checker finds the edges
// a map forbids, shown on a small tree of its own.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/structure/include_map.hpp"
#include "tests/support/table_files.hpp"

namespace qav94::structure {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::ScratchDirectory;
using testing::writeFile;

// Gives one line per breach, led by two blanks; the comparison in EdgesOutsideTheMapAreFound
// counts on both the blanks and the colon.
std::string listed(const std::vector<Breach>& breaches) {
  std::string out;
  for (const Breach& breach : breaches) out += "  " + breach.where + ": " + breach.what + "\n";
  return out;
}

class ProjectTree : public ::testing::Test {
 protected:
  const fs::path root = QAV94_SOURCE_DIR;
  // Needs root declared above it: members are initialised in the order of their declaration, and
  // this one reads through root.
  const LayerMap map = parseLayerMap(readFile(root / "ARCHITECTURE.md"));
};

TEST_F(ProjectTree, TheMapNamesOnlyWhatExists) {
  // An empty map has nothing to be wrong about, so without this the check below would pass on a
  // table that was never read.
  ASSERT_TRUE(map.contains("text") && map.contains("desktop") && map.contains("tests")) << "the table was not read";
  const std::vector<Breach> breaches = checkMap(map, root);
  EXPECT_TRUE(breaches.empty()) << listed(breaches);
}

TEST_F(ProjectTree, EveryIncludeFollowsTheMap) {
  const std::vector<Breach> breaches = checkTree(map, root);
  EXPECT_TRUE(breaches.empty()) << listed(breaches);
}

// A little tree: kit below shell, dialogs reaching shell only for its program object.
class SmallTree : public ::testing::Test {
 protected:
  // Lays out one folder for each row of the map below, since checkMap reports a row whose folder
  // is missing. tree is ready by then: members are initialised before the constructor's body runs,
  // wherever the class declares them.
  SmallTree() {
    for (const char* folder : {"kit", "shell", "dialogs", "desktop", "notes"}) fs::create_directories(tree / folder);
    writeFile(tree / "kit/control.hpp", "#pragma once\n");
    writeFile(tree / "shell/program.hpp", "#pragma once\n");
    writeFile(tree / "shell/toolbar.hpp", "#pragma once\n");
    writeFile(tree / "notes/todo.txt", "no sources here\n");
  }

  // Adds one file and checks the whole tree, not just that file, so a fault left over from an
  // earlier case would show up in the result.
  std::vector<Breach> check(const std::string& file, const std::string& text) {
    fs::create_directories((tree / file).parent_path());
    writeFile(tree / file, text);
    return checkTree(map, tree.path());
  }

  ScratchDirectory tree;
  // The table after the next heading is there to be ignored: its x and y must not turn up in the
  // map.
  const LayerMap map = parseLayerMap(
      "# Architecture\n\n## Layers\n\n"
      "| folder | holds | may include |\n|---|---|---|\n"
      "| `desktop/` | Qt views | `kit`, `Qt` |\n"
      "| `dialogs/` | forms | `shell/program.hpp`, `kit` |\n"
      "| `shell/` | forms | `kit` |\n"
      "| `kit/` | controls | - |\n"
      "| `notes/` | text only | - |\n\n"
      "## Next\n\n| a | b |\n|---|---|\n| `x/` | `y` |\n");
};

TEST_F(SmallTree, TheTableUnderLayersIsTheMap) {
  // The trailing slashes and the backquotes are gone from the names, and a dash leaves an empty
  // list rather than a name.
  EXPECT_EQ(map, (LayerMap{{"desktop", {"kit", "Qt"}},
                           {"dialogs", {"shell/program.hpp", "kit"}},
                           {"shell", {"kit"}},
                           {"kit", {}},
                           {"notes", {}}}));
  EXPECT_TRUE(checkMap(map, tree.path()).empty()) << listed(checkMap(map, tree.path()));
  EXPECT_THROW(parseLayerMap("# Architecture\n\nno table\n"), std::runtime_error);
}

TEST_F(SmallTree, EdgesOutsideTheMapAreFound) {
  struct Case {
    const char* file;
    const char* text;
    const char* breach;  // the start of the one breach expected, or empty for none
  };
  // The cases run in order on one shared tree. The number after a file name is the directive's
  // line: 2 for QString, which stands below a comment and has blanks around its number sign.
  const Case cases[] = {
      {"kit/list.cpp", "#include \"kit/control.hpp\"\n#include <vector>\n", ""},
      {"kit/list.cpp", "#include \"control.hpp\"\n", ""},  // beside the file
      {"kit/list.cpp", "#include \"shell/program.hpp\"\n",
       "kit/list.cpp:1: includes \"shell/program.hpp\": kit/ -> shell"},
      {"kit/list.cpp", "// Qt\n  #  include <QString>\n", "kit/list.cpp:2: includes <QString>: kit/ -> Qt"},
      {"kit/list.cpp", "#include <shell/program.hpp>\n#include <sys/stat.h>\n",
       "kit/list.cpp:1: includes <shell/program.hpp>: kit/ -> shell"},
      {"desktop/view.cpp", "#include <QWidget>\n#include \"kit/control.hpp\"\n", ""},
      {"dialogs/form.cpp", "#include \"shell/program.hpp\"\n", ""},
      {"dialogs/form.cpp", "#include \"shell/toolbar.hpp\"\n", "dialogs/form.cpp:1: includes \"shell/toolbar.hpp\""},
      // judged where they lead, not by their first folder
      {"kit/list.cpp", "#include \"kit/../shell/program.hpp\"\n",
       "kit/list.cpp:1: includes \"kit/../shell/program.hpp\": kit/ -> shell"},
      {"kit/list.cpp", "#include <kit/./../shell/program.hpp>\n",
       "kit/list.cpp:1: includes <kit/./../shell/program.hpp>: kit/ -> shell"},
      {"dialogs/form.cpp", "#include \"kit/../shell/./program.hpp\"\n", ""},
      {"shell/form.cpp", "#include \"kit/missing.hpp\"\n",
       "shell/form.cpp:1: includes \"kit/missing.hpp\", which is not"},
      {"tools/run.cpp", "int main() {}\n", "tools: holds sources but has no row"},
      {"build-x/gen.cpp", "#include <QWidget>\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + std::string(": ") + c.text);
    const std::vector<Breach> breaches = check(c.file, c.text);
    if (*c.breach == '\0') {
      EXPECT_TRUE(breaches.empty()) << listed(breaches);
    } else {
      ASSERT_EQ(breaches.size(), 1u) << listed(breaches);
      // Only the start is compared, after the two blanks that listed puts first, so the rest of
      // the message may change freely.
      EXPECT_TRUE(listed(breaches).starts_with("  " + std::string(c.breach))) << listed(breaches);
    }
    const fs::path folder = fs::path(c.file).parent_path();
    // Puts the tree back as the constructor left it: the file goes, and so does a folder made for
    // this case, such as tools, while kit and the other folders of the map stay for the next one.
    fs::remove(tree / c.file);
    if (!map.contains(folder.string())) fs::remove_all(tree / folder);
  }
}

TEST_F(SmallTree, AMapNamingWhatIsNotThereIsItselfWrong) {
  // Works on a copy, since the fixture's map is const. The three faults are a header not on disk,
  // a name that is neither folder nor file, and a row whose folder is missing.
  LayerMap wrong = map;
  wrong["shell"].push_back("shell/placement.hpp");
  wrong["kit"].push_back("txt");
  wrong["engine"] = {};
  const std::vector<Breach> breaches = checkMap(wrong, tree.path());
  EXPECT_EQ(breaches.size(), 3u) << listed(breaches);
}

}  // namespace
}  // namespace qav94::structure
