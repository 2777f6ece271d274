#include "app/Startup.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "app/App.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Shutdown.h"
#include "platform/services/WindowRegistry.h"

namespace Zafo {
namespace {

// Windows still alive (closed windows are only hidden) go before the application object.
void deleteRemainingWindows() {
  QList<QPointer<QWidget>> remaining;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!w->parentWidget()) remaining.append(w);
  for (const QPointer<QWidget>& w : remaining) delete w.data();
}

}  // namespace

int RunMainSequence(const std::function<void()>& start) {
  // The program reads no command line: Qt gets the program name only.
  static char programName[] = "Zafo";
  static char* arguments[] = {programName, nullptr};
  static int argumentCount = 1;

  WindowRegistry::SetShuttingDown(false);
  int exitCode = 1;
  try {
    ::App app(argumentCount, arguments);
    // SIGTERM, SIGINT, SIGHUP and the session's end quit through the shutdown routine too.
    QuitTriggers quitTriggers;
    QTimer::singleShot(0, &app, [&start] {
      try {
        start();
      } catch (...) {
        ReportCurrentException();
        QCoreApplication::exit(1);
      }
    });
    exitCode = app.exec();
    // The event loop has ended without the shutdown routine: nobody answers boxes now.
    if (!WindowRegistry::ShuttingDown()) {
      try {
        QuitUnattended();
      } catch (...) {
        ReportCurrentException();
      }
    }
    deleteRemainingWindows();
  } catch (...) {
    ReportCurrentException();
    exitCode = 1;
  }
  return exitCode;
}

}  // namespace Zafo
