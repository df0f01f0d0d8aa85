// A save that cannot be written: no partial file, the old files as they were, the cause told,
// the window back as before and the start directory current again.

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "save_fixture.hpp"
#include "without_name_exchange.hpp"

namespace qav94::program::test {
namespace {

using qav94::testing::readFile;
using qav94::testing::writeFile;

// A small tmpfs mounted over a folder for the length of a test (needs the right to mount).
class Mount {
 public:
  Mount(const std::filesystem::path& folder, unsigned long flags, const char* options) : folder_(folder) {
    std::filesystem::create_directories(folder);
    mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", flags, options) == 0;
  }
  ~Mount() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

constexpr uid_t kSaver = 65534;   // nobody: the user who saves
constexpr uid_t kOtherOwner = 1;  // daemon: owner of a file in a shared folder

// The whole process, every thread of it, as another user for the length of a scope, as the
// program runs for a user (a save writes on threads kept from earlier saves). Only a root process
// can, and come back: its saved user stays root.
class OtherUser {
 public:
  explicit OtherUser(uid_t uid) : switched_(::geteuid() == 0 && ::setresuid(uid, uid, 0) == 0) {}
  ~OtherUser() {
    if (switched_) ::setresuid(0, 0, 0);
  }
  OtherUser(const OtherUser&) = delete;
  OtherUser& operator=(const OtherUser&) = delete;
  bool switched() const { return switched_; }

 private:
  bool switched_;
};

// No thread can be started while it lasts: the user's process limit at none, which holds for a
// user that is not root (so a root process runs this thread as another user meanwhile).
class NoNewThreads {
 public:
  NoNewThreads() : user_(kSaver) {
    ::getrlimit(RLIMIT_NPROC, &old_);
    rlimit none = old_;
    none.rlim_cur = 0;
    limited_ = (user_.switched() || ::geteuid() != 0) && ::setrlimit(RLIMIT_NPROC, &none) == 0;
    try {
      std::thread([] {}).join();
      restore();  // the limit does not hold here
    } catch (const std::system_error&) {
    }
  }
  ~NoNewThreads() { restore(); }
  NoNewThreads(const NoNewThreads&) = delete;
  NoNewThreads& operator=(const NoNewThreads&) = delete;
  bool limited() const { return limited_; }

 private:
  void restore() {
    if (limited_) ::setrlimit(RLIMIT_NPROC, &old_);
    limited_ = false;
  }
  OtherUser user_;
  rlimit old_{};
  bool limited_ = false;
};

// A folder all users may write into, inside the scratch folder (which becomes passable for all).
std::filesystem::path sharedFolder(const qav94::testing::ScratchDirectory& scratch, const std::string& name,
                                   std::filesystem::perms sticky = std::filesystem::perms::none) {
  using std::filesystem::perms;
  std::filesystem::permissions(scratch.path(), perms::owner_all | perms::group_exec | perms::others_exec);
  const std::filesystem::path folder = scratch / name;
  std::filesystem::create_directory(folder);
  std::filesystem::permissions(folder, perms::all | sticky);
  return folder;
}

class SaveErrorsTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    writeAcreTables();
    chooseAcreMunicipalities();
    chooseProducts({"504", "621"});
  }

  // Old files of the chosen name, to be kept.
  void writeOldFiles(const std::filesystem::path& folder) {
    writeFile(folder / "dados.TXT", "old data\r\n");
    writeFile(folder / "dados.LAY", "old layout");
  }

