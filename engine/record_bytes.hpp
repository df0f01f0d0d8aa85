#pragma once
// Memory for records, left uninitialised (every byte is copied in before it is read) and mapped
// in whole at once: faulting in and clearing 4 KiB pages one by one, not the copy, was most of
// the cost of loading a country table. A large block is advised onto huge pages, a middling one
// populated in one call; a small one comes from malloc as it is.

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace qav94::engine {

class RecordBytes {
 public:
  RecordBytes() = default;
  explicit RecordBytes(std::size_t size);

  // Room for `size` bytes, the first `kept` of them as they were.
  void resize(std::size_t kept, std::size_t size);

  char* data() { return data_.get(); }
  const char* data() const { return data_.get(); }

 private:
  struct Release {
    void operator()(char* bytes) const { std::free(bytes); }
  };
  std::unique_ptr<char, Release> data_;
};

}  // namespace qav94::engine
