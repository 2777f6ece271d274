/*
 * Points an update client at a test server on this machine and turns its signals into one result
 * that a test can read after the call. The two file helpers work on a path itself, not on what a
 * link leads to.
 */
#include "support/UpdateTestHelpers.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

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

TransferOutcome RunTransfer(UpdateClient& client, const QUrl& address, const QString& fileName,
                            qint64 maxBytes, int deadlineMs) {
  TransferOutcome outcome;
  // Declared after outcome, so it is destroyed first and ends both connections: a late signal
  // cannot reach the references the lambdas hold.
  QObject context;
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
  if (!client.Get(address, fileName, maxBytes, deadlineMs)) {
    outcome.failed = true;
    outcome.message = "busy";
    return outcome;
  }
  (void)QTest::qWaitFor([&] { return outcome.received || outcome.failed; }, 20000);
  // After 20 s without a signal both flags are still false, which tells a timeout from a failure.
  return outcome;
}

struct stat StatOf(const QString& path) {
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  return st;
}

std::function<void()> ReplaceFolderWithLink(const QString& folder, const QString& elsewhere) {
  if (!QDir().rename(folder, elsewhere)) return {};
  // Captures copies of both paths, because it runs after the parameters are gone. The link goes
  // first, to free the name for the folder.
  auto restore = [=] {
    QFile::remove(folder);
    QDir().rename(elsewhere, folder);
  };
  // The folder has already moved here, so a failed link must undo that.
  if (!QFile::link(elsewhere, folder)) {
    restore();
    return {};
  }
  return restore;
}

}  // namespace ZafoTest
