// Helpers shared by the update tests: a loopback update server with the test authority,
// and one transfer of the update client waited for to its end.
#pragma once

#include <sys/stat.h>

#include <QString>
#include <QUrl>
#include <functional>

#include "support/Files.h"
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

// The file's own status (a link is not followed); all zero when there is none.
struct stat StatOf(const QString& path);

// Moves folder to elsewhere and puts a symbolic link to it in its place. Returns what puts
// the folder back, or nothing when the move or the link failed.
std::function<void()> ReplaceFolderWithLink(const QString& folder, const QString& elsewhere);

}  // namespace ZafoTest
