// Records which files any process opens in one folder (Linux: inotify), for tests that
// show that a file was read, or not yet read, at some moment.
#pragma once

#include <QString>
#include <QStringList>

namespace ZafoTest {

class OpenedFiles {
 public:
  // Starts watching folder; Watching() is false where that is not possible.
  explicit OpenedFiles(const QString& folder);
  ~OpenedFiles();
  OpenedFiles(const OpenedFiles&) = delete;
  OpenedFiles& operator=(const OpenedFiles&) = delete;

  bool Watching() const { return fd_ >= 0; }
  // The names of the entries opened since the watch began (with repeats), in order.
  QStringList Names();

 private:
  int fd_ = -1;
  QStringList names_;
};

}  // namespace ZafoTest