  // After a save that succeeds, saves as folder\dados.TXT inside the window (agreeing to replace
  // the old files), then checks what the failed save leaves on screen; before and after run
  // around the press of "GRAVAR".
  void saveFailing(const std::filesystem::path& folder, const std::function<void()>& before = {},
                   const std::function<void()>& after = {}) {
    std::filesystem::current_path(tables.path());
    runQuery([&](kit::Form&) {
      TFRESULTADO& result = program.FRESULTADO;
      saveReplacing(out / "antes.TXT");
      ASSERT_TRUE(result.Panel1.visible());
      if (before) before();
      saveReplacing(folder / "dados.TXT");
      if (after) after();
      // No notice of the earlier save is left to pass for this one.
      EXPECT_FALSE(result.Gauge1.visible());
      EXPECT_FALSE(result.Label3.visible());
      EXPECT_FALSE(result.Panel1.visible());
      EXPECT_FALSE(result.Panel2.visible());
      EXPECT_EQ(result.Gauge1.progress(), 0);
      EXPECT_EQ(result.cursor(), kit::Cursor::Default);
      EXPECT_EQ(std::filesystem::current_path(), text::hostPath(startDirectory()));
      // The window goes on: the next save, elsewhere, is written.
      saveReplacing(out / "depois.TXT");
      EXPECT_EQ(result.Label3.caption(), line("Gravação concluida"));
      result.BitBtn1.click();
    });
  }

  // The one error box, naming the file and the cause.
  void expectError(const std::filesystem::path& file, std::string_view cause) {
    std::vector<std::string> errors;
    for (const auto& message : platform.messages()) {
      if (message.kind == kit::MessageKind::Error) errors.push_back(message.text);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{line("Não foi possível gravar o arquivo ") + text::shownPath(file) +
                                                ": " + line(cause) + "."}));
  }

  void expectOldFiles(const std::filesystem::path& folder) {
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"dados.LAY", "dados.TXT"}));
    EXPECT_EQ(readFile(folder / "dados.TXT"), "old data\r\n");
    EXPECT_EQ(readFile(folder / "dados.LAY"), "old layout");
  }
};

TEST_F(SaveErrorsTest, AMissingFolderIsReported) {
  saveFailing(out / "nada");
  expectError(out / "nada" / "dados.TXT", "o diretório não existe");
  EXPECT_FALSE(std::filesystem::exists(out / "nada"));
}

// A folder that exists but takes no new file: the cause the system gave, not a guess.
TEST_F(SaveErrorsTest, AFolderThatTakesNoFilesIsReportedWithTheSystemsCause) {
  saveFailing("/proc");
  expectError("/proc/dados.TXT", "arquivo ou diretório inexistente");
}

