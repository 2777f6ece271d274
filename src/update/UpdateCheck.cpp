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
#include "core/Exceptions.h"
#include "core/VersionRule.h"
#include "platform/services/EventLoop.h"
#include "platform/services/MessageBox.h"
#include "update/UpdateClient.h"
#include "update/UpdateServer.h"
#include "update/VersionFile.h"
#include "update/frmUpdate.h"

namespace Zafo {
namespace {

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

// Set on the window once this start's own request has written its answer: a version file
// found before that was left by an earlier run (or written by someone else) and counts for
// nothing, not even to stop the timer.
constexpr const char* AnswerReceivedProperty = "zafoUpdateCheckAnswered";

}  // namespace

QString UpdateFoundTitle() { return MainWindowTitle() + QStringLiteral("  - Update vorhanden!"); }

void StartUpdateCheck(QWidget* window) {
  try {
    const UpdateServerConfig& server = UpdateServer();
    auto* client = new UpdateClient(server, window);
    // The connection ends with its transfer, whatever the outcome.
    QObject::connect(client, &UpdateClient::FileReceived, client, [window, client] {
      window->setProperty(AnswerReceivedProperty, true);
      client->deleteLater();
    });
    QObject::connect(client, &UpdateClient::Failed, client, &QObject::deleteLater);
    try {
      GetVersionFile(*client, QString::fromLatin1(StartCheckFileName), server.requestDeadlineMs);
    } catch (...) {
      delete client;
      throw;
    }
    DoEvents();
  } catch (const RuntimeException& e) {
    MsgBox(e.Message());
  }
}

void StartUpdateCheckAfterFirstPaint(QWidget* window) { new FirstPaintTrigger(window); }

void PollUpdateCheck(QWidget* window, QTimer* timer) {
  if (!window->property(AnswerReceivedProperty).toBool()) return;  // not answered yet
  try {
    QFile file(UpdateClient::FilePath(QString::fromLatin1(StartCheckFileName)));
    const std::optional<QString> text = ReadVersionFile(file);
    if (!text) return;  // not there yet: the next tick tries again
    const VersionAnswer answer = CompareVersionAnswer(*text, CheckedApp().ShortVersion);
    if (answer.kind == VersionAnswer::Newer) {
      if (!file.remove()) return;
      DoEvents();
      timer->stop();
      window->setWindowTitle(UpdateFoundTitle());
      if (::frmUpdate* update = Zafo::frmUpdate()) update->ShowModal();
    } else {
      DoEvents();
      timer->stop();
    }
  } catch (const std::exception&) {
    // A failing poll ends silently; the timer stays as it was.
  }
}

}  // namespace Zafo
