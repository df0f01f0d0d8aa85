#include "result/saving_output.hpp"

#include <utility>

#include "result/block_threads.hpp"

namespace qav94::program {

SavingOutput::SavingOutput(std::size_t records, Write write)
    : writing_(std::make_shared<Writing>(records, std::move(write))) {
  writing_->running_ = true;
  // The thread holds the writing too: a dropped output may leave it to end there.
  onThread_ = BlockThreads::shared().run(1, [writing = writing_] { writing->run(); }) > 0;
  if (!onThread_) writing_->running_ = false;
}

SavingOutput::~SavingOutput() {
  Writing& writing = *writing_;
  std::unique_lock lock(writing.mutex_);
  writing.dropped_ = true;
  writing.changed_.wait(lock, [&] { return !writing.running_ || writing.ownWorkOnly_; });
  if (writing.running_) return;  // on its own: its files go with it when it ends
  // Ended: its files go now, those not committed removed, not when its thread lets go of it.
  lock.unlock();
  writing.files_.clear();
}

ReplacingFile& SavingOutput::Writing::file(std::filesystem::path target, std::string shownName) {
  files_.push_back(std::make_unique<ReplacingFile>(std::move(target), std::move(shownName)));
  return *files_.back();
}

void SavingOutput::Writing::reached(std::size_t rows) {
  const std::lock_guard lock(mutex_);
  written_ = rows;
  changed_.notify_all();
  if (dropped_) throw Dropped{};
}

void SavingOutput::Writing::ownWorkOnly() {
  const std::lock_guard lock(mutex_);
  ownWorkOnly_ = true;
  changed_.notify_all();
}

void SavingOutput::Writing::run() noexcept {
  std::exception_ptr error;
  try {
    write_(*this);
  } catch (const Dropped&) {
    // Nobody waits for this output any more.
  } catch (...) {
    error = std::current_exception();
  }
  const std::lock_guard lock(mutex_);
  error_ = error;
  running_ = false;
  changed_.notify_all();
}

void SavingOutput::complete(request::Query& query, kit::Gauge& gauge) {
  Writing& writing = *writing_;
  // No thread took it: written here, then followed at once.
  if (!onThread_) writing.run();

  query.first();
  const int records = static_cast<int>(writing.records_);
  gauge.setMaxValue(records);
  std::size_t stepped = 0;
  std::unique_lock lock(writing.mutex_);
  for (;;) {
    writing.changed_.wait(lock, [&] { return writing.written_ > stepped || !writing.running_; });
    const std::size_t reached = writing.written_;
    const bool ended = !writing.running_;
    lock.unlock();
    for (; stepped < reached; ++stepped) {
      gauge.setProgress((gauge.progress() + 1) % records);
      query.next();
    }
    if (ended) break;
    lock.lock();
  }
  if (writing.error_) std::rethrow_exception(writing.error_);
  writing.commitFiles();
}

void SavingOutput::Writing::commitFiles() {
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
