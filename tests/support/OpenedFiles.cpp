/*
 * The kernel queues open events from construction on, and Names drains that queue into a list that
 * grows over the object's life. Elsewhere than on Linux the descriptor stays -1 and the list
 * empty.
 */
#include "support/OpenedFiles.h"

#include <QFile>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace ZafoTest {

OpenedFiles::OpenedFiles(const QString& folder) {
#ifdef Q_OS_LINUX
  // Non-blocking, so that the read in Names fails at once on an empty queue and ends its loop.
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ >= 0 && inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN) < 0) {
    ::close(fd_);
    fd_ = -1;
  }
#else
  Q_UNUSED(folder);
#endif
}

OpenedFiles::~OpenedFiles() {
#ifdef Q_OS_LINUX
  if (fd_ >= 0) ::close(fd_);
#endif
}

QStringList OpenedFiles::Names() {
#ifdef Q_OS_LINUX
  alignas(inotify_event) char buffer[8192];
  ssize_t n;
  while (fd_ >= 0 && (n = ::read(fd_, buffer, sizeof buffer)) > 0) {
    for (char* p = buffer; p < buffer + n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(p);
      if (event->len) names_ << QFile::decodeName(event->name);
      // Events vary in size: len counts the name with its padding, so this lands on the next
      // event.
      p += sizeof(inotify_event) + event->len;
    }
  }
#endif
  return names_;
}

}  // namespace ZafoTest
