#pragma once
// A file written beside its target under a temporary name and put in the target's place only
// once it is complete, so a failed save leaves neither a partial file nor a damaged old one.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace qav94::program {

// A file that could not be written; the text (Windows-1252) names the file and the cause.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ReplacingFile {
 public:
  // target: where the file goes; shownName: how the messages name it (Windows-1252, the host
  // form: text::shownPath). Creates the temporary file, after removing those a killed save of the
  // target left; a target that is read-only or a directory is refused here.
  ReplacingFile(std::filesystem::path target, std::string shownName);
  // Removes the temporary file unless it was committed; lets go of a replaced file still kept.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  void write(std::string_view bytes);
  // Where the file is written until commit(), for a writer that opens it by name itself.
  const std::filesystem::path& temporaryPath() const { return temporary_; }
  // Flushes and closes the temporary file; every write error shows by now.
  void finish();
  // Puts the finished file in the target's place. The file it replaces stays beside it under a
  // temporary name until release() or restore().
  void commit();
  // Undoes a commit: the replaced file back in the target's place, or the new file removed when
  // it replaced none.
  void restore() noexcept;
  // Lets go of the replaced file; the kernel frees its pages off the caller's wait.
  void release() noexcept;

 private:
  [[noreturn]] void fail(int error) const;
  // Closes and removes the temporary file unless it was committed.
  void discard();
  // While the file is written, another thread flushes what is written so far whenever more has
  // come, so the flush in finish() waits only for the last of it.
  void startFlushing();
  void flushWhileWritten();
  void stopFlushing();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::string shownName_;
  int descriptor_ = -1;
  // A second descriptor of the temporary file, holding its lock until it is committed or removed.
  int lock_ = -1;
  bool committed_ = false;
  // Where commit() left the replaced file; empty when it replaced none or has let go of it.
  std::filesystem::path kept_;
  std::thread flusher_;
  std::mutex flushing_;  // guards the three below
  std::condition_variable written_;
  std::uint64_t writes_ = 0;
  bool writing_ = false;
  // The first error a flush on the way met: the system reports a write error to one flush only.
  int flushError_ = 0;
};

}  // namespace qav94::program
