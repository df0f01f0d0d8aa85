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
  class Writing;
  // Writes the output's files, each made by Writing::file(), and finishes them (flushed, closed),
  // telling Writing::reached() as rows are written. It runs on another thread, so it may only
  // read the query and what it holds itself.
  using Write = std::function<void(Writing&)>;

  // What the writing is given on its thread. It outlives the output when the output is dropped
  // once the writing works on its own (ownWorkOnly()): it then ends by itself, its files removed.
  class Writing {
   public:
    Writing(std::size_t records, Write write) : records_(records), write_(std::move(write)) {}
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;

    // A file of the output, written beside `target` until complete() puts it in place. The files
    // take their places together, in the order they were made.
    ReplacingFile& file(std::filesystem::path target, std::string shownName);
    // The first `rows` records are written. Once the output is dropped this ends the writing (by
    // an exception the writing's thread catches).
    void reached(std::size_t rows);
    // From here on the writing reads only what it holds itself (its files, what its function
    // keeps), not the query: an output dropped after this does not wait for it to end.
    void ownWorkOnly();

   private:
    friend class SavingOutput;
    struct Dropped {};

    void run() noexcept;
    void commitFiles();

    const std::size_t records_;
    const Write write_;
    // Made and written by the writing; complete() commits them once it has ended.
    std::vector<std::unique_ptr<ReplacingFile>> files_;
    std::mutex mutex_;  // guards the five below
    std::condition_variable changed_;
    std::size_t written_ = 0;
    bool running_ = false;
    bool ownWorkOnly_ = false;
    bool dropped_ = false;
    std::exception_ptr error_;
  };

  // Starts write on a kept thread; with none to be had, complete() runs it.
  SavingOutput(std::size_t records, Write write);
  // Drops the output unless it was completed: the writing ends at its next block, or goes on
  // alone when it works on its own already; either way its files are removed.
  ~SavingOutput();
  SavingOutput(const SavingOutput&) = delete;
  SavingOutput& operator=(const SavingOutput&) = delete;

  // Once the user has agreed: the gauge and the cursor follow the rows written, one step a
  // record (the gauge back at 0 after the last), and when the files are whole they take their
  // targets' places, all or none. The writing's error (FileError, or the query's) is thrown here,
  // with no file replaced.
  void complete(request::Query& query, kit::Gauge& gauge);

 private:
  // Shared with the writing's thread, which may end after a drop.
  const std::shared_ptr<Writing> writing_;
  bool onThread_ = false;  // else complete() runs it
};

}  // namespace qav94::program
