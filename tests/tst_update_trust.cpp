// Which downloaded installer is started: only one signed by a listed publisher key for the
// announced version and file, from an update folder that no one else can change; and the
// update folder itself, checked before it is touched.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "core/Exceptions.h"
#include "core/UpdateFolder.h"
#include "support/TestSigner.h"
#include "support/UpdateTestHelpers.h"
#include "testmain.h"
#include "update/InstallerSignature.h"
#include "update/InstallerStart.h"

using namespace ZafoTest;

namespace {

// Used as both owner and group in the chown calls below, which are reached only when the test runs
// as root.
constexpr uid_t Nobody = 65534;

// False on failure, so callers wrap it in QVERIFY and a case never runs on rights it did not get.
// Unlike the mode given to mkdir, the mode given to chmod is not cut by the umask, so 0777 arrives
// as 0777.
bool setMode(const QString& path, mode_t mode) {
  return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// The uid of -1 tells chown to keep the owner. Without root rights the call succeeds only for a
// group the process belongs to, which is why the callers choose from groupsToGive() or
// primaryGroup().
bool setGroup(const QString& path, gid_t gid) {
  return ::chown(QFile::encodeName(path).constData(), uid_t(-1), gid) == 0;
}

// Empty when the effective uid has no account entry. Every listed group member then differs from
// it and counts as another user.
QString userName() {
  const passwd* me = ::getpwuid(::geteuid());
  return me ? QString::fromLocal8Bit(me->pw_name) : QString();
}

// Taken from the account entry, because the effective group of the process can differ from it, for
// instance after newgrp. The effective group is just the fallback for a uid without an entry.
gid_t primaryGroup() {
  const passwd* me = ::getpwuid(::geteuid());
  return me ? me->pw_gid : ::getegid();
}

// The groups this process may give its folders: any for root, else its own.
QList<gid_t> groupsToGive() {
  QList<gid_t> gids;
  if (::geteuid() == 0) {
    ::setgrent();
    while (const group* g = ::getgrent()) gids.append(g->gr_gid);
    ::endgrent();
    return gids;
  }
  // A size of 0 makes getgroups return the count without writing anything. The second call fills
  // the list, and its result sets the final length.
  gids.resize(::getgroups(0, nullptr));
  gids.resize(::getgroups(int(gids.size()), gids.data()));
  // POSIX leaves open whether getgroups reports the effective group, so it is added here. It may
  // then be in the list twice, which does not matter to callers that only search the list.
  gids.append(::getegid());
  return gids;
}

// A group with a listed member other than this user.
std::optional<gid_t> groupWithAnotherMember() {
  // Looks at the member lists alone. An account that has the group as its primary group is usually
  // not listed there; anotherAccountsPrimaryGroup() covers that side.
  for (gid_t gid : groupsToGive())
    if (const group* g = ::getgrgid(gid))
      for (char** m = g->gr_mem; m && *m; ++m)
        if (QString::fromLocal8Bit(*m) != userName()) return gid;
  return std::nullopt;
}

// Accounts are told apart by uid, not by name: a second account name with this user's uid has the
// same rights and is not counted as someone else.
bool othersHavePrimaryGroup(gid_t gid) {
  bool found = false;
  ::setpwent();
  while (const passwd* p = ::getpwent())
    if (p->pw_uid != ::geteuid() && p->pw_gid == gid) found = true;
  ::endpwent();
  return found;
}

// Whether this user's primary group has no other member in any of its entries and is no
// other account's primary group.
bool primaryGroupIsPrivate() {
  bool alone = true;
  ::setgrent();
  // Walks all entries instead of asking getgrgid once, because several entries may share one GID
  // and getgrgid returns a single one. A member listed in a later entry gets the group's rights
  // too.
  while (const group* g = ::getgrent())
    for (char** m = g->gr_mem; g->gr_gid == primaryGroup() && m && *m; ++m)
      if (QString::fromLocal8Bit(*m) != userName()) alone = false;
  ::endgrent();
  return alone && !othersHavePrimaryGroup(primaryGroup());
}

// A group that is another account's primary group (and not this user's).
std::optional<gid_t> anotherAccountsPrimaryGroup() {
  // Limits the search to groups that setGroup() can really assign; any other would make the chown
  // fail instead of testing the folder check.
  const QList<gid_t> mine = groupsToGive();
  std::optional<gid_t> found;
  ::setpwent();
  while (const passwd* p = ::getpwent())
    if (p->pw_uid != ::geteuid() && p->pw_gid != primaryGroup() && mine.contains(p->pw_gid)) {
      found = p->pw_gid;
      break;
    }
  ::endpwent();
  return found;
}

// The reason PrepareUpdateFolder gives for refusing folder, or empty when it takes it.
QString refusal(const QString& folder) {
  // Taking a folder has effects: it is created if need be and its mode is set to 0700. Just
  // IOException counts as a refusal; another exception type leaves this function and fails the
  // test.
  try {
    Zafo::PrepareUpdateFolder(folder);
  } catch (const Zafo::IOException& e) {
    // An exception without text still has to read as a refusal, since callers take an empty result
    // to mean that the folder was accepted.
    return e.Message().isEmpty() ? QStringLiteral("(no reason)") : e.Message();
  }
  return {};
}

}  // namespace

// The signature tests put a signed installer into the update folder, change one thing and call
// VerifyAndStartInstaller; the file ending in ".ran" shows whether the installer really ran. The
// folder tests build a small tree with one property under test and pass it to PrepareUpdateFolder
// through refusal(). The last test joins both: a correctly signed installer must still be refused
// when its folder has changed since it was prepared.
class TestUpdateTrust : public QObject {
  Q_OBJECT
  UpdateFixture fixture_;
  // Both key pairs serve the whole run. The trust lists normally hold signer_ alone, so other_ is
  // a valid key that is not listed, except in the row that lists both.
  TestSigner signer_, other_;
  QString groupMade_;  // a group a test added to the system, removed after it

