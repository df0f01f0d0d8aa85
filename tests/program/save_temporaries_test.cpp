// The temporary files of a save: room for them beside a file of any name the file system takes,
// and those of a save that was killed removed at the next save of its file.

#include <algorithm>
#include <iterator>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "result/replacing_file.hpp"
#include "save_fixture.hpp"

namespace qav94::program::test {
namespace {

TEST_F(SaveTest, ANameAsLongAsTheFileSystemTakesIsSaved) {
  writeAcreTables();
  chooseAcreTotal();
  chooseProducts({"504"});
  const std::string base(251, 'n');  // 255 bytes with ".TXT"
  querySaving({text::programPathText(out / (base + ".TXT"))});
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(namesIn(out.path()), (std::vector<std::string>{base + ".LAY", base + ".TXT"}));
}

TEST_F(SaveTest, WhatAKilledSaveLeftIsRemovedAtTheNextSaveOfItsFile) {
  writeAcreTables();
  chooseAcreMunicipalities();
  chooseProducts({"504"});
  std::filesystem::current_path(tables.path());
  const auto hiddenNamesIn = [](const std::filesystem::path& folder) {
    std::vector<std::string> names = namesIn(folder);
    std::erase_if(names, [](const std::string& name) { return !name.starts_with('.'); });
    return names;
  };
  runQuery([&](kit::Form&) {
    TFRESULTADO& result = program.FRESULTADO;
    // A save of the same file still under way (here, in this process) keeps its temporary file.
    const ReplacingFile running(out / "dados.TXT", "dados.TXT");
    const std::vector<std::string> runningFile = hiddenNamesIn(out.path());
    ASSERT_EQ(runningFile.size(), 1u);
    // Saves killed while they write the data file: of dados.TXT, and of another file beside it.
    std::vector<std::string> left;  // the temporary file each left
    for (const std::string name : {"dados.TXT", "outro.TXT"}) {
      const std::vector<std::string> before = hiddenNamesIn(out.path());
      const pid_t child = ::fork();
      if (child == 0) {
        // A save's file half written (the forked child has none of the save's kept threads, so
        // it writes the way the save does, by hand).
        ReplacingFile killed(out / name, name);
        killed.write("part of a file");
        ::raise(SIGKILL);
        ::_exit(1);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
      const std::vector<std::string> after = hiddenNamesIn(out.path());
      std::vector<std::string> added;
      std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
      ASSERT_EQ(added.size(), 1u) << name;
      left.push_back(added[0]);
    }

    saveReplacing(out / "dados.TXT");
    EXPECT_EQ(result.Label3.caption(), line("Gravação concluida"));
    // The killed save of dados.TXT left nothing; the others' files stay.
    std::vector<std::string> expected = {"dados.LAY", "dados.TXT", runningFile[0], left[1]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(out.path()), expected);
    result.BitBtn1.click();
  });
}

}  // namespace
}  // namespace qav94::program::test
