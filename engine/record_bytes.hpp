#pragma once
// Memory for the records a table keeps, left uninitialised (every byte is copied in before it is
// read) and, when large, advised onto huge pages: faulting in and clearing thousands of 4 KiB
// pages, not the copy, was most of the cost of loading a whole country table.

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace qav94::engine {

class RecordBytes {
 public:
  RecordBytes() = default;
  explicit RecordBytes(std::size_t size);

  char* data() { return data_.get(); }
  const char* data() const { return data_.get(); }

 private:
  struct Release {
    void operator()(char* bytes) const { std::free(bytes); }
  };
  std::unique_ptr<char, Release> data_;
};

}  // namespace qav94::engine
