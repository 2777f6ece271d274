/*
 * Both functions share one limit: the request passes 1024 bytes as its cap, and the read takes up
 * to 1025.
 */
#include "update/VersionFile.h"

#include <QFile>

#include "update/UpdateClient.h"

namespace Zafo {
namespace {

constexpr qint64 MaxVersionFileBytes = 1024;

}  // namespace

bool GetVersionFile(UpdateClient& client, const QString& fileName, int deadlineMs) {
  return client.Get(client.Address(QString::fromLatin1(VersionFilePath)), fileName,
                    MaxVersionFileBytes, deadlineMs);
}

std::optional<QString> ReadVersionFile(QFile& file) {
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Bytes that are no valid UTF-8 become replacement characters, which the version parser refuses.
  const QString text = QString::fromUtf8(file.read(MaxVersionFileBytes + 1));
  file.close();
  return text;
}

}  // namespace Zafo
