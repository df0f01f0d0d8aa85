/*
 * Exercises the choice of the folder the program starts in, from a given folder through the
 * current one to the user's data folder, along with the lookup of the help file and the notice of
 * a first start. The fixture lays out a share folder with samples and an empty current folder
 * inside a scratch directory, and each test changes those files before calling the function under
 * test. Several tests call it twice, because what the first call leaves on disk decides the
 * second.
 */
#include "app/start_folder.hpp"

#include <gtest/gtest.h>

#include "tests/support/table_files.hpp"

namespace qav94::app {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::ScratchDirectory;
using testing::writeFile;

// The sample tables hold short marker words instead of real table data, so a test can tell a
// copied sample from a user's own file by its content.
class StartFolderTest : public ::testing::Test {
 protected:
  StartFolderTest() {
    fs::create_directories(share_);
    fs::create_directories(current_);
    writeFile(share_ / "QAV941.DBF", "municipios");
    writeFile(share_ / "QAV942.DBF", "estados");
    writeFile(share_ / "QAV.HLP", "ajuda");
  }

  // No folder is given, and every path lies inside the scratch directory, so the real home is
  // never touched. The home folder itself is not created here.
  StartPlaces places() const { return {std::nullopt, current_, std::nullopt, (scratch_ / "home").string(), share_}; }
  fs::path homeData() const { return scratch_ / "home" / ".local" / "share" / "qav94"; }

  // Must stay declared before share_ and current_, whose initialisers use it: members are
  // initialised in declaration order.
  ScratchDirectory scratch_;
  fs::path share_ = scratch_ / "share";
  fs::path current_ = scratch_ / "atual";
};

// Both files are empty, so their names alone qualify the folder, whatever the case of the letters.
TEST_F(StartFolderTest, TheCurrentFolderWithBothTablesInAnyCase) {
  writeFile(current_ / "qav941.dbf", "");
  writeFile(current_ / "Qav942.Dbf", "");
  const StartFolder start = chooseStartFolder(places());
  EXPECT_EQ(start.path, current_);
  EXPECT_FALSE(start.madeNow);
  EXPECT_FALSE(fs::exists(homeData()));
}

TEST_F(StartFolderTest, WithoutBothTablesTheDataFolderIsMadeOnceWithTheSamples) {
  writeFile(current_ / "QAV941.DBF", "");  // one table is not enough
  const StartFolder first = chooseStartFolder(places());
  EXPECT_EQ(first.path, homeData());
  EXPECT_TRUE(first.madeNow);
  EXPECT_EQ(readFile(homeData() / "QAV941.DBF"), "municipios");
  EXPECT_EQ(readFile(homeData() / "QAV942.DBF"), "estados");
  EXPECT_FALSE(fs::exists(homeData() / "QAV.HLP"));  // the help is found where it is installed

  // The user's own tables put there are the ones used from then on, and nothing is copied again.
  writeFile(homeData() / "QAV941.DBF", "do usuario");
  const StartFolder second = chooseStartFolder(places());
  EXPECT_EQ(second.path, homeData());
  EXPECT_FALSE(second.madeNow);
  EXPECT_EQ(readFile(homeData() / "QAV941.DBF"), "do usuario");
  // The data folder must be the single entry of its parent, so a leftover working folder beside it
  // would fail here.
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch_ / "home" / ".local" / "share"), fs::directory_iterator()), 1);
}

// One sample is missing, so the copy fails partway. The parent folder may remain but must be
// empty; otherwise a half-filled data folder could be taken for a finished one at the next start.
TEST_F(StartFolderTest, SamplesThatCannotBeCopiedLeaveNoFolderBehind) {
  fs::remove(share_ / "QAV942.DBF");
  EXPECT_THROW(chooseStartFolder(places()), StartFolderError);
  EXPECT_TRUE(fs::is_empty(scratch_ / "home" / ".local" / "share"));
  // Once the samples are there the next start makes it whole.
  writeFile(share_ / "QAV942.DBF", "estados");
  EXPECT_TRUE(chooseStartFolder(places()).madeNow);
  EXPECT_EQ(readFile(homeData() / "QAV942.DBF"), "estados");
}

