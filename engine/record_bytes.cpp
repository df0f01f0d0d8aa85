#include "engine/record_bytes.hpp"

#include <sys/mman.h>

#include <new>

namespace qav94::engine {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

RecordBytes::RecordBytes(std::size_t size) {
  if (size == 0) return;
  void* memory = nullptr;
  if (size >= kHugePage) {
    const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
    memory = std::aligned_alloc(kHugePage, rounded);
#ifdef MADV_HUGEPAGE
    if (memory) ::madvise(memory, rounded, MADV_HUGEPAGE);  // only advice: without it, 4 KiB pages
#endif
  } else {
    memory = std::malloc(size);
  }
  if (!memory) throw std::bad_alloc();
  data_.reset(static_cast<char*>(memory));
}

}  // namespace qav94::engine
