#pragma once
// Threads kept for the save, its writing and its blocks, from the first save on. A thread started
// afresh waits for a core behind those already running (the system's scheduler puts a new thread
// last: on a busy machine the first block of a save waited 1.6 ms for it); a kept one, asleep, is
// woken at once. Between saves they sleep and cost nothing.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qav94::program {

class BlockThreads {
 public:
  // The program's threads, made at the first use.
  static BlockThreads& shared();

  BlockThreads() = default;
  ~BlockThreads();
  BlockThreads(const BlockThreads&) = delete;
  BlockThreads& operator=(const BlockThreads&) = delete;

  // Runs work once on each of `count` threads, more of them started if fewer are free. Gives how
  // many runs were handed out: all, or none when the system would start no thread and none is
  // kept (when it starts fewer, those there are take the runs in turn). Each run must end on
  // its own, and must not throw; the caller waits for them.
  std::size_t run(std::size_t count, const std::function<void()>& work);

 private:
  void serve();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> waiting_;
  std::vector<std::thread> threads_;
  std::size_t busy_ = 0;  // threads running a run
  bool ending_ = false;
};

}  // namespace qav94::program