  static QString installerPath() { return UpdateFixture::FolderFile("zafo_setup.exe"); }
  static Zafo::InstallerTrust trust(const QStringList& keys) {
    Zafo::InstallerTrust t;
    t.publisherKeys = keys;
    t.publisherName = "Zafo Software";
    t.fileName = "zafo_setup.exe";
    t.announcedVersion = "22.1.3.0";
    t.ownVersion = "22.1.2.0";
    return t;
  }

 private slots:
  void initTestCase() {
    fixture_.SetUp({.server = false});
    QVERIFY2(signer_.error.isEmpty(), qPrintable(signer_.error));
    QVERIFY2(other_.error.isEmpty(), qPrintable(other_.error));
  }

  // Qt Test runs this after each data row, also after a failed or skipped one, so an added group
  // does not outlive its row. The -f is needed where the group shares its GID with a user's
  // primary group, which groupdel otherwise refuses to remove.
  void cleanup() {
    if (!groupMade_.isEmpty()) QCOMPARE(RunProgram("groupdel", {"-f", groupMade_}), 0);
    groupMade_.clear();
  }

  void init() { fixture_.Reset(); }

  // ---- The installer's signature decides whether it starts.

  void onlyTheAnnouncedInstallerStarts_data() {
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<bool>("started");
    // A part of the expected message. It is not looked at in rows that start the installer,
    // because the test returns before that check.
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("signed for the announced version") << "good" << true << "";
    QTest::newRow("other fields beside them") << "fields" << true << "";
    QTest::newRow("by the second of two listed keys") << "secondkey" << true << "";
    QTest::newRow("changed after signing") << "tampered" << false << "verändert";
    QTest::newRow("no signature file") << "unsigned" << false << "keine Signatur";
    QTest::newRow("signed by a key not listed") << "otherkey" << false << "nicht mit dem Schlüssel";
    QTest::newRow("key id of a listed key, signed by another") << "forgedid" << false << "verändert";
    QTest::newRow("legacy signature of the whole file") << "legacy" << false << "nicht unterstütztes Format";
    QTest::newRow("garbage signature") << "garbage" << false << "ungültig";
    QTest::newRow("trusted comment edited") << "comment" << false << "ungültig";
    QTest::newRow("unconfigured build") << "nokey" << false << "keinen Herausgeber-Schlüssel";
    QTest::newRow("no publisher name") << "noname" << false << "keinen Herausgeber-Schlüssel";
    QTest::newRow("an invalid key in the list") << "badkey" << false << "Schlüssel dieses Programms";
    QTest::newRow("the signing key under another algorithm tag") << "badtag" << false << "Schlüssel dieses Programms";
    QTest::newRow("another publisher named") << "otherpublisher" << false << "nicht als Programm";
    QTest::newRow("publisher only as a prefix") << "prefix" << false << "nicht als Programm";
    QTest::newRow("publisher named twice") << "twopublishers" << false << "nicht als Programm";
    QTest::newRow("signed for another file") << "otherfile" << false << "nicht für die Datei";
    QTest::newRow("no file named") << "nofile" << false << "nicht für die Datei";
    QTest::newRow("an older version (replay)") << "older" << false << "angekündigte Version";
    QTest::newRow("no version named") << "noversion" << false << "angekündigte Version";
    QTest::newRow("two versions named") << "twoversions" << false << "angekündigte Version";
    QTest::newRow("the announced version as a prefix") << "longerversion" << false << "angekündigte Version";
    QTest::newRow("signature file at 4 KiB") << "sigat4k" << true << "";
    QTest::newRow("signature file over 4 KiB") << "sigover4k" << false << "ungültig";
    QTest::newRow("the version written otherwise") << "otherspelling" << false << "angekündigte Version";
    QTest::newRow("nothing announced") << "noannouncement" << false << "angekündigte Version";
    QTest::newRow("announced, but not newer than the program") << "notnewer" << false << "nicht neuer";
    // clang-format on
  }

