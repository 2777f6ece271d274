#include "core/UpdateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/Exceptions.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace Zafo {
namespace {

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

QString symbolicLinkProblem(const QString& folder) {
  return QStringLiteral(
             "Der Ordner \"%1\" ist ein symbolischer Link. Update-Dateien werden nur in einem "
             "eigenen, privaten Ordner gespeichert.")
      .arg(native(folder));
}

QString notAFolderProblem(const QString& folder) {
  return QStringLiteral("\"%1\" ist kein Ordner.").arg(native(folder));
}

IOException cannotCreate(const QString& folder) {
  return IOException(
      QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(native(folder)));
}

QString absoluteClean(const QString& folder) {
  return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

#ifndef Q_OS_WIN

// Why the folder itself cannot hold the update files, or empty. With ownerOnly, others
// must have no right on it at all.
QString ownFolderProblem(const QString& folder, bool ownerOnly) {
  struct stat st;
  if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
    return QStringLiteral("Der Ordner \"%1\" fehlt.").arg(native(folder));
  if (S_ISLNK(st.st_mode)) return symbolicLinkProblem(folder);
  if (!S_ISDIR(st.st_mode)) return notAFolderProblem(folder);
  if (st.st_uid != ::geteuid())
    return QStringLiteral("Der Ordner \"%1\" gehört einem anderen Benutzer.").arg(native(folder));
  if (ownerOnly && (st.st_mode & (S_IRWXG | S_IRWXO)))
    return QStringLiteral("Der Ordner \"%1\" ist nicht privat: andere Benutzer haben Rechte daran.")
        .arg(native(folder));
  return {};
}

// The group and account entries that decide whether gid is the user's private group, as
// the system lists them: every entry of gid (getgrgid names only the first of several with
// one GID, so the whole list is walked as well) and every account, then decided by
// IsUsersPrivateGroup.
bool isUsersPrivateGroup(gid_t gid) {
  const uid_t uid = ::geteuid();
  const passwd* me = ::getpwuid(uid);
  if (!me || me->pw_gid != gid) return false;  // no other group can be the user's own
  const quint32 primary = me->pw_gid;
  // The user's own entry, also where the account list cannot be walked in full; taken now,
  // as the next look-ups may reuse the library's buffer.
  QList<AccountEntry> accounts = {{me->pw_name, uid, primary}};
  QList<GroupEntry> groups;
  const auto add = [&groups](const group* g) {
    GroupEntry entry;
    entry.gid = g->gr_gid;
    for (char** member = g->gr_mem; member && *member; ++member) entry.members.append(*member);
    groups.append(entry);
  };
  // A source that cannot list all its groups still answers for this one.
  if (const group* g = ::getgrgid(gid)) add(g);
  ::setgrent();
  while (const group* g = ::getgrent())
    if (g->gr_gid == gid) add(g);
  ::endgrent();
  ::setpwent();
  while (const passwd* account = ::getpwent())
    accounts.append({account->pw_name, account->pw_uid, account->pw_gid});
  ::endpwent();
  return IsUsersPrivateGroup(gid, uid, primary, groups, accounts);
}

// Why a folder above the update folder lets someone else replace it, or empty. The real
// path is checked, so a link on the way counts as the folder it leads to.
QString parentsProblem(const QString& folder) {
  const QString parent = QFileInfo(folder).absolutePath();
  QString dir = QFileInfo(parent).canonicalFilePath();
  if (dir.isEmpty()) return QStringLiteral("Der Ordner \"%1\" fehlt.").arg(native(parent));
  for (;;) {
    struct stat st;
    if (::lstat(QFile::encodeName(dir).constData(), &st) != 0)
      return QStringLiteral("Der Ordner \"%1\" kann nicht geprüft werden.").arg(native(dir));
    if (st.st_uid != 0 && st.st_uid != ::geteuid())
      return QStringLiteral(
                 "Der Ordner \"%1\" über dem Update-Ordner gehört einem anderen Benutzer.")
          .arg(native(dir));
    const bool othersMayWrite =
        (st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && !isUsersPrivateGroup(st.st_gid));
    const bool sticky = st.st_mode & S_ISVTX;
    if (othersMayWrite && !sticky)
      return QStringLiteral(
                 "Der Ordner \"%1\" über dem Update-Ordner ist für andere Benutzer beschreibbar.")
          .arg(native(dir));
    const QString up = QFileInfo(dir).path();
    if (up == dir) break;
    dir = up;
  }
  return {};
}

// Makes the missing folders of path, from the top down, each with mode 0700.
void createMissing(const QString& path) {
  QStringList missing;
  struct stat st;
  for (QString p = path; ::lstat(QFile::encodeName(p).constData(), &st) != 0;) {
    missing.prepend(p);
    const QString up = QFileInfo(p).path();
    if (up == p) break;
    p = up;
  }
  for (const QString& p : missing)
    if (::mkdir(QFile::encodeName(p).constData(), 0700) != 0 && errno != EEXIST)
      throw cannotCreate(p);
}

#endif

}  // namespace

bool IsUsersPrivateGroup(quint32 gid, quint32 uid, quint32 primaryGid,
                         const QList<GroupEntry>& groups, const QList<AccountEntry>& accounts) {
  if (gid != primaryGid) return false;
  // A listed name counts as the user's only when every account of that name is the user's.
  const auto isUser = [&](const QByteArray& name) {
    bool found = false;
    for (const AccountEntry& a : accounts)
      if (a.name == name) {
        if (a.uid != uid) return false;
        found = true;
      }
    return found;
  };
  bool listed = false;
  for (const GroupEntry& g : groups) {
    if (g.gid != gid) continue;
    listed = true;
    for (const QByteArray& member : g.members)
      if (!isUser(member)) return false;
  }
  if (!listed) return false;
  for (const AccountEntry& a : accounts)
    if (a.gid == gid && a.uid != uid) return false;
  return true;
}

QString UpdateFolder() {
#ifdef Q_OS_WIN
  const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#else
  const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
#endif
  if (base.isEmpty())
    throw IOException(QStringLiteral("Es gibt keinen Ordner für temporäre Dateien."));
  return PrepareUpdateFolder(QDir(base).filePath(QStringLiteral("update")));
}

#ifdef Q_OS_WIN

QString UpdateFolderProblem(const QString& folder) {
  const QFileInfo info(folder);
  if (info.isSymLink() || info.isJunction()) return symbolicLinkProblem(folder);
  if (!info.isDir()) return notAFolderProblem(folder);
  return {};
}

QString PrepareUpdateFolder(const QString& folder) {
  const QString path = absoluteClean(folder);
  if (!QFileInfo(path).isSymLink() && !QDir().mkpath(path)) throw cannotCreate(path);
  const QString problem = UpdateFolderProblem(path);
  if (!problem.isEmpty()) throw IOException(problem);
  return path;
}

#else

QString UpdateFolderProblem(const QString& folder) {
  const QString path = absoluteClean(folder);
  QString problem = ownFolderProblem(path, false);
  if (problem.isEmpty()) problem = parentsProblem(path);
  if (problem.isEmpty()) problem = ownFolderProblem(path, true);
  return problem;
}

QString PrepareUpdateFolder(const QString& folder) {
  const QString path = absoluteClean(folder);
  createMissing(path);
  // Everything is checked before anything is changed: a folder that is a link, or that
  // belongs to someone else, keeps its rights.
  QString problem = ownFolderProblem(path, false);
  if (problem.isEmpty()) problem = parentsProblem(path);
  if (!problem.isEmpty()) throw IOException(problem);
  // The rights are set on the folder just checked, not on whatever the path names now.
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  struct stat st;
  const bool failed = fd < 0 || ::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() ||
                      ((st.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0);
  if (fd >= 0) ::close(fd);
  if (failed)
    throw IOException(
        QStringLiteral("Der Ordner \"%1\" kann nicht privat gemacht werden.").arg(native(path)));
  problem = UpdateFolderProblem(path);
  if (!problem.isEmpty()) throw IOException(problem);
  return path;
}

#endif

}  // namespace Zafo
