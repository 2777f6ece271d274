#include "update/UpdateCheck.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <exception>

#include "app/App.h"
#include "app/MainWindowTitle.h"
#include "platform/services/Exceptions.h"
#include "platform/services/MessageBox.h"
#include "update/UpdateClient.h"
#include "update/UpdateServer.h"
#include "update/VersionRule.h"
#include "update/frmUpdate.h"

namespace Zafo {
namespace {

constexpr qint64 MaxVersionFileBytes = 1024;

void doEvents() {
  if (::App* app = Zafo::App()) app->DoEvents();
}

// Watches the application's events for the first paint of any widget of one window, then
// queues the start of the request behind it: the queued call runs once the painted frame
// has been handed to the window system.
class FirstPaintTrigger : public QObject {
 public:
  explicit FirstPaintTrigger(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Paint && receiver->isWidgetType() &&
        static_cast<QWidget*>(receiver)->window() == window_) {
      qApp->removeEventFilter(this);
      QPointer<QWidget> window = window_;
      QMetaObject::invokeMethod(
          qApp,
          [window] {
            if (window) StartUpdateCheck(window);
          },
          Qt::QueuedConnection);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

QString UpdateFoundTitle() { return MainWindowTitle() + QStringLiteral("  - Update vorhanden!"); }

void StartUpdateCheck(QWidget* window) {
  try {
    const UpdateServerConfig& server = UpdateServer();
    auto* client =
        new UpdateClient(server.baseAddress, server.trustAnchors, server.transferTimeoutMs, window);
    // The connection ends with its transfer, whatever the outcome.
    QObject::connect(client, &UpdateClient::FileReceived, client, &QObject::deleteLater);
    QObject::connect(client, &UpdateClient::Failed, client, &QObject::deleteLater);
    try {
      client->Get(client->Address(QStringLiteral("/update/jusk_zafo.txt")),
                  QString::fromLatin1(StartCheckFileName), MaxVersionFileBytes,
                  server.requestDeadlineMs);
    } catch (...) {
      delete client;
      throw;
    }
    doEvents();
  } catch (const RuntimeException& e) {
    MsgBox(e.Message());
  }
}

void StartUpdateCheckAfterFirstPaint(QWidget* window) { new FirstPaintTrigger(window); }

void PollUpdateCheck(QWidget* window, QTimer* timer) {
  try {
    QFile file(UpdateClient::FilePath(QString::fromLatin1(StartCheckFileName)));
    if (!file.open(QIODevice::ReadOnly)) return;  // not there yet: the next tick tries again
    const QString text = QString::fromUtf8(file.read(MaxVersionFileBytes + 1));
    file.close();
    const VersionAnswer answer = CompareVersionAnswer(text, Zafo::App()->ShortVersion);
    if (answer.kind == VersionAnswer::Newer) {
      if (!file.remove()) return;
      doEvents();
      timer->stop();
      window->setWindowTitle(UpdateFoundTitle());
      if (::frmUpdate* update = Zafo::frmUpdate()) update->ShowModal();
    } else {
      doEvents();
      timer->stop();
    }
  } catch (const std::exception&) {
    // A failing poll ends silently; the timer stays as it was.
  }
}

}  // namespace Zafo
