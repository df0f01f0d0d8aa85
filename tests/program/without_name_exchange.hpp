#pragma once
// A file system that cannot swap two names in one step (renameat2's RENAME_EXCHANGE), as FAT,
// exFAT or NFS, made on demand: while a WithoutNameExchange lives, this test program's renameat2
// refuses every swap as they do, so a save takes its other way of keeping the old file.

namespace qav94::program::test {

class WithoutNameExchange {
 public:
  WithoutNameExchange();
  ~WithoutNameExchange();
  WithoutNameExchange(const WithoutNameExchange&) = delete;
  WithoutNameExchange& operator=(const WithoutNameExchange&) = delete;
  // Swaps refused meanwhile: none means the save never asked for one.
  int refused() const;
};

}  // namespace qav94::program::test
