#include "result/block_threads.hpp"

#include <system_error>

namespace qav94::program {

BlockThreads& BlockThreads::shared() {
  static BlockThreads threads;
  return threads;
}

BlockThreads::~BlockThreads() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::size_t BlockThreads::run(std::size_t count, const std::function<void()>& work) {
  {
    const std::lock_guard lock(mutex_);
    try {
      // A thread for every run not yet begun, whatever the others are busy with.
      while (threads_.size() < busy_ + waiting_.size() + count) threads_.emplace_back(&BlockThreads::serve, this);
    } catch (const std::system_error&) {
      // The threads there are take the runs in turn.
    }
    if (threads_.empty()) return 0;
    waiting_.insert(waiting_.end(), count, work);
  }
  changed_.notify_all();
  return count;
}

void BlockThreads::serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return ending_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // ending, with nothing left to run
    std::function<void()> work = std::move(waiting_.front());
    waiting_.pop_front();
    ++busy_;
    lock.unlock();
    work();
    // What the run held goes here, not under the lock (a dropped save's files, say).
    work = nullptr;
    lock.lock();
    --busy_;
  }
}

}  // namespace qav94::program
