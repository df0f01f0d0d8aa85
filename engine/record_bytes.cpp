/*
 * Chooses how to allocate by block size, then hands the block to a unique_ptr whose deleter calls
 * std::free, which suits both aligned_alloc and malloc. Growing takes a second block and moves it
 * in over the first.
 */
#include "engine/record_bytes.hpp"

#include <cstring>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace qav94::engine {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kPage = std::size_t{4} << 10;
constexpr std::size_t kPopulated = std::size_t{64} << 10;  // smaller blocks come from malloc

std::size_t roundedUp(std::size_t size, std::size_t alignment) {
  return (size + alignment - 1) / alignment * alignment;
}

}  // namespace

RecordBytes::RecordBytes(std::size_t size) {
  if (size == 0) return;
  void* memory = nullptr;
  // Only advice: where the system cannot, the pages come in one by one as they are written.
  if (size >= kHugePage) {
    // aligned_alloc is given a multiple of its alignment: 3 MiB becomes 4 MiB here.
    const std::size_t rounded = roundedUp(size, kHugePage);
    memory = std::aligned_alloc(kHugePage, rounded);
#ifdef MADV_HUGEPAGE
    if (memory) ::madvise(memory, rounded, MADV_HUGEPAGE);
#endif
  } else if (size >= kPopulated) {
    const std::size_t rounded = roundedUp(size, kPage);
    memory = std::aligned_alloc(kPage, rounded);
#ifdef MADV_POPULATE_WRITE
    if (memory) ::madvise(memory, rounded, MADV_POPULATE_WRITE);
#endif
  } else {
    memory = std::malloc(size);
  }
  if (!memory) throw std::bad_alloc();
  data_.reset(static_cast<char*>(memory));
}

void RecordBytes::resize(std::size_t kept, std::size_t size) {
  // Allocated before the old block is let go, so bad_alloc leaves this object as it was. The
  // caller keeps `kept` within both sizes.
  RecordBytes bigger(size);
  if (kept > 0) std::memcpy(bigger.data(), data(), kept);
  *this = std::move(bigger);
}

}  // namespace qav94::engine
