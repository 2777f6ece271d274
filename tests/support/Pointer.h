// The pointer over a control, as the window system reports it: entering, moving and
// leaving (sent straight to the control, so no real cursor is needed).
#pragma once

#include <QPointF>
#include <QString>

class QComboBox;

class QWidget;

namespace ZafoTest {

// The pointer enters w at `at` (w's coordinates).
void Hover(QWidget* w, QPointF at = QPointF(4, 4));
// The pointer moves over w to `at`, no button held.
void MovePointer(QWidget* w, QPointF at = QPointF(5, 5));
// The pointer leaves w.
void Unhover(QWidget* w);

// The user opens the combo box's list and clicks the row with that text; false when the
// list did not open or close as a user's pick makes it.
bool PickRow(QComboBox* box, const QString& text);

}  // namespace ZafoTest
