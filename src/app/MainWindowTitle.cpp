#include "app/MainWindowTitle.h"

#include "app/App.h"

namespace Zafo {

QString MainWindowTitle() {
  const ::App& a = CheckedApp();
  return QStringLiteral("Zafo. 2024 V%1.%2.%3.%4  (Windows)")
      .arg(a.MajorVersion)
      .arg(a.MinorVersion)
      .arg(a.BugVersion)
      .arg(a.NonReleaseVersion);
}

}  // namespace Zafo
