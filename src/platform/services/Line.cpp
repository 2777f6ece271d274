/*
 * Draws a line as a widget sized to it: new points or a new thickness recompute the geometry
 * through Place, painting relies on that geometry, and a colour change only repaints.
 */
#include "platform/services/Line.h"

#include <QPainter>

namespace Zafo {

Line::Line(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Line::SetPoints(const QPoint& from, const QPoint& to) {
  from_ = from;
  to_ = to;
  Place();
}

void Line::SetThickness(int pixels) {
  thickness_ = qMax(1, pixels);
  Place();
}

void Line::SetLineColor(Color color) {
  color_ = color;
  update();
}

void Line::Place() {
  // The widget covers the line's bounding box, widened by the thickness across it.
  const int half = thickness_ / 2;
  // QRect counts both end points: (10,5) to (10,25) at thickness 3 gives half 1 and a box at x 9,
  // y 5, 3 wide and 21 high.
  QRect box = QRect(from_, to_).normalized();
  if (from_.x() == to_.x())
    box = QRect(from_.x() - half, box.top(), thickness_, box.height());
  else if (from_.y() == to_.y())
    box = QRect(box.left(), from_.y() - half, box.width(), thickness_);
  else
    box = box.adjusted(-half, -half, thickness_ - half, thickness_ - half);
  setGeometry(box);
  update();
}

void Line::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (from_.x() == to_.x() || from_.y() == to_.y()) {
    p.fillRect(rect(), ToQColor(color_));
    return;
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(ToQColor(color_), thickness_));
  // The points are in the parent's coordinates, but the painter starts at the widget's own corner.
  const QPoint offset = pos();
  p.drawLine(from_ - offset, to_ - offset);
}

}  // namespace Zafo
