/*
 * Sends made-up enter, move and leave events straight to a widget, and picks a combo box row
 * through the real popup with a mouse click.
 */
#include "support/Pointer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace ZafoTest {

void Hover(QWidget* w, QPointF at) {
  QEnterEvent e(at, at, w->mapToGlobal(at));
  QApplication::sendEvent(w, &e);
}

void MovePointer(QWidget* w, QPointF at) {
  QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void Unhover(QWidget* w) {
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(w, &e);
}

bool PickRow(QComboBox* box, const QString& text) {
  // The match is exact and case-sensitive; an unknown text ends here, before the popup opens.
  const int row = box->findText(text);
  if (row < 0) return false;
  box->showPopup();
  QAbstractItemView* view = box->view();
  if (!QTest::qWaitFor([view] { return view->isVisible(); })) return false;
  const QRect cell = view->visualRect(view->model()->index(row, box->modelColumn()));
  // visualRect() gives viewport coordinates, so the click goes to the viewport and not to the
  // view.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
  return QTest::qWaitFor([view] { return !view->isVisible(); });
}

}  // namespace ZafoTest
