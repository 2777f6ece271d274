// Helpers shared by the update tests: a loopback update server with the test authority,
// and one transfer of the update client waited for to its end.
#pragma once

#include <QString>
#include <QUrl>

#include "support/TestHttpsServer.h"
#include "update/UpdateServer.h"

class UpdateClient;

namespace ZafoTest {

// The program's update configuration pointed at server, trusting the test authority, with
// publisherKey as the one publisher key (none when empty).
Zafo::UpdateServerConfig LoopbackUpdateServer(const TestHttpsServer& server,
                                              const QString& publisherKey = QString(),
                                              const QString& publisherName = QString(),
                                              int transferTimeoutMs = 60000);

struct TransferOutcome {
  bool received = false;
  bool failed = false;
  QString filePath;
  QString message;
};

// Starts client.Get(...) and waits (up to 20 s) for the received or failed notification.
TransferOutcome RunTransfer(UpdateClient& client, const QUrl& address, const QString& fileName,
                            qint64 maxBytes, int deadlineMs = 0);

QByteArray ReadFile(const QString& path);
bool WriteFile(const QString& path, const QByteArray& data);

}  // namespace ZafoTest
