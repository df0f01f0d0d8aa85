#include "result/saving_output.hpp"

#include <utility>

#include "result/block_threads.hpp"

namespace qav94::program {

SavingOutput::SavingOutput(std::size_t records, Write write) : records_(records), write_(std::move(write)) {
  running_ = true;
  onThread_ = BlockThreads::shared().run(1, [this] { run(); }) > 0;
  if (!onThread_) running_ = false;
}

SavingOutput::~SavingOutput() {
  std::unique_lock lock(mutex_);
  dropped_ = true;
  changed_.wait(lock, [&] { return !running_; });
  // files_ go next: those not committed are removed.
}

ReplacingFile& SavingOutput::file(std::filesystem::path target, std::string shownName) {
  files_.push_back(std::make_unique<ReplacingFile>(std::move(target), std::move(shownName)));
  return *files_.back();
}

void SavingOutput::reached(std::size_t rows) {
  const std::lock_guard lock(mutex_);
  written_ = rows;
  changed_.notify_all();
  if (dropped_) throw Dropped{};
}

void SavingOutput::run() noexcept {
  std::exception_ptr error;
  try {
    write_(*this);
  } catch (const Dropped&) {
    // Nobody waits for this output any more.
  } catch (...) {
    error = std::current_exception();
  }
  // Told under the lock: the destructor may go on, and destroy all this, the moment it sees it.
  const std::lock_guard lock(mutex_);
  error_ = error;
  running_ = false;
  changed_.notify_all();
}

void SavingOutput::complete(request::Query& query, kit::Gauge& gauge) {
  // No thread took it: written here, then followed at once.
  if (!onThread_) run();

  query.first();
  const int records = static_cast<int>(records_);
  gauge.setMaxValue(records);
  std::size_t stepped = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return written_ > stepped || !running_; });
    const std::size_t reached = written_;
    const bool ended = !running_;
    lock.unlock();
    for (; stepped < reached; ++stepped) {
      gauge.setProgress((gauge.progress() + 1) % records);
      query.next();
    }
    if (ended) break;
    lock.lock();
  }
  if (error_) std::rethrow_exception(error_);
  commitFiles();
}

void SavingOutput::commitFiles() {
  // All or none: when one cannot take its place, those before it are undone, so an old pair of
  // files stays a pair.
  std::size_t committed = 0;
  try {
    for (; committed < files_.size(); ++committed) files_[committed]->commit();
  } catch (...) {
    while (committed > 0) files_[--committed]->restore();
    throw;
  }
  for (const std::unique_ptr<ReplacingFile>& file : files_) file->release();
}

}  // namespace qav94::program
