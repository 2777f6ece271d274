/*
 * Finds the resource folder anew on each call, from a folder set beforehand or else beside the
 * executable, and resolves bare file names in it.
 */
#include "platform/services/ResourceFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <optional>

namespace Zafo {

namespace {
// Unset means that the search beside the executable applies; an empty text is a set value and
// means no folder.
std::optional<QString>& givenFolder() {
  static std::optional<QString> folder;
  return folder;
}
}  // namespace

void UseResourceFolder(const QString& folder) { givenFolder() = folder; }

QString ResourceFolder() {
  // A given folder decides alone: if it is empty or no directory, the search below is not tried.
  if (const std::optional<QString>& given = givenFolder()) {
    const QFileInfo folder(*given);
    return !given->isEmpty() && folder.isDir() ? folder.absoluteFilePath() : QString();
  }
  const QFileInfo exe(QCoreApplication::applicationFilePath());
  QString base = exe.fileName();
  if (base.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) base.chop(4);
  const QDir dir = exe.absoluteDir();
  const QFileInfo named(dir.filePath(base + QStringLiteral(" Resources")));
  if (named.isDir()) return named.absoluteFilePath();
  const QFileInfo plain(dir.filePath(QStringLiteral("Resources")));
  if (plain.isDir()) return plain.absoluteFilePath();
  return QString();
}

QFileInfo Resource(const QString& bareFileName) {
  const QString folder = ResourceFolder();
  // A name with a separator gets the same empty result as a lacking folder, so "a/b.png" is not
  // looked up.
  if (folder.isEmpty() || bareFileName.isEmpty() || bareFileName.contains(QLatin1Char('/')) ||
      bareFileName.contains(QLatin1Char('\\')))
    return QFileInfo();
  return QFileInfo(QDir(folder).filePath(bareFileName));
}

}  // namespace Zafo
