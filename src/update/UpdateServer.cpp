/*
 * Holds the single update configuration of the process, filled from the build's values at the
 * first request unless one was set before, and then handed out by reference.
 */
#include "update/UpdateServer.h"

#include <optional>

#include "BuildConfig.h"

namespace Zafo {
namespace {

std::optional<UpdateServerConfig>& current() {
  static std::optional<UpdateServerConfig> config;
  return config;
}

UpdateServerConfig buildDefaults() {
  UpdateServerConfig c;
  c.baseAddress = QUrl(QString::fromUtf8(BuildConfig::UpdateServer));
  c.trustAnchors = std::nullopt;  // the system's certificate authorities
  // A CMake list: the keys separated by ";".
  for (const QString& key :
       QString::fromUtf8(BuildConfig::PublisherKeys).split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (!key.trimmed().isEmpty()) c.publisherKeys.append(key.trimmed());
  c.publisherName = QString::fromUtf8(BuildConfig::PublisherName);
  return c;
}

}  // namespace

QUrl UpdateServerConfig::Address(const QString& path) const {
  QString base = baseAddress.toString(QUrl::StripTrailingSlash);
  return QUrl(base + (path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path));
}

const UpdateServerConfig& UpdateServer() {
  if (!current()) current() = buildDefaults();
  return *current();
}

// References already handed out by UpdateServer() show the new values, but an existing
// UpdateClient keeps the copies it made.
void SetUpdateServer(const UpdateServerConfig& config) { current() = config; }

}  // namespace Zafo
