#include "app/MainWindowTitle.h"

#include "app/App.h"
#include "platform/services/Exceptions.h"

namespace {

::App& app() {
  ::App* a = Zafo::App();
  if (!a) throw Zafo::NilObjectException(QStringLiteral("Kein Anwendungsobjekt"));
  return *a;
}

}  // namespace

namespace Zafo {

QString MainWindowTitle() {
  const ::App& a = app();
  return QStringLiteral("Zafo. 2024 V%1.%2.%3.%4  (Windows)")
      .arg(a.MajorVersion)
      .arg(a.MinorVersion)
      .arg(a.BugVersion)
      .arg(a.NonReleaseVersion);
}

}  // namespace Zafo