  void onlyTheAnnouncedInstallerStarts() {
    QFETCH(QString, caseName);
    QFETCH(bool, started);
    QFETCH(QString, reason);
    const QString installer = installerPath();
    QVERIFY(QFile::copy(ZAFO_INSTALLER_FIXTURE, installer));
    const QString sig = Zafo::SignatureFileOf(installer);
    Zafo::InstallerTrust t = trust({signer_.publicKey});

    QString comment = InstallerComment("22.1.3.0");
    // The expected fields must be found at any position, and an entry without a colon, such as the
    // last one here, must not disturb the search.
    if (caseName == "fields") comment = "timestamp:1712562886\t" + comment + "\thashed";
    if (caseName == "otherpublisher") comment = InstallerComment("22.1.3.0", "zafo_setup.exe", "X");
    // The signed name begins with the expected one, so a comparison of beginnings would accept it;
    // the names must be equal as a whole.
    if (caseName == "prefix")
      comment = InstallerComment("22.1.3.0", "zafo_setup.exe", "Zafo Software GmbH");
    if (caseName == "twopublishers") comment += "\tpublisher:Jemand Anderes";
    if (caseName == "otherfile") comment = InstallerComment("22.1.3.0", "zafo_tool.exe");
    if (caseName == "nofile") comment = "publisher:Zafo Software\tversion:22.1.3.0";
    if (caseName == "older") comment = InstallerComment("22.1.1.0");
    if (caseName == "noversion") comment = "publisher:Zafo Software\tfile:zafo_setup.exe";
    // One of the two versions is the announced one. The row is refused all the same, because a
    // field named twice yields no value, as trustedCommentFields shows.
    if (caseName == "twoversions") comment += "\tversion:99.0.0.0";
    if (caseName == "otherspelling") comment = InstallerComment("22.1.3");
    if (caseName == "longerversion") comment = InstallerComment("22.1.3.01");
    // Goes with the change of announcedVersion further down: signed, announced and own version are
    // all 22.1.2.0. The comparison with the announcement therefore passes, and the rule that an
    // update must be newer decides.
    if (caseName == "notnewer") comment = InstallerComment("22.1.2.0");

    if (caseName == "otherkey") {
      QVERIFY(other_.Sign(installer, comment));
    } else if (caseName == "forgedid") {
      // The other key's signature under the publisher key's id.
      QVERIFY(other_.Sign(installer, comment));
      // The second line of the signature file holds the base64 data: two bytes of algorithm tag,
      // eight of key id, then the signature. The public key starts with the same two parts, so
      // bytes 2 to 9 can be copied across. The listed key is then found by its id and the
      // signature check itself has to fail, hence the reason "verändert" and not the one for an
      // unlisted key.
      QByteArray text = ReadFile(sig);
      QList<QByteArray> lines = text.split('\n');
      QByteArray raw = QByteArray::fromBase64(lines[1]);
      raw.replace(2, 8, QByteArray::fromBase64(signer_.publicKey.toLatin1()).mid(2, 8));
      lines[1] = raw.toBase64();
      QVERIFY(WriteFile(sig, lines.join('\n')));
    } else if (caseName != "unsigned") {
      QVERIFY(signer_.Sign(installer, comment, caseName == "legacy"));
    }
    // The signature file stays as it was, so it now belongs to a file that is one byte shorter.
    if (caseName == "tampered") {
      QFile f(installer);
      QVERIFY(f.open(QIODevice::Append));
      f.write("x");
    }
    if (caseName == "comment") {
      QByteArray text = ReadFile(sig);
      text.replace("publisher:Zafo Software", "publisher:Zafo Softwarf");
      QVERIFY(WriteFile(sig, text));
      // The expected name gets the same edit as the comment, so the publisher comparison would
      // pass. What is left to refuse the file is the signature over the trusted comment.
      t.publisherName = "Zafo Softwarf";
    }
    if (caseName == "garbage") QVERIFY(WriteFile(sig, "untrusted comment: x\nAAAA\n"));
    if (caseName == "sigat4k" || caseName == "sigover4k") {
      // The untrusted comment is free text outside the signature: only the size differs.
      QByteArray text = ReadFile(sig);
      // The limit includes 4096 itself. The padding goes in before the first line break: a file of
      // 300 bytes would get 3796 or 3797 extra characters, and the signature lines below remain
      // intact.
      const qsizetype size = caseName == "sigat4k" ? 4096 : 4097;
      text.insert(text.indexOf('\n'), QByteArray(size - text.size(), 'x'));
      QCOMPARE(text.size(), size);
      QVERIFY(WriteFile(sig, text));
    }
    // The signing key comes second, so the check has to go on after a key that does not match.
    if (caseName == "secondkey") t.publisherKeys = {other_.publicKey, signer_.publicKey};
    if (caseName == "nokey") t.publisherKeys.clear();
    if (caseName == "noname") t.publisherName.clear();
    // The signing key is still first in the list, yet one malformed entry is enough to refuse the
    // installer. The list is not searched for the entries that happen to be usable.
    if (caseName == "badkey") t.publisherKeys.append("RWQAAAA=");
    if (caseName == "badtag") {
      // The right length and the right key, tagged "ED" (the tag of a signature) for "Ed".
      QByteArray raw = QByteArray::fromBase64(signer_.publicKey.toLatin1());
      // Secures the premise of this case: if the key did not begin with this tag, the edit of its
      // second byte would test something else.
      QCOMPARE(raw.left(2), QByteArray("Ed"));
      raw[1] = 'D';
      t.publisherKeys = {QString::fromLatin1(raw.toBase64())};
    }
    if (caseName == "noannouncement") t.announcedVersion.clear();
    if (caseName == "notnewer") t.announcedVersion = "22.1.2.0";

    const Zafo::InstallerStartResult result = Zafo::VerifyAndStartInstaller(installer, t);
    QCOMPARE(result.started, started);
    if (started) {
      // The call returns once the process is started, perhaps before it has written its file, so
      // the content is polled for.
      QTRY_COMPARE(ReadFile(installer + ".ran"), QByteArray("arguments=0\n"));
      return;
    }
    QVERIFY2(result.message.contains(reason), qPrintable(result.message));
    // A refusal for the signature or its contents also deletes the installer and its signature
    // file, and the message says so.
    QVERIFY2(result.message.contains("gelöscht"), qPrintable(result.message));
    QVERIFY(!QFile::exists(installer));
    QVERIFY(!QFile::exists(sig));
    // That something does not happen cannot be polled for. The pause gives a wrongly started
    // installer time to leave its trace.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(installer + ".ran"));
  }

