// Acting on a modal window from inside its own event loop: the test arms the action, then
// does what opens the window; the action runs once the window is the active modal one.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace ZafoTest {

// Runs act once the next modal window of type D is up: looked for at the next turn of the
// event loop, then every 10 ms. The current test fails when no such window opens within 5 s.
template <class D = QWidget>
void WhenModal(std::function<void(D*)> act) {
  auto* timer = new QTimer(qApp);
  QElapsedTimer waited;
  waited.start();
  QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, act] {
    QWidget* modal = QApplication::activeModalWidget();
    D* window = qobject_cast<D*>(modal);
    if (!window && waited.elapsed() < 5000) {
      timer->setInterval(10);
      return;
    }
    timer->stop();
    timer->deleteLater();
    if (!window) {
      if (QTest::currentTestFunction()) QTest::qFail("no modal window opened", __FILE__, __LINE__);
      return;
    }
    act(window);
  });
  timer->start(0);
}

// The same for any modal window; a dialog is then rejected (also when act closed it).
inline void WhenModalThenReject(std::function<void(QWidget*)> act) {
  WhenModal<QWidget>([act](QWidget* modal) {
    QPointer<QWidget> alive(modal);
    act(modal);
    if (auto* dialog = qobject_cast<QDialog*>(alive.data())) dialog->reject();
  });
}

// A limit on a wait that may run inside a modal window's own event loop (the program opens
// it with exec()): once limitMs have passed before this object ends, every modal window
// still open is closed, so that its exec() returns, and the current test fails with what
// instead of waiting for ever.
class ModalTimeLimit {
 public:
  ModalTimeLimit(int limitMs, const char* what) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [what] {
      QTest::qFail(what, __FILE__, __LINE__);
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal()) w->close();
    });
    timer_.start(limitMs);
  }

 private:
  QTimer timer_;
};

}  // namespace ZafoTest
