/*
 * Connects the update code under test to a local HTTPS server and turns its asynchronous transfers
 * into plain results. UpdateFixture owns the temporary home, the server and the signer; SetUp()
 * has to make a part before a test uses it, and UseServer() then hands the server's address and
 * authority to the program. RunTransfer() works on its own with whatever client it is given.
 */
#include "support/UpdateTestHelpers.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "support/TestSigner.h"
#include "update/UpdateClient.h"

namespace ZafoTest {

Zafo::UpdateServerConfig LoopbackUpdateServer(const TestHttpsServer& server,
                                              const QString& publisherKey,
                                              const QString& publisherName, int transferTimeoutMs) {
  Zafo::UpdateServerConfig c;
  c.baseAddress = server.BaseAddress();
  c.trustAnchors = QList<QByteArray>{TestPki::Get().ca.toPem()};
  c.transferTimeoutMs = transferTimeoutMs;
  if (!publisherKey.isEmpty()) c.publisherKeys = QStringList{publisherKey};
  c.publisherName = publisherName;
  return c;
}

// Constructor and destructor are defined here because the header only declares TestSigner, and
// unique_ptr needs the complete type to delete it.
UpdateFixture::UpdateFixture() = default;
UpdateFixture::~UpdateFixture() = default;

// A failed check returns at once, so the parts after it stay null. Server() and Signer()
// dereference their pointers and may be used only for parts asked for here.
void UpdateFixture::SetUp(Parts parts) {
  QVERIFY(home_.isValid());
  qputenv("XDG_CACHE_HOME", QFile::encodeName(home_.filePath("cache")));
  if (parts.server) {
    QVERIFY2(TestPki::Get().error.isEmpty(), qPrintable(TestPki::Get().error));
    server_ = std::make_unique<TestHttpsServer>(TestPki::Get().localhost);
    QVERIFY(server_->Listen());
  }
  if (parts.signer) {
    signer_ = std::make_unique<TestSigner>();
    QVERIFY2(signer_->error.isEmpty(), qPrintable(signer_->error));
  }
}

void UpdateFixture::Reset() {
  if (server_) {
    server_->Clear();
    server_->ClearRequests();
  }
  for (const QString& f : FolderEntries()) QFile::remove(FolderFile(f));
}

QString UpdateFixture::HomePath(const QString& name) const {
  return name.isEmpty() ? home_.path() : home_.filePath(name);
}

// Needs the server part: the server already listens after SetUp(), so its address holds the real
// port.
void UpdateFixture::UseServer(const QString& publisherKey, const QString& publisherName,
                              int transferTimeoutMs) const {
  Zafo::SetUpdateServer(
      LoopbackUpdateServer(*server_, publisherKey, publisherName, transferTimeoutMs));
}

QString UpdateFixture::FolderFile(const QString& name) {
  return QDir(Zafo::UpdateFolder()).filePath(name);
}

QStringList UpdateFixture::FolderEntries() {
  // QDir::System adds broken links, sockets and pipes, so Reset() removes these too. Subfolders
  // are not listed and stay.
  return QDir(Zafo::UpdateFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

TransferOutcome RunTransfer(UpdateClient& client, const QUrl& address, const QString& fileName,
                            qint64 maxBytes, int deadlineMs) {
  TransferOutcome outcome;
  // Destroyed before outcome on return, which cuts both connections, so a late signal cannot write
  // to a result that is gone.
  QObject context;
  // Both signals are connected before Get(), so a notification sent during that call is not
  // missed.
  QObject::connect(&client, &UpdateClient::FileReceived, &context,
                   [&](const QUrl&, int, const QString& path) {
                     outcome.received = true;
                     outcome.filePath = path;
                   });
  QObject::connect(&client, &UpdateClient::Failed, &context,
                   [&](const QUrl&, const QString& message) {
                     outcome.failed = true;
                     outcome.message = message;
                   });
  // A refused start is reported as a failure with the message "busy", without waiting.
  if (!client.Get(address, fileName, maxBytes, deadlineMs)) {
    outcome.failed = true;
    outcome.message = "busy";
    return outcome;
  }
  (void)QTest::qWaitFor([&] { return outcome.received || outcome.failed; }, 20000);
  // With both flags still false, neither notification came within the 20 s.
  return outcome;
}

struct stat StatOf(const QString& path) {
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  return st;
}

std::function<void()> ReplaceFolderWithLink(const QString& folder, const QString& elsewhere) {
  if (!QDir().rename(folder, elsewhere)) return {};
  // The paths are captured by value, because the caller runs this after the function has returned.
  auto restore = [=] {
    // This removes the link itself, not the folder it points to, and so frees the name for the
    // move back.
    QFile::remove(folder);
    QDir().rename(elsewhere, folder);
  };
  // The link's target comes first, its own path second. When linking fails, the move is undone
  // before the empty function is returned.
  if (!QFile::link(elsewhere, folder)) {
    restore();
    return {};
  }
  return restore;
}

}  // namespace ZafoTest