  void trustedCommentFields_data() {
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QVariant>("value");  // invalid: no value
    // clang-format off
    QTest::newRow("among others") << QByteArray("a:1\tversion:22.1.3.0\tb:2") << QByteArray("version") << QVariant(QByteArray("22.1.3.0"));
    QTest::newRow("blanks belong to the value") << QByteArray("publisher:Zafo Software") << QByteArray("publisher") << QVariant(QByteArray("Zafo Software"));
    // The key ends at the first colon and everything after it is the value, so "file:c:x" gives
    // "c:x".
    QTest::newRow("a colon in the value") << QByteArray("file:c:x") << QByteArray("file") << QVariant(QByteArray("c:x"));
    QTest::newRow("missing") << QByteArray("file:x") << QByteArray("version") << QVariant();
    QTest::newRow("a longer key is another key") << QByteArray("versions:1") << QByteArray("version") << QVariant();
    // Fields are separated by tabs alone. Here the whole rest, "Zafo version:1", is the value of
    // publisher, and no version field exists.
    QTest::newRow("blanks do not separate") << QByteArray("publisher:Zafo version:1") << QByteArray("version") << QVariant();
    // Even two equal values count as no value, so the result never depends on which of them is
    // read first.
    QTest::newRow("twice") << QByteArray("version:1\tversion:1") << QByteArray("version") << QVariant();
    // clang-format on
  }

