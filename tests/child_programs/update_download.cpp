// Test helper: the update window of a process whose files the disk may refuse (its parent
// may set a file-size limit, as `ulimit -f` does; the signal that comes with the limit,
// SIGXFSZ, is left to the program's application object, however the process was started).
//   zafo_update_download <base-address> <ca-file>
// The update folder follows XDG_CACHE_HOME. The window looks for a new version at the
// server; when it finds one, the download is started as by its button. Prints each message
// box as "message: <text>" (line breaks as "|"), then "page <n>", "install <0|1>" and
// "files <names in the update folder>", and ends with 0.
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStackedWidget>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "app/App.h"
#include "platform/kit/DesktopCustomButton.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Sound.h"
#include "platform/services/WindowRegistry.h"
#include "update/UpdateServer.h"
#include "update/frmUpdate.h"

namespace {

bool waitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return done();
}

bool windowOpen() { return Zafo::WindowRegistry::Find(frmUpdate::RegisteredName); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zafo_update_download <base-address> <ca-file>\n");
    return 2;
  }
  const QUrl base(QString::fromLocal8Bit(argv[1]));
  const QString caFile = QString::fromLocal8Bit(argv[2]);
  static char programName[] = "Zafo";
  static char* appArgs[] = {programName, nullptr};
  static int appArgc = 1;
  App app(appArgc, appArgs);

  int messages = 0;
  Zafo::SetMsgBoxHook([&messages](const QString& text) {
    ++messages;
    std::printf("message: %s\n", qPrintable(QString(text).replace(QLatin1Char('\n'), '|')));
    std::fflush(stdout);
  });
  Zafo::SetSoundHook([](const QString&) {});

  QFile ca(caFile);
  if (!ca.open(QIODevice::ReadOnly)) return 3;
  Zafo::UpdateServerConfig server;
  server.baseAddress = base;
  server.trustAnchors = QList<QByteArray>{ca.readAll()};
  server.transferTimeoutMs = 10000;
  server.requestDeadlineMs = 10000;
  Zafo::SetUpdateServer(server);

  frmUpdate* w = Zafo::frmUpdate();
  w->show();
  // The search ends on another page, or in place with a message (a failed search).
  waitFor([&] { return messages > 0 || !windowOpen() || w->PagePanel1()->currentIndex() != 0; },
          15000);
  int page = -1;
  bool install = false;
  if (windowOpen()) {
    if (w->PagePanel1()->currentIndex() == 1) {
      w->pbDownload_Pressed(w->pbDownload());
      waitFor([&] { return messages > 0 || w->pbInstall()->isEnabled(); }, 15000);
    }
    page = w->PagePanel1()->currentIndex();
    install = w->pbInstall()->isEnabled();
  }
  std::printf(
      "page %d\ninstall %d\nfiles %s\n", page, int(install),
      qPrintable(QDir(Zafo::UpdateFolder()).entryList(QDir::Files | QDir::Hidden).join(' ')));
  std::fflush(stdout);
  if (windowOpen()) delete w;  // the window goes before the application object
  return 0;
}
