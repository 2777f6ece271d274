// Test helper: the program's start, then a user who clicks four stars in the main window's
// rating; then the program waits for the end the test chooses. Prints "ready" once the
// rating is set, each message box text as "box: ...", and the exit code at the end.
//
//   zafo_quit_flow [unwritable] [hidden] [settings-open] [signal-while-closing]
//                  [session-end] [commit-data] [settings-fifo]
//
// unwritable: the settings file is replaced by a folder before "ready", so the save at
// quit fails. hidden: the main window is hidden before "ready" (as while the compact
// window is shown). settings-open: the settings window is open (shown modally) at the
// end. signal-while-closing: a second SIGTERM arrives while the main window closes.
// session-end: the desktop session ends (the application gets Qt's quit request).
// commit-data: the session manager asks the application to save its data before the
// session ends (Qt's commitDataRequest with the application's session manager).
// settings-fifo: the test has put a FIFO in the settings file's place; the program starts
// on the defaults, and the random rating prompt never shows.
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>

#include "app/App.h"
#include "app/Startup.h"
#include "calculator/Window1.h"
#include "platform/pack/GraffitiRating.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Random.h"
#include "settings/frmEinstellungen.h"

namespace {

QStringList options;

bool has(const char* option) { return options.contains(QLatin1String(option)); }

// Sends SIGTERM to the process once while the main window handles its closing.
class SignalOnClose : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close && !sent) {
      sent = true;
      std::raise(SIGTERM);
    }
    return false;
  }
  bool sent = false;
};

void rateFourStars() {
  ::Window1* w = Zafo::Window1();
  GraffitiRating* rating = w->GraffitiRating1();
  int x = 0;
  while (x < rating->width() && rating->ValueAt(x) != 4.0) ++x;
  QTest::mouseClick(rating, Qt::LeftButton, {}, QPoint(x, rating->height() / 2));
  std::printf("rating: %g\n", Zafo::App()->Bewertung);

  if (has("unwritable")) {
    const QString file = QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
                             .filePath(Zafo::App()->ExecutableFile().fileName() + ".xml");
    QFile::remove(file);
    QDir().mkpath(file + "/in-the-way");
  }
  if (has("hidden")) w->hide();
  if (has("settings-open"))
    QTimer::singleShot(0, [] {
      if (::frmEinstellungen* settings = Zafo::frmEinstellungen()) settings->ShowModal();
    });
  if (has("signal-while-closing")) w->installEventFilter(new SignalOnClose(w));
  std::printf("ready\n");
  std::fflush(stdout);
  if (has("session-end")) QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
  if (has("commit-data")) {
    // Qt makes the application's session manager with the application object as its parent;
    // the session manager's request to save arrives as this signal.
    auto* gui = qobject_cast<QGuiApplication*>(qApp);
    QSessionManager* manager = gui->findChild<QSessionManager*>();
    if (!manager) {
      std::printf("no session manager\n");
      std::fflush(stdout);
      return;
    }
    QTimer::singleShot(0, gui, [gui, manager] { emit gui->commitDataRequest(*manager); });
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) options << QString::fromLocal8Bit(argv[i]);
  Zafo::SetMsgBoxHook([](const QString& m) {
    std::printf("box: %s\n", qPrintable(QString(m).replace(QLatin1Char('\n'), ' ')));
    std::fflush(stdout);
  });
  // The rating prompt at start shows only when the draw is 5.
  Zafo::SetRandomHook([](int low, int) { return low; });
  const int exitCode = Zafo::RunMainSequence([] {
    Zafo::Window1();
    QTimer::singleShot(100, [] { rateFourStars(); });
  });
  std::printf("exit code: %d\n", exitCode);
  return exitCode;
}
