/*
 * Draws the check box's mark: a filled, outlined box, with a tick on top while the value is true.
 */
#include "platform/kit/DesktopCustomCheckBox.h"

#include <QPainter>
#include <QPainterPath>

void DesktopCustomCheckBox::DrawMark(QPainter& p, const QRectF& mark) {
  const qreal radius = ButtonShape() == 1 ? 0 : 3;
  QPainterPath box;
  box.addRoundedRect(mark, radius, radius);
  p.fillPath(box, CurrentMarkColor());
  p.setPen(QPen(OutlineColor(), 1));
  p.drawPath(box);
  if (Value()) {
    // The points are fractions of the mark: one 20 by 20 at the origin gets (4.4, 10.4), (8.4,
    // 14.4) and (15.6, 6).
    QPainterPath tick;
    tick.moveTo(mark.left() + mark.width() * 0.22, mark.top() + mark.height() * 0.52);
    tick.lineTo(mark.left() + mark.width() * 0.42, mark.top() + mark.height() * 0.72);
    tick.lineTo(mark.left() + mark.width() * 0.78, mark.top() + mark.height() * 0.30);
    p.setPen(QPen(InnerColor(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
  }
}