  void trustedCommentFields() {
    QFETCH(QByteArray, comment);
    QFETCH(QByteArray, key);
    QFETCH(QVariant, value);
    const std::optional<QByteArray> field = Zafo::TrustedCommentField(comment, key);
    // An invalid QVariant stands for the empty optional, which keeps "no such field" apart from a
    // field with an empty value.
    QCOMPARE(field.has_value(), value.isValid());
    if (field) QCOMPARE(*field, value.toByteArray());
  }

  // ---- The update folder.

  // Whether a group lets no one but the user write, decided over the system's entries: the
  // user "anna" (uid 1000, primary group 1000) beside "bert" (1001, 1001). A group entry is
  // "gid:member,member", an account "name:uid:gid".
  void privateGroupRule_data() {
    QTest::addColumn<uint>("gid");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("moreAccounts");
    QTest::addColumn<bool>("isPrivate");
    // clang-format off
    QTest::newRow("the user's primary group, no member") << 1000u << QStringList{"1000:", "1001:"} << QStringList{} << true;
    QTest::newRow("the user's primary group, the user its member") << 1000u << QStringList{"1000:anna"} << QStringList{} << true;
    QTest::newRow("another account of the user's uid has it as primary group") << 1000u << QStringList{"1000:"} << QStringList{"anna2:1000:1000"} << true;
    QTest::newRow("another member") << 1000u << QStringList{"1000:anna,bert"} << QStringList{} << false;
    QTest::newRow("another account has it as primary group") << 1000u << QStringList{"1000:"} << QStringList{"carl:1002:1000"} << false;
    QTest::newRow("a second entry of the GID with another member") << 1000u << QStringList{"1000:anna", "1001:", "1000:bert"} << QStringList{} << false;
    // A listed name counts as another member even if no account has it.
    QTest::newRow("a member without an account") << 1000u << QStringList{"1000:ghost"} << QStringList{} << false;
    // Without an entry the members are unknown, and that counts as not private.
    QTest::newRow("no entry of the GID") << 1000u << QStringList{"1001:"} << QStringList{} << false;
    QTest::newRow("a group of no one else, not the user's primary group") << 1005u << QStringList{"1005:"} << QStringList{} << false;
    // clang-format on
  }

