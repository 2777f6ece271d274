// Program entry: creates the application object, opens the main window as the default
// window and runs the event loop until the program quits.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <exception>

#include "app/App.h"
#include "calculator/Window1.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"

int main(int, char**) {
  // The program reads no command line: Qt gets the program name only.
  static char programName[] = "Zafo";
  static char* arguments[] = {programName, nullptr};
  static int argumentCount = 1;

  int exitCode = 0;
  try {
    App app(argumentCount, arguments);
    // The start callback: once the event loop runs, open the default window.
    QTimer::singleShot(0, &app, [] { Zafo::Window1(); });
    exitCode = app.exec();
    // Windows still alive (the main window hides rather than deletes itself) go before
    // the application object.
    QList<QPointer<QWidget>> remaining;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!w->parentWidget()) remaining.append(w);
    for (const QPointer<QWidget>& w : remaining) delete w.data();
  } catch (const Zafo::RuntimeException& e) {
    Zafo::ReportUnhandledException(e.TypeName(), e.Message());
  } catch (const std::exception& e) {
    Zafo::ReportUnhandledException(QStringLiteral("std::exception"), QString::fromUtf8(e.what()));
  }
  return exitCode;
}