// Read-only files are kept, whoever runs the program; either refused file keeps both.
TEST_F(SaveErrorsTest, AReadOnlyOldFileKeepsBothOldFiles) {
  for (const std::string refused : {"dados.TXT", "dados.LAY"}) {
    SCOPED_TRACE(refused);
    platform.clearRecords();
    const std::filesystem::path folder = out / ("ro-" + refused);
    std::filesystem::create_directory(folder);
    writeOldFiles(folder);
    std::filesystem::permissions(folder / refused,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    saveFailing(folder);
    expectError(folder / refused, "permissão negada");
    expectOldFiles(folder);
  }
}

TEST_F(SaveErrorsTest, AFolderThatCannotBeWrittenIsReported) {
  const std::filesystem::path folder = out / "ro";
  std::filesystem::create_directory(folder);
  writeOldFiles(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  std::string cause = "permissão negada";
  std::optional<Mount> readOnly;
  if (::access(folder.c_str(), W_OK) == 0) {
    // A user that writes anywhere: a read-only file system in its place.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
    readOnly.emplace(folder, 0, "size=64k");
    if (!readOnly->mounted()) GTEST_SKIP() << "this user writes into read-only folders and cannot mount";
    writeOldFiles(folder);
    ASSERT_EQ(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    cause = "o sistema de arquivos só permite leitura";
  }
  saveFailing(folder);
  expectError(folder / "dados.TXT", cause);
  expectOldFiles(folder);
  if (!readOnly) std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

// A write that fails midway, as on a full disk: the file-size limit stops it in every run.
TEST_F(SaveErrorsTest, AWriteThatFailsMidwayLeavesNoPartialFile) {
  const std::filesystem::path folder = out / "limit";
  std::filesystem::create_directory(folder);
  writeOldFiles(folder);
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto previousSignal = ::signal(SIGXFSZ, SIG_IGN);
  saveFailing(
      folder,
      [&] {
        rlimit small = old;
        small.rlim_cur = 2048;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
      },
      [&] { ::setrlimit(RLIMIT_FSIZE, &old); });
  ::signal(SIGXFSZ, previousSignal);
  expectError(folder / "dados.TXT", "o arquivo excede o tamanho permitido");
  expectOldFiles(folder);
}

TEST_F(SaveErrorsTest, AFullFileSystemLeavesNoPartialFile) {
  const std::filesystem::path folder = out / "full";
  const Mount small(folder, 0, "size=32k");
  if (!small.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
  writeOldFiles(folder);
  program.Fprod.ListBox2.setItems(program.Fprod.ListBox1.items());  // a data file far beyond 32 KiB
  saveFailing(folder);
  expectError(folder / "dados.TXT", "não há espaço livre no disco");
  expectOldFiles(folder);
}

// A layout file the saver may write but not replace (another user's, in a folder where only
// owners replace their files): the data file already put in place goes back, byte for byte,
// whether it took the old one's place by swapping names or, where names cannot be swapped, by
// moving the old one aside.
TEST_F(SaveErrorsTest, ALayoutFileThatCannotBeReplacedKeepsTheOldPair) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to save as one user beside another user's file";
  for (const auto& [swapping, oldData] : {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
    SCOPED_TRACE(std::string(swapping ? "names swapped" : "names not swapped") +
                 (oldData ? ", with an old data file" : ", without one"));
    platform.clearRecords();
    std::optional<WithoutNameExchange> noSwap;
    if (!swapping) noSwap.emplace();
    const std::filesystem::path folder =
        sharedFolder(out, std::string(swapping ? "swap" : "aside") + (oldData ? "-old" : "-new"),
                     std::filesystem::perms::sticky_bit);
    writeOldFiles(folder);
    if (oldData) {
      ASSERT_EQ(::chown((folder / "dados.TXT").c_str(), kSaver, kSaver), 0);
    } else {
      std::filesystem::remove(folder / "dados.TXT");
    }
    ASSERT_EQ(::chown((folder / "dados.LAY").c_str(), kOtherOwner, kOtherOwner), 0);
    using std::filesystem::perms;
    std::filesystem::permissions(folder / "dados.LAY", perms::owner_read | perms::owner_write | perms::group_read |
                                                           perms::group_write | perms::others_read |
                                                           perms::others_write);
    std::optional<OtherUser> saver;
    saveFailing(
        folder, [&] { saver.emplace(kSaver); }, [&] { saver.reset(); });
    expectError(folder / "dados.LAY", "operação não permitida");
    if (oldData) {
      expectOldFiles(folder);
    } else {
      EXPECT_EQ(namesIn(folder), std::vector<std::string>{"dados.LAY"});
      EXPECT_EQ(readFile(folder / "dados.LAY"), "old layout");
    }
    if (noSwap) {
      EXPECT_GT(noSwap->refused(), 0);
    }
  }
}

// With no thread to be had the save makes its text on the window's own thread: the same files,
// and the window and the start directory as after any save.
TEST_F(SaveErrorsTest, ASaveNeedsNoThreads) {
  const std::filesystem::path folder = sharedFolder(out, "threads");
  std::filesystem::current_path(tables.path());
  bool limited = false;
  runQuery([&](kit::Form&) {
    TFRESULTADO& result = program.FRESULTADO;
    saveReplacing(out / "com.TXT");
    {
      const NoNewThreads none;
      limited = none.limited();
      saveReplacing(folder / "sem.TXT");
    }
    EXPECT_EQ(result.Label3.caption(), line("Gravação concluida"));
    EXPECT_TRUE(result.Panel1.visible());
    EXPECT_FALSE(result.Gauge1.visible());
    EXPECT_EQ(result.cursor(), kit::Cursor::Default);
    result.BitBtn1.click();
  });
  if (!limited) GTEST_SKIP() << "threads cannot be withheld here";
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(std::filesystem::current_path(), text::hostPath(startDirectory()));
  EXPECT_EQ(readFile(folder / "sem.TXT"), readFile(out / "com.TXT"));
  EXPECT_EQ(readFile(folder / "sem.LAY"), readFile(out / "com.LAY"));
  EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"sem.LAY", "sem.TXT"}));
}

}  // namespace
}  // namespace qav94::program::test
