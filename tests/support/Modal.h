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

}  // namespace ZafoTest
