// Where the online update fetches its files, whom it trusts, and whose installers it starts.
//
// The program uses the values of the build (BuildConfig::UpdateServer, the system's
// certificate authorities, BuildConfig::PublisherKeys and PublisherName). Tests point the
// program at a loopback server with their own certificate authority and key.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

#include "core/UpdateFolder.h"
#include "platform/modules/NetworkModuleInterface.h"

namespace Zafo {

struct UpdateServerConfig {
  QUrl baseAddress;               // https://host[:port], files are below it
  TrustAnchors trustAnchors;      // the certificate authorities accepted (PEM), or none for
                                  // the system's own (reading all of them in advance costs
                                  // more than 100 ms)
  int transferTimeoutMs = 60000;  // a transfer without progress for this long fails
  int requestDeadlineMs = 60000;  // the version and signature requests end after this long
  QStringList publisherKeys;      // minisign public keys (base64); a signature by any counts,
                                  // none refuses all
  QString publisherName;          // must be named in the signature's trusted comment

  // The address of a file on the server, e.g. Address("/zafo_setup.exe").
  QUrl Address(const QString& path) const;
};

// The configuration that the update windows and the check at start use.
const UpdateServerConfig& UpdateServer();
// Replaces it for the rest of the run (tests).
void SetUpdateServer(const UpdateServerConfig& config);

}  // namespace Zafo
