// Test helper, linked beside the program's own main() (src/main.cpp): once the main window
// is shown, prints the layout direction of the application and of the main window
// ("direction: <application> <window>") and quits through the shutdown routine. The
// start-up test starts it with a command line that Qt would act on, had the program passed
// it on.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/services/Shutdown.h"
#include "platform/services/WindowRegistry.h"

namespace {

const char* directionName(Qt::LayoutDirection direction) {
  return direction == Qt::RightToLeft ? "RightToLeft" : "LeftToRight";
}

// Runs inside the application object's construction, before the program's start.
void watchForTheMainWindow() {
  auto* poll = new QTimer(QCoreApplication::instance());
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, poll, [poll] {
    QWidget* main = Zafo::WindowRegistry::Find(QString::fromLatin1(Zafo::MainWindowName));
    if (!main || !main->isVisible()) return;
    poll->stop();
    std::printf("direction: %s %s\n", directionName(QGuiApplication::layoutDirection()),
                directionName(main->layoutDirection()));
    std::fflush(stdout);
    Zafo::Quit();
  });
  poll->start();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheMainWindow)
