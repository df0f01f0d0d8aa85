#pragma once
// An output of "GRAVAR" written on a thread of its own from the moment its name is chosen, while
// the question about the files it would replace may still be on screen: by the time the user
// says "Sim" it is written, or well on the way. complete() then moves the gauge and the query's
// cursor over the rows written and puts the files in their targets' places; an output never
// completed is dropped, its temporary files removed, nothing replaced.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kit/gauge.hpp"
#include "request/database.hpp"
#include "result/replacing_file.hpp"

namespace qav94::program {

class SavingOutput {
 public:
  // Writes the output's files, each made by file(), and finishes them (flushed, closed), calling
  // reached() as rows are written. It runs on another thread, so it may only read the query and
  // what it holds itself.
  using Write = std::function<void(SavingOutput&)>;

  // Starts write on a kept thread; with none to be had, complete() runs it.
  SavingOutput(std::size_t records, Write write);
  // Drops the output unless it was completed: the writing ends at its next block, and its files
  // are removed.
  ~SavingOutput();
  SavingOutput(const SavingOutput&) = delete;
  SavingOutput& operator=(const SavingOutput&) = delete;

  // For the writing: a file of the output, written beside `target` until complete() puts it in
  // place. The files take their places together, in the order they were made.
  ReplacingFile& file(std::filesystem::path target, std::string shownName);
  // For the writing: the first `rows` records are written. Once the output is dropped this ends
  // the writing (by an exception the output itself catches).
  void reached(std::size_t rows);

  // Once the user has agreed: the gauge and the cursor follow the rows written, one step a
  // record (the gauge back at 0 after the last), and when the files are whole they take their
  // targets' places, all or none. The writing's error (FileError, or the query's) is thrown here,
  // with no file replaced.
  void complete(request::Query& query, kit::Gauge& gauge);

 private:
  struct Dropped {};

  void run() noexcept;
  void commitFiles();

  const std::size_t records_;
  const Write write_;
  bool onThread_ = false;  // else complete() runs it
  // Made and written by the writing; complete() commits them once it has ended.
  std::vector<std::unique_ptr<ReplacingFile>> files_;
  std::mutex mutex_;  // guards the four below
  std::condition_variable changed_;
  std::size_t written_ = 0;
  bool running_ = false;
  bool dropped_ = false;
  std::exception_ptr error_;
};

}  // namespace qav94::program