  void privateGroupRule() {
    QFETCH(uint, gid);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, moreAccounts);
    QFETCH(bool, isPrivate);
    QList<Zafo::GroupEntry> groupEntries;
    for (const QString& g : groups) {
      Zafo::GroupEntry entry;
      entry.gid = g.section(':', 0, 0).toUInt();
      // Skipping empty parts matters for "1000:", which must give a group without members and not
      // one with a member of empty name. "1000:anna,bert" gives two.
      for (const QString& m : g.section(':', 1).split(',', Qt::SkipEmptyParts))
        entry.members.append(m.toUtf8());
      groupEntries.append(entry);
    }
    QList<Zafo::AccountEntry> accounts = {
        {"root", 0, 0}, {"anna", 1000, 1000}, {"bert", 1001, 1001}};
    for (const QString& a : moreAccounts)
      accounts.append({a.section(':', 0, 0).toUtf8(), a.section(':', 1, 1).toUInt(),
                       a.section(':', 2, 2).toUInt()});
    // The user's uid and primary group are both 1000 here; the rows vary the group in question and
    // the entries around it.
    QCOMPARE(Zafo::IsUsersPrivateGroup(gid, 1000, 1000, groupEntries, accounts), isPrivate);
  }

  void updateFolderIsMadePrivate() {
    const QString folder = Zafo::UpdateFolder();
    QVERIFY(folder.startsWith(fixture_.HomePath()));
    // The mask drops the file type from st_mode and keeps the permission bits with setuid, setgid
    // and sticky, so an extra special bit would fail the comparison as well.
    QCOMPARE(StatOf(folder).st_mode & 07777, mode_t(0700));
    QVERIFY(setMode(folder, 0755));
    Zafo::UpdateFolder();  // takes the rights of others away again
    QCOMPARE(StatOf(folder).st_mode & 07777, mode_t(0700));

    // Folders it makes are private whatever the umask says.
    QTemporaryDir base;
    const QString deep = base.filePath("a/b/update");
    // With a umask of 0, a folder made without an explicit mode would be open to everyone. The
    // umask belongs to the whole process, so the result is kept and checked only after the old
    // value is back: a failing check returns at once and would leave it at 0.
    const mode_t oldMask = ::umask(0);
    const QString made = refusal(deep);
    ::umask(oldMask);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    for (const QString& f : {base.filePath("a"), base.filePath("a/b"), deep})
      QCOMPARE(StatOf(f).st_mode & 07777, mode_t(0700));
  }

  void unsafeFolderIsRefusedAndLeftUnchanged_data() {
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("a symbolic link to a folder") << "link" << "symbolischer Link";
    QTest::newRow("a file") << "file" << "kein Ordner";
    QTest::newRow("another user's folder") << "foreign" << "gehört einem anderen Benutzer";
    QTest::newRow("parent writable by others") << "parent" << "für andere Benutzer beschreibbar";
    QTest::newRow("parent writable by a group with another member") << "parentgroup" << "für andere Benutzer beschreibbar";
    QTest::newRow("parent writable by another account's primary group") << "parentprimary" << "für andere Benutzer beschreibbar";
    QTest::newRow("parent writable by the user's primary group, another member in a second entry of its GID") << "parentsecondentry" << "für andere Benutzer beschreibbar";
    QTest::newRow("a folder higher up writable by others") << "grandparent" << "für andere Benutzer beschreibbar";
    QTest::newRow("parent of another user") << "parentowner" << "gehört einem anderen Benutzer";
    // clang-format on
  }

