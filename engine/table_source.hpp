#pragma once
// Where a table's bytes come from: a file, read() front to back (never mapped, so another program
// that truncates it cannot fault us afterwards), or bytes already in memory.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qav94::engine {

class TableSource {
 public:
  virtual ~TableSource() = default;
  // Names the table in messages.
  virtual const std::string& displayName() const = 0;
  // The size of the bytes when they were opened.
  virtual std::size_t size() const = 0;
  // The next bytes, up to `want` of them; fewer only at the end. EngineError when reading fails.
  virtual std::size_t read(char* into, std::size_t want) = 0;
  // The text of the .cpg file that names the table's code page, when it has one.
  virtual std::optional<std::string> codePageName() const = 0;
};

class FileSource : public TableSource {
 public:
  // EngineError naming the file when it cannot be opened.
  explicit FileSource(const std::filesystem::path& file);
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  const std::string& displayName() const override { return displayName_; }
  std::size_t size() const override { return size_; }
  std::size_t read(char* into, std::size_t want) override;
  // The .cpg file beside the table with its name, found ignoring case like the table.
  std::optional<std::string> codePageName() const override;

 private:
  std::filesystem::path file_;
  std::string displayName_;
  int fd_ = -1;
  std::size_t size_ = 0;
};

class MemorySource : public TableSource {
 public:
  MemorySource(std::string displayName, std::string_view bytes, std::optional<std::string> codePageName = {})
      : displayName_(std::move(displayName)), bytes_(bytes), codePageName_(std::move(codePageName)) {}

  const std::string& displayName() const override { return displayName_; }
  std::size_t size() const override { return bytes_.size(); }
  std::size_t read(char* into, std::size_t want) override;
  std::optional<std::string> codePageName() const override { return codePageName_; }

 private:
  std::string displayName_;
  std::string_view bytes_;
  std::optional<std::string> codePageName_;
};

}  // namespace qav94::engine
