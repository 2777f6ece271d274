// Helpers shared by the update tests: the fixture of a suite (a temporary home with its
// update folder, a loopback update server with the test authority, a publisher key), the
// names of the version file, and one transfer of the update client waited for to its end.
#pragma once

#include <sys/stat.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>

#include "support/Files.h"
#include "support/TestHttpsServer.h"
#include "update/UpdateServer.h"

class UpdateClient;

namespace ZafoTest {

class TestSigner;

// The version file's path on the update server, and the names the program stores it
// under in the update folder: one for the check at start, one for the update window.
inline const QString VersionFilePath = QStringLiteral("/update/jusk_zafo.txt");
inline const QString StartCheckVersionFile = QStringLiteral("jusk_zafo.txt");
inline const QString WindowVersionFile = QStringLiteral("jusk_zafo2.txt");

// The program's update configuration pointed at server, trusting the test authority, with
// publisherKey as the one publisher key (none when empty).
Zafo::UpdateServerConfig LoopbackUpdateServer(const TestHttpsServer& server,
                                              const QString& publisherKey = QString(),
                                              const QString& publisherName = QString(),
                                              int transferTimeoutMs = 60000);

// What an update suite sets up once and clears before each test. SetUp belongs in
// initTestCase, Reset in init; a failure in SetUp fails the calling test.
class UpdateFixture {
 public:
  struct Parts {
    bool server = true;   // the loopback HTTPS server with a certificate of the test authority
    bool signer = false;  // a publisher key that signs installers
  };
  UpdateFixture();
  ~UpdateFixture();

  // The temporary home becomes XDG_CACHE_HOME (and so holds the update folder); the parts
  // asked for are made.
  void SetUp(Parts parts);
  // The server's answers and the requests it saw forgotten, the update folder emptied.
  void Reset();

  TestHttpsServer& Server() const { return *server_; }
  TestSigner& Signer() const { return *signer_; }
  QString HomePath(const QString& name = QString()) const;
  // The program's update configuration pointed at the server (see LoopbackUpdateServer).
  void UseServer(const QString& publisherKey = QString(), const QString& publisherName = QString(),
                 int transferTimeoutMs = 60000) const;

  // A file of the update folder, and the files it holds (hidden ones too).
  static QString FolderFile(const QString& name);
  static QStringList FolderEntries();

 private:
  QTemporaryDir home_;
  std::unique_ptr<TestHttpsServer> server_;
  std::unique_ptr<TestSigner> signer_;
};

struct TransferOutcome {
  bool received = false;
  bool failed = false;
  QString filePath;
  QString message;
};

// Starts client.Get(...) and waits (up to 20 s) for the received or failed notification.
TransferOutcome RunTransfer(UpdateClient& client, const QUrl& address, const QString& fileName,
                            qint64 maxBytes, int deadlineMs = 0);

// The file's own status (a link is not followed); all zero when there is none.
struct stat StatOf(const QString& path);

// Moves folder to elsewhere and puts a symbolic link to it in its place. Returns what puts
// the folder back, or nothing when the move or the link failed.
std::function<void()> ReplaceFolderWithLink(const QString& folder, const QString& elsewhere);

}  // namespace ZafoTest
