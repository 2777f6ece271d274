#include "platform/services/ProgramIcon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSize>

#include "platform/services/Picture.h"

namespace Zafo {

QIcon ProgramIcon() {
  QIcon icon;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  const QDir programFolder(QCoreApplication::applicationDirPath());
  // Installed: <prefix>/lib/zafo/Zafo; built: <build>/bin/Zafo.
  for (const char* share : {"../../share/icons/hicolor", "../share/icons/hicolor"}) {
    const QDir hicolor(programFolder.filePath(QString::fromLatin1(share)));
    // The sizes of title bars and task bars; the 256-pixel one stays with the desktop
    // entry (the window system would get all its pixels at every window's showing).
    for (int size : {16, 32, 48}) {
      const QString file = hicolor.filePath(QStringLiteral("%1x%1/apps/zafo.png").arg(size));
      QFile png(file);
      if (!QFileInfo(file).isFile() || !png.open(QIODevice::ReadOnly)) continue;
      const QPixmap pixmap = DecodePng(&png);
      if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    if (!icon.isNull()) return icon;
  }
  icon = QIcon::fromTheme(QString::fromLatin1(DesktopFileName));
#endif
  return icon;
}

void UseProgramIcon() {
  QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
  const QIcon icon = ProgramIcon();
  if (!icon.isNull()) QGuiApplication::setWindowIcon(icon);
}

}  // namespace Zafo
