#pragma once
// The save's loop over the answer, whatever the output's form: blocks of rows are made ready on
// other threads, several at once, from before the output file is opened, while the calling
// thread takes the finished ones in order, hands each block to the writer and tells how many
// rows are written.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "request/database.hpp"
#include "result/block_threads.hpp"

namespace qav94::program {

// Rows per block once the save is under way: a widened answer's block of fixed-width lines is
// about 1 MB, few writes and buffers that stay small. The first blocks are smaller, so that the
// first write does not wait for a whole block to be made.
inline constexpr std::size_t kBlockRows = 256;
inline constexpr std::size_t kFirstBlockRows = 32;

struct RowRange {
  std::size_t first;
  std::size_t last;  // past the range's last row
};

// The blocks of an answer of `records` rows, in order: 32 rows, 64, 128, then 256 each.
inline std::vector<RowRange> rowBlocks(std::size_t records) {
  std::vector<RowRange> blocks;
  for (std::size_t first = 0, rows = kFirstBlockRows; first < records;
       first += rows, rows = std::min(rows * 2, kBlockRows))
    blocks.push_back({first, std::min(first + rows, records)});
  return blocks;
}

// Threads that make blocks: the machine's cores but the one the calling thread keeps busy
// writing, at most six (beyond that the writer is the slower side, and on a machine busy with
// other work more threads only take cores from it).
inline std::size_t blockThreads() { return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 7) - 1; }

// The answer's rows in blocks, made on `threads` kept threads (result/block_threads.hpp) from
// the moment this is made, each block into a buffer of its own that a later block reuses once it
// is written (a fresh buffer a block would cost the system's zeroing of its pages every time);
// writeInOrder then takes them.
// With no thread to be had it makes each block when it takes it: the save needs none.
//
// format(first, last, block) makes rows [first, last) ready into block, on another thread: it
// may only read the query; block holds an earlier block's contents, to be replaced.
template <class Block>
class RowBlocks {
 public:
  using Format = std::function<void(std::size_t first, std::size_t last, Block& into)>;

  RowBlocks(const request::Query& query, Format format, std::size_t threads = blockThreads())
      : blocks_(rowBlocks(query.recordCount())), format_(std::move(format)), slots_(threads + 2) {
    // With no thread to be had next() makes every block.
    if (threads > 0) runs_ = BlockThreads::shared().run(threads, [this] { makeBlocks(); });
  }

  // The threads read what the format reads: they are done before it goes, whatever ended the
  // save.
  ~RowBlocks() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    toMake_.notify_all();
    made_.wait(lock, [&] { return ended_ == runs_; });
  }

  RowBlocks(const RowBlocks&) = delete;
  RowBlocks& operator=(const RowBlocks&) = delete;

  // Hands the blocks to write(block) in order, on the calling thread, then reached(rows) the
  // number of rows written so far; the error of a block's making is thrown here.
  template <class Write, class Reached>
  void writeInOrder(const Write& write, const Reached& reached) {
    for (const RowRange& range : blocks_) {
      write(next());
      written();
      reached(range.last);
    }
  }

 private:
  struct Slot {
    Block block;
    bool made = false;
    std::exception_ptr error;
  };

  // Block `taken_` once it is made.
  const Block& next() {
    Slot& slot = slots_[taken_ % slots_.size()];
    if (runs_ == 0) {
      format_(blocks_[taken_].first, blocks_[taken_].last, slot.block);
      return slot.block;
    }
    std::unique_lock lock(mutex_);
    made_.wait(lock, [&] { return slot.made; });
    if (slot.error) std::rethrow_exception(slot.error);
    return slot.block;
  }

  // The block next() gave is written: its buffer may take another.
  void written() {
    {
      const std::lock_guard lock(mutex_);
      slots_[taken_ % slots_.size()].made = false;
      ++taken_;
    }
    toMake_.notify_one();  // a buffer for one more block
  }

  void makeBlocks() {
    std::unique_lock lock(mutex_);
    for (;;) {
      // The next block to make, once the block that last had its buffer is written.
      toMake_.wait(lock, [&] { return stopping_ || claimed_ == blocks_.size() || claimed_ < taken_ + slots_.size(); });
      if (stopping_ || claimed_ == blocks_.size()) break;
      const std::size_t block = claimed_++;
      Slot& slot = slots_[block % slots_.size()];
      lock.unlock();
      std::exception_ptr error;
      try {
        format_(blocks_[block].first, blocks_[block].last, slot.block);
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      slot.error = error;
      slot.made = true;
      made_.notify_one();
    }
    ++ended_;
    made_.notify_one();
  }

  const std::vector<RowRange> blocks_;
  const Format format_;
  std::vector<Slot> slots_;  // block k in slot k % size
  std::mutex mutex_;
  // Two, so that each wakes only those it concerns: the threads wait for a block to make, the
  // caller for one made (or, at the end, for the threads to be done).
  std::condition_variable toMake_;
  std::condition_variable made_;
  std::size_t claimed_ = 0;  // blocks taken up by the threads
  std::size_t taken_ = 0;    // blocks written
  bool stopping_ = false;
  std::size_t runs_ = 0;   // of makeBlocks, on the kept threads
  std::size_t ended_ = 0;  // of those runs
};

}  // namespace qav94::program
