/*
 * Builds the Qt events by hand and delivers them with sendEvent, so the widget has handled each
 * one before the call returns.
 */
#include "support/Pointer.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ZafoTest {

void Hover(QWidget* w, QPointF at) {
  QEnterEvent e(at, at, w->mapToGlobal(at));
  QApplication::sendEvent(w, &e);
}

void MovePointer(QWidget* w, QPointF at) {
  // The first NoButton is the button that caused the event, the second the buttons held.
  QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void Unhover(QWidget* w) {
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(w, &e);
}

}  // namespace ZafoTest
