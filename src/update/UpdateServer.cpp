#include "update/UpdateServer.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "BuildConfig.h"
#include "platform/Exceptions.h"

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
  c.publisherKey = QString::fromUtf8(BuildConfig::PublisherKey);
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

void SetUpdateServer(const UpdateServerConfig& config) { current() = config; }

QString UpdateFolder() {
  QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (cache.isEmpty())
    throw IOException(QStringLiteral("Es gibt keinen Ordner für temporäre Dateien."));
  const QString folder = QDir(cache).filePath(QStringLiteral("update"));
  if (!QDir().mkpath(folder))
    throw IOException(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.")
                          .arg(QDir::toNativeSeparators(folder)));
  // Only the user may read or replace what is downloaded here: the installer is started
  // from this folder after its signature has been checked.
  const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
  const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                      QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  QFile::setPermissions(folder, ownerOnly);
  const QFileInfo info(folder);
  bool isPrivate = !info.isSymLink() && info.isDir() && !(info.permissions() & others);
#ifdef Q_OS_UNIX
  isPrivate = isPrivate && info.ownerId() == ::getuid();
#endif
  if (!isPrivate)
    throw IOException(QStringLiteral("Der Ordner \"%1\" kann nicht privat gemacht werden.")
                          .arg(QDir::toNativeSeparators(folder)));
  return folder;
}

}  // namespace Zafo
