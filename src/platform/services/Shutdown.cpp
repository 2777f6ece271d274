#include "platform/services/Shutdown.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>

#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#endif

#include "platform/services/MessageBox.h"
#include "platform/services/WindowRegistry.h"

namespace Zafo {
namespace {

// Whether the running shutdown was started where nobody answers a box.
bool unattendedQuit = false;

// A window whose close sequence fails must not stop the others from closing: the main
// window's closing, which saves the settings, and the end of the event loop always follow.
template <class F>
void guarded(F&& step) {
  try {
    step();
  } catch (...) {
    ReportCurrentException();
  }
}

// The main window's closing saves the settings, so it must run on every way out. The close
// event is sent directly: QWidget::close() does nothing while the window is still handling
// a close event of its own, which is where its close box (or Qt's own quit, which first
// closes every window) starts the shutdown.
void closeMainWindow(const QPointer<QWidget>& window) {
  QCloseEvent event;
  QCoreApplication::sendEvent(window.data(), &event);
  if (!window || !event.isAccepted()) return;
  window->hide();
  if (window->testAttribute(Qt::WA_DeleteOnClose)) window->deleteLater();
}

void quit(bool unattended) {
  if (WindowRegistry::ShuttingDown()) return;
  WindowRegistry::SetShuttingDown(true);
  unattendedQuit = unattended;

  const QString mainName = QString::fromLatin1(MainWindowName);
  QPointer<QWidget> mainWindow = WindowRegistry::Find(mainName);

  QList<QPointer<QWidget>> windows;
  for (QWidget* w : WindowRegistry::OpenWindows()) windows.append(w);
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    QPointer<QWidget> w = *it;
    if (!w || w == mainWindow) continue;
    guarded([&] {
      if (auto* dialog = qobject_cast<QDialog*>(w.data()); dialog && dialog->isVisible())
        dialog->reject();  // runs the dialog's close sequence through done()
      else
        w->close();
    });
  }
  if (mainWindow) guarded([&] { closeMainWindow(mainWindow); });
  QApplication::exit(0);
}

#ifdef Q_OS_UNIX
constexpr int quitSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int quitSignalCount = int(sizeof quitSignals / sizeof quitSignals[0]);

// The write end of the pipe, for the signal handler.
volatile sig_atomic_t signalPipeWriteEnd = -1;

// All a signal handler may safely do here: note the signal for the event loop.
extern "C" void onQuitSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipeWriteEnd, &byte, 1);
  errno = savedErrno;
}
#endif

}  // namespace

void Quit() { quit(false); }

void QuitUnattended() { quit(true); }

bool Unattended() { return unattendedQuit && WindowRegistry::ShuttingDown(); }

struct QuitTriggers::Private : QObject {
  // The system asks the application to end (the session manager's "die", for one): Qt
  // would close every window, which the main window turns into a quit with boxes.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() &&
        !WindowRegistry::ShuttingDown()) {
      QuitUnattended();
      return true;
    }
    return false;
  }

#ifdef Q_OS_UNIX
  int pipeEnds[2] = {-1, -1};
  struct sigaction previous[quitSignalCount] = {};
  bool installed[quitSignalCount] = {};
  QSocketNotifier* notifier = nullptr;

  void installSignals() {
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
      qWarning("The quit signals cannot be handled: no pipe (%s)", std::strerror(errno));
      pipeEnds[0] = pipeEnds[1] = -1;
      return;
    }
    signalPipeWriteEnd = pipeEnds[1];
    notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    QObject::connect(notifier, &QSocketNotifier::activated, this, [this] {
      char bytes[64];
      while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
      }
      QuitUnattended();
    });
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < quitSignalCount; ++i)
      installed[i] = ::sigaction(quitSignals[i], &action, &previous[i]) == 0;
  }

  void restoreSignals() {
    for (int i = 0; i < quitSignalCount; ++i)
      if (installed[i]) ::sigaction(quitSignals[i], &previous[i], nullptr);
    signalPipeWriteEnd = -1;
    delete notifier;
    notifier = nullptr;
    for (int& end : pipeEnds) {
      if (end >= 0) ::close(end);
      end = -1;
    }
  }
#endif
};

QuitTriggers::QuitTriggers() : d_(std::make_unique<Private>()) {
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(d_.get());
#if QT_CONFIG(sessionmanager)
  if (auto* gui = qobject_cast<QGuiApplication*>(app))
    QObject::connect(gui, &QGuiApplication::commitDataRequest, d_.get(),
                     [](QSessionManager&) { QuitUnattended(); });
#endif
#ifdef Q_OS_UNIX
  d_->installSignals();
#endif
}

QuitTriggers::~QuitTriggers() {
#ifdef Q_OS_UNIX
  d_->restoreSignals();
#endif
}

}  // namespace Zafo
