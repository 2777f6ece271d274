/*
 * Wraps Qt file access and a few POSIX calls so that tests get plain values: a failure comes back
 * as an empty array, false or 0.
 */
#include "support/Files.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <cstring>

namespace ZafoTest {

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  // An empty file gives the same result as one that cannot be opened.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& data) {
  QFile f(path);
  // flush() empties QFile's buffer, so a write that fails late, as on a full disk, is still
  // reported.
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() &&
         f.flush();
}

unsigned FileType(const QString& path, bool followLink) {
  struct stat st {};
  const QByteArray name = QFile::encodeName(path);
  // For a link whose target is gone, following it gives 0, while lstat still reports S_IFLNK.
  const int result = followLink ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st);
  return result == 0 ? unsigned(st.st_mode & S_IFMT) : 0;
}

bool MakeSocketFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path must leave room for the terminating zero, which the zeroed struct supplies.
  if (name.size() >= qsizetype(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  // bind() creates the file and fails when the path already exists.
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return bound;
}

}  // namespace ZafoTest