  void unsafeFolderIsRefusedAndLeftUnchanged() {
    QFETCH(QString, caseName);
    QFETCH(QString, reason);
    const bool root = ::geteuid() == 0;
    QTemporaryDir base;
    QVERIFY(QDir(base.path()).mkpath("a/b"));
    QString folder = base.filePath("a/b/update");
    QString watched = folder;  // whose rights and owner must stay as they were
    if (caseName == "link") {
      QVERIFY(QDir(base.path()).mkdir("real"));
      watched = base.filePath("real");
      QVERIFY(QFile::link(watched, folder));
    } else if (caseName == "file") {
      QVERIFY(WriteFile(folder, "x"));
    } else {
      QVERIFY(QDir().mkdir(folder));
    }
    // Differs from the 0700 that an accepted folder gets, so a folder that was tightened first and
    // refused afterwards would show up in the comparison at the end.
    QVERIFY(setMode(watched, 0755));
    if (caseName == "foreign") {
      if (root)
        QVERIFY(::chown(QFile::encodeName(folder).constData(), Nobody, Nobody) == 0);
      else
        folder = watched = "/etc";  // a folder of root's
    }
    // Write access for all without the sticky bit. With that bit the same parent is accepted, see
    // safeFoldersAboveAreTaken.
    if (caseName == "parent") QVERIFY(setMode(base.filePath("a/b"), 0777));
    if (caseName == "parentgroup" || caseName == "parentprimary") {
      std::optional<gid_t> shared =
          caseName == "parentgroup" ? groupWithAnotherMember() : anotherAccountsPrimaryGroup();
      if (!shared && caseName == "parentgroup" && root) {
        // None on this machine: a group of this test's own, with another account in it.
        const QString name = QString("zafotest%1").arg(::getpid());
        QCOMPARE(RunProgram("groupadd", {"-U", "nobody", name}), 0);
        // Noted only after groupadd has succeeded, so cleanup() never removes a group that this
        // test did not add.
        groupMade_ = name;
        if (const group* g = ::getgrnam(name.toLocal8Bit().constData())) shared = g->gr_gid;
      }
      if (!shared) QSKIP("this user can give its folders no group that others belong to");
      QVERIFY(setGroup(base.filePath("a/b"), *shared));
      // Others have no write right in 0775, so the refusal can come only from who belongs to the
      // group.
      QVERIFY(setMode(base.filePath("a/b"), 0775));
    }
    if (caseName == "parentsecondentry") {
      // The group's first entry lists no one; a second entry of the same GID lists another
      // account, which gets the group's rights all the same.
      if (!root) QSKIP("only root can add a group entry");
      // Has to be asked before groupadd adds the second entry, which would make the answer false.
      // It also ensures that the refusal below is due to that entry and not to an earlier member.
      if (!primaryGroupIsPrivate()) QSKIP("this user's primary group is not a private one");
      const QString name = QString("zafotest%1").arg(::getpid());
      QCOMPARE(RunProgram("groupadd",
                          {"-o", "-g", QString::number(primaryGroup()), "-U", "nobody", name}),
               0);
      groupMade_ = name;
      QVERIFY(setGroup(base.filePath("a/b"), primaryGroup()));
      QVERIFY(setMode(base.filePath("a/b"), 0775));
    }
    // Two levels above the update folder, with the parent between them left alone: checking the
    // direct parent is not enough, since whoever can write higher up can exchange the whole
    // branch.
    if (caseName == "grandparent") QVERIFY(setMode(base.filePath("a"), 0757));
    if (caseName == "parentowner") {
      if (!root) QSKIP("only root can make a folder of another user with one of ours in it");
      QVERIFY(::chown(QFile::encodeName(base.filePath("a/b")).constData(), Nobody, Nobody) == 0);
    }
    // Taken after the case is fully set up, so that a difference afterwards can come only from the
    // refused call.
    const struct stat before = StatOf(watched);

    const QString why = refusal(folder);
    QVERIFY2(why.contains(reason), qPrintable(why));
    // The function that only reports must name the same problem as the exception. Asked after the
    // refusal, it also shows that the problem is still there.
    QCOMPARE(Zafo::UpdateFolderProblem(folder), why);
    const struct stat after = StatOf(watched);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    if (caseName == "link") QVERIFY(QFileInfo(folder).isSymLink());
  }

  void safeFoldersAboveAreTaken_data() {
    QTest::addColumn<QString>("caseName");
    // clang-format off
    QTest::newRow("sticky parent writable by all, as /tmp") << "sticky";
    QTest::newRow("parent writable by the user's private group") << "privategroup";
    QTest::newRow("a link on the way to a safe folder") << "link";
    // clang-format on
  }

