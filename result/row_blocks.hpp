#pragma once
// The save's loop over the answer, whatever the output's form: blocks of rows are made ready on
// other threads, a few at once, while the calling thread takes the finished ones in order, moves
// the gauge (one step a record, back at 0 after the last) and the query's cursor on, and hands
// each block to the writer.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <system_error>
#include <thread>
#include <utility>

#include "kit/gauge.hpp"
#include "request/database.hpp"

namespace qav94::program {

// Rows per block: a widened answer's block of fixed-width lines is about 1 MB, few writes and
// buffers that stay small.
inline constexpr std::size_t kBlockRows = 256;

// format(first, last) makes rows [first, last) ready (on another thread: it may only read the
// query); write(block) takes them, in order, on the calling thread.
template <class Format, class Write>
void writeRowBlocks(request::Query& query, kit::Gauge& gauge, const Format& format, const Write& write) {
  using Block = std::invoke_result_t<const Format&, std::size_t, std::size_t>;
  // Blocks made at once: the formatting is most of a save's time, and rows are independent.
  const std::size_t threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  query.first();
  const std::size_t records = query.recordCount();
  gauge.setMaxValue(static_cast<int>(records));
  // Declared after what the threads read, so an error here waits for them before that goes.
  std::deque<std::future<Block>> blocks;
  std::size_t formatted = 0;
  for (std::size_t written = 0; written < records; written += kBlockRows) {
    while (formatted < records && blocks.size() < threads) {
      const std::size_t last = std::min(formatted + kBlockRows, records);
      try {
        blocks.push_back(std::async(std::launch::async, std::cref(format), formatted, last));
      } catch (const std::system_error&) {
        // No thread to be had: made here when it is wanted, the save needs no threads.
        blocks.push_back(std::async(std::launch::deferred, std::cref(format), formatted, last));
      }
      formatted = last;
    }
    Block block = blocks.front().get();
    blocks.pop_front();
    for (std::size_t row = written; row < std::min(written + kBlockRows, records); ++row) {
      gauge.setProgress((gauge.progress() + 1) % static_cast<int>(records));
      query.next();
    }
    write(block);
  }
}

}  // namespace qav94::program
