// The private per-user folder that holds the update's downloaded files. The installer is
// started from there after its signature check, so no one but the user may be able to
// change it or anything above it.
//
// Linux and other POSIX systems: below the per-user cache folder, never directly in the
// shared temporary folder. The folder must be a real folder (no symbolic link) owned by
// the user, with mode 0700; every folder above it must belong to root or the user and be
// writable by no one else, as ssh demands of the folders above its keys. A folder writable
// by its group counts as safe when that group is the user's own private group (the user's
// primary group, with no other member in any entry of its GID and no other account's
// primary group; see IsUsersPrivateGroup), as homes made under `umask 002` are; a folder that
// others may write but that has the sticky bit (such as /tmp) counts as safe, because
// there no one can rename or delete what another user owns.
//
// Windows: the per-user local application-data folder, which the system's access lists
// keep private; Windows has no POSIX mode bits (Qt reports every file as readable by all),
// so only the kind of folder is checked there.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Zafo {

// The update folder of this user, created and checked (see PrepareUpdateFolder).
QString UpdateFolder();

// Creates what is missing of folder (each new folder with mode 0700), checks it before it
// changes anything, then takes every right of others away. Throws Zafo::IOException, with
// the reason for the user, when the folder is not safe; such a folder is left unchanged.
QString PrepareUpdateFolder(const QString& folder);

// Why folder is not a safe place for update files as it is now (in German, for the user),
// or an empty text when it is. Changes nothing.
QString UpdateFolderProblem(const QString& folder);

// One entry of the system's group list and of its account list. A GID may have several
// group entries (`groupadd -o`); each gives its members that group's rights.
struct GroupEntry {
  quint32 gid = 0;
  QList<QByteArray> members;  // account names
};
struct AccountEntry {
  QByteArray name;
  quint32 uid = 0;
  quint32 gid = 0;  // the account's primary group
};

// Whether gid is the private group of the user uid, whose primary group is primaryGid:
// it is that primary group, no group entry of that GID lists an account of anyone else
// (or a name no account of the user's has), and no other account has it as its primary
// group. Such a group, as homes made under umask 002 have, gives its rights to no one else.
bool IsUsersPrivateGroup(quint32 gid, quint32 uid, quint32 primaryGid,
                         const QList<GroupEntry>& groups, const QList<AccountEntry>& accounts);

}  // namespace Zafo
