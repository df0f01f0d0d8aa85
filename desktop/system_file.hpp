#pragma once
// A new file written straight through the system's calls, keeping the first error the system
// gave (its errno), which Qt's own files turn into an English text. The PDF engine ignores
// failed writes; this device remembers them, so a full disk is reported with its cause.

#include <QIODevice>
#include <QString>

namespace qav94::desktop {

class SystemFile final : public QIODevice {
 public:
  SystemFile() = default;
  ~SystemFile() override;
  SystemFile(const SystemFile&) = delete;
  SystemFile& operator=(const SystemFile&) = delete;

  // Creates the file, which must not exist yet, and opens it for writing. False with error()
  // set when the system refuses.
  bool create(const QString& path);
  void close() override;
  bool isSequential() const override { return true; }

  // The first errno of the file's calls, 0 while none failed.
  int error() const { return error_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  void failed(int error);

  int descriptor_ = -1;
  int error_ = 0;
};

}  // namespace qav94::desktop
