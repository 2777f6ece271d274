/*
 * Redirects the process to a temporary folder by changing its environment variables.
 */
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtGlobal>

namespace ZafoTest {

void UseTemporaryHome() {
  // Static, so that the folder outlasts this call and is removed when the process exits normally.
  static QTemporaryDir home;
  // qFatal ends the process, so no test goes on with the user's own folders.
  if (!home.isValid()) qFatal("no temporary home folder: %s", qPrintable(home.errorString()));
  const QString config = home.filePath(QStringLiteral("config"));
  if (!QDir().mkpath(config)) qFatal("cannot create %s", qPrintable(config));
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
  QLoggingCategory::setFilterRules(QStringLiteral("zafo.settings.debug=false"));
}

}  // namespace ZafoTest