  void safeFoldersAboveAreTaken() {
    QFETCH(QString, caseName);
    QTemporaryDir base;
    QVERIFY(QDir(base.path()).mkpath("a/b"));
    QString folder = base.filePath("a/b/update");
    // In a sticky folder an entry can be renamed or removed only by its owner, the folder's owner
    // or root, so other users cannot replace the update folder although they may write beside it.
    if (caseName == "sticky") QVERIFY(setMode(base.filePath("a/b"), 01777));
    if (caseName == "privategroup") {
      if (!primaryGroupIsPrivate()) QSKIP("this user's primary group is not a private one");
      QVERIFY(setGroup(base.filePath("a/b"), primaryGroup()));
      QVERIFY(setMode(base.filePath("a/b"), 0775));
    }
    // Here the link is a folder on the way and leads to a private place. A link in place of the
    // update folder itself is refused, as the test above shows.
    if (caseName == "link") {
      QVERIFY(QFile::link(base.filePath("a/b"), base.filePath("l")));
      folder = base.filePath("l/update");
    }
    const QString why = refusal(folder);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(StatOf(folder).st_mode & 07777, mode_t(0700));
    QVERIFY(Zafo::UpdateFolderProblem(folder).isEmpty());
  }

  void folderIsCheckedAgainBeforeTheInstallerStarts_data() {
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("others may write") << "write" << "nicht privat";
    QTest::newRow("the group may read") << "read" << "nicht privat";
    QTest::newRow("parent made writable by others") << "parent" << "für andere Benutzer beschreibbar";
    QTest::newRow("replaced by a link to a copy") << "link" << "symbolischer Link";
    // clang-format on
  }

  void folderIsCheckedAgainBeforeTheInstallerStarts() {
    QFETCH(QString, caseName);
    QFETCH(QString, reason);
    const QString folder = Zafo::UpdateFolder();
    const QString parent = QFileInfo(folder).path();
    const QString copy = folder + ".copy";
    QVERIFY(QFile::copy(ZAFO_INSTALLER_FIXTURE, installerPath()));
    QVERIFY(signer_.Sign(installerPath(), InstallerComment("22.1.3.0")));
    QString watched = folder;
    // Does nothing by default, so it can be called below without asking for the case.
    std::function<void()> restore = [] {};
    // The installer is already in place and correctly signed, so the folder's state is the one
    // reason left to refuse it.
    if (caseName == "write") QVERIFY(setMode(folder, 0703));
    if (caseName == "read") QVERIFY(setMode(folder, 0740));
    if (caseName == "parent") {
      const mode_t parentMode = StatOf(parent).st_mode & 07777;
      QVERIFY(setMode(parent, 0777));
      restore = [=] { setMode(parent, parentMode); };
    }
    if (caseName == "link") {
      restore = ReplaceFolderWithLink(folder, copy);
      QVERIFY(restore);
      watched = copy;
    }
    const struct stat before = StatOf(watched);
    // Built from the path fetched at the start. Another call of UpdateFolder() would set the mode
    // back to 0700 and undo the case.
    const QString installer = QDir(folder).filePath("zafo_setup.exe");
    const Zafo::InstallerStartResult result =
        Zafo::VerifyAndStartInstaller(installer, trust({signer_.publicKey}));
    const struct stat after = StatOf(watched);
    // Everything is read into variables before restore() runs, and the checks come after it. A
    // failing QVERIFY returns at once and would otherwise leave the open parent or the link behind
    // for the following rows.
    const bool kept = QFile::exists(QDir(watched).filePath("zafo_setup.exe"));
    QTest::qWait(200);
    const bool ran = QFile::exists(QDir(watched).filePath("zafo_setup.exe.ran"));
    restore();
    QVERIFY(!result.started);
    QVERIFY2(result.message.contains(reason), qPrintable(result.message));
    QVERIFY(!ran);
    // Unlike after a bad signature, the installer is not deleted here: in a folder that others may
    // control, or behind a link, the delete could hit something else.
    QVERIFY(kept);  // nothing in such a folder is touched
    QCOMPARE(after.st_mode, before.st_mode);
  }
};

ZAFO_TEST_MAIN(TestUpdateTrust)
#include "tst_update_trust.moc"