TEST_F(StartFolderTest, ADataFolderThatCannotBeMadeIsRefusedWithTheSystemsCause) {
  writeFile(scratch_ / "home", "");  // HOME is a file: nothing can be made under it
  try {
    chooseStartFolder(places());
    FAIL() << "a data folder under a file was taken";
  } catch (const StartFolderError& error) {
    const std::string message = error.what();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the words and the path.
    EXPECT_EQ(message.rfind("não foi possível criar a pasta \"" + (scratch_ / "home").string(), 0), 0u) << message;
    EXPECT_EQ(message.find("Not a directory"), std::string::npos) << message;  // the cause in Portuguese
  }
}

TEST_F(StartFolderTest, AGivenFolderIsTakenAsItIsAndAMissingOneRefused) {
  StartPlaces given = places();
  given.given = "dados";  // relative to the current folder
  fs::create_directories(current_ / "dados");
  // The relative name is resolved against the current folder in StartPlaces, not the working
  // directory of the test process. The folder holds no tables and is still accepted.
  EXPECT_EQ(chooseStartFolder(given).path, fs::canonical(current_ / "dados"));
  EXPECT_FALSE(fs::exists(homeData()));

  given.given = scratch_ / "falta";
  try {
    chooseStartFolder(given);
    FAIL() << "a missing folder was taken";
  } catch (const StartFolderError& error) {
    EXPECT_NE(std::string(error.what()).find("falta"), std::string::npos) << error.what();
  }
  // A path that exists but is a plain file is refused like a missing one.
  writeFile(scratch_ / "arquivo", "");
  given.given = scratch_ / "arquivo";
  EXPECT_THROW(chooseStartFolder(given), StartFolderError);
}

// A relative or empty first value counts as absent and the home folder takes over; with neither
// value there is nowhere to put the data, so the call throws.
TEST(UserDataFolder, XdgDataHomeWhenAbsoluteElseHome) {
  EXPECT_EQ(userDataFolder("/x/dados", "/home/ana"), fs::path("/x/dados/qav94"));
  EXPECT_EQ(userDataFolder("relativo", "/home/ana"), fs::path("/home/ana/.local/share/qav94"));
  EXPECT_EQ(userDataFolder("", "/home/ana"), fs::path("/home/ana/.local/share/qav94"));
  EXPECT_EQ(userDataFolder(std::nullopt, "/home/ana"), fs::path("/home/ana/.local/share/qav94"));
  EXPECT_THROW(userDataFolder(std::nullopt, std::nullopt), StartFolderError);
}

// Goes through three states in turn: only the installed help, both files, then neither.
TEST_F(StartFolderTest, TheHelpFileOfTheStartFolderFirstThenTheInstalledOne) {
  EXPECT_EQ(helpFileFor(current_, share_), share_ / "QAV.HLP");
  writeFile(current_ / "QAV.HLP", "");
  EXPECT_EQ(helpFileFor(current_, share_), current_ / "QAV.HLP");
  fs::remove(current_ / "QAV.HLP");
  fs::remove(share_ / "QAV.HLP");
  EXPECT_EQ(helpFileFor(current_, share_), current_ / "QAV.HLP");  // the start folder's is the one missing
}

// The notice must carry the folder's path, the word for synthetic figures and the command form
// that takes another folder.
TEST(FirstStartNotice, NamesTheFolderAndSaysTheFiguresAreSynthetic) {
  const std::string notice = firstStartNotice("/home/ana/.local/share/qav94");
  EXPECT_NE(notice.find("/home/ana/.local/share/qav94"), std::string::npos);
  EXPECT_NE(notice.find("sintéticos"), std::string::npos);
  EXPECT_NE(notice.find("qav94 PASTA"), std::string::npos);
}

}  // namespace
}  // namespace qav94::app
