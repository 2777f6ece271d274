/*
 * Paints a filled area whose border and rounding are optional; the setters store a value and
 * schedule a repaint, which reads the current fields.
 */
#include "platform/services/Rectangle.h"

#include <QPainter>

namespace Zafo {

Rectangle::Rectangle(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void Rectangle::SetFillColor(Color c) {
  fill_ = c;
  update();
}
void Rectangle::SetBorderColor(Color c) {
  border_ = c;
  update();
}
void Rectangle::SetBorderThickness(int pixels) {
  thickness_ = qMax(0, pixels);
  update();
}
void Rectangle::SetCornerSize(int pixels) {
  corner_ = qMax(0, pixels);
  update();
}

void Rectangle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const qreal half = thickness_ / 2.0;
  // A pen is centred on its outline, so the area shrinks by half the thickness to keep the border
  // inside the widget: thickness 3 insets each side by 1.5.
  const QRectF area = QRectF(rect()).adjusted(half, half, -half, -half);
  p.setRenderHint(QPainter::Antialiasing, corner_ > 0);
  p.setBrush(ToQColor(fill_));
  if (thickness_ > 0)
    p.setPen(QPen(ToQColor(border_), thickness_));
  else
    p.setPen(Qt::NoPen);
  // The corner size is a diameter, so 10 gives a radius of 5.
  if (corner_ > 0)
    p.drawRoundedRect(area, corner_ / 2.0, corner_ / 2.0);
  else
    p.drawRect(area);
}

}  // namespace Zafo
