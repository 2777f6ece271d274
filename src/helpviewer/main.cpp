// ZafoHilfe: the program's help viewer process. It reads commands from its standard input
// and reports to its standard output (core/HelpViewerProtocol.h). It ends when its window
// closes or when its input ends, so that it never outlives the program, also when the
// program is killed.
#include <QApplication>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "HelpViewerWindow.h"
#include "core/HelpViewerProtocol.h"
#include "platform/services/ProgramIcon.h"
#include "platform/services/ResourceFolder.h"

namespace P = Zafo::HelpViewerProtocol;

namespace {

void send(const QJsonObject& message) {
  const QByteArray line = P::Line(message);
  std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
  std::fflush(stdout);
}

QPointer<HelpViewerWindow> window;

// Where the input thread hands its lines; cleared before the application object goes.
std::mutex receiverLock;
QObject* receiver = nullptr;

template <class F>
void post(F&& f) {
  std::lock_guard<std::mutex> lock(receiverLock);
  if (receiver) QMetaObject::invokeMethod(receiver, std::forward<F>(f), Qt::QueuedConnection);
}

void closeAndQuit() {
  if (window)
    window->close();  // reports "closed" and quits through its Closed signal
  else
    QApplication::quit();
}

void handle(const QJsonObject& command) {
  const QString what = command.value(QLatin1String("do")).toString();
  if (what == QLatin1String(P::Open)) {
    if (window) return;
    // The pictures come from the program's resource folder.
    if (command.contains(QLatin1String("resources")))
      Zafo::UseResourceFolder(command.value(QLatin1String("resources")).toString());
    window = new HelpViewerWindow(QUrl(command.value(QLatin1String("start")).toString()),
                                  QUrl(command.value(QLatin1String("home")).toString()));
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &HelpViewerWindow::TitleChanged, [](const QString& title) {
      send({{QLatin1String("event"), QLatin1String(P::Title)}, {QLatin1String("text"), title}});
    });
    QObject::connect(window, &HelpViewerWindow::NavigationUpdated,
                     [](bool back, bool forward, const QUrl& url) {
                       send({{QLatin1String("event"), QLatin1String(P::Navigation)},
                             {QLatin1String("back"), back},
                             {QLatin1String("forward"), forward},
                             {QLatin1String("url"), url.toString()}});
                     });
    QObject::connect(window, &HelpViewerWindow::QuitRequested, [] {
      send({{QLatin1String("event"), QLatin1String(P::Quit)}});
    });
    QObject::connect(window, &HelpViewerWindow::Closed, [] {
      send({{QLatin1String("event"), QLatin1String(P::Closed)}});
      QApplication::quit();
    });
    window->Construct();
  } else if (what == QLatin1String(P::Show)) {
    if (!window) return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
  } else if (what == QLatin1String(P::Close)) {
    closeAndQuit();
  }
}

}  // namespace

int main(int, char**) {
  // Like the program, the viewer reads no command line of its own.
  static char programName[] = "ZafoHilfe";
  static char* arguments[] = {programName, nullptr};
  static int argumentCount = 1;
  QApplication app(argumentCount, arguments);
  app.setApplicationName(QStringLiteral("Zafo"));
  // No application display name, as in the program: the window title is the page title.
  // The viewer's window is one of the program's: its icon and desktop entry.
  Zafo::UseProgramIcon();
  app.setQuitOnLastWindowClosed(false);

  // German captions for the print dialog and the message box.
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(translator);

  // Standard input is read on a thread of its own (a blocking read works on every system's
  // pipes); each line is handed to the GUI thread. Its end closes the viewer.
  {
    std::lock_guard<std::mutex> lock(receiverLock);
    receiver = &app;
  }
  std::thread reader([] {
    std::string line;
    while (std::getline(std::cin, line)) {
      const QJsonObject command = P::Parse(QByteArray::fromStdString(line));
      if (!command.isEmpty()) post([command] { handle(command); });
    }
    post([] { closeAndQuit(); });
  });
  reader.detach();

  const int code = app.exec();
  {
    std::lock_guard<std::mutex> lock(receiverLock);
    receiver = nullptr;
  }
  delete window.data();
  std::fflush(stdout);
  return code;
}
