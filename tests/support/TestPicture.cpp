/*
 * Draws the same shapes once per scale factor and hands the pixmaps over as one picture.
 */
#include "support/TestPicture.h"

#include <QPainter>

namespace ZafoTest {

Zafo::Picture TestPicture(int size) {
  std::vector<QPixmap> reps;
  for (int scale = 1; scale <= 2; ++scale) {
    QPixmap pm(size * scale, size * scale);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes below use scale 1 coordinates: for size 16 the arms run from 4 to 12 with a pen 2
    // wide, and fill 32 pixels at scale 2.
    p.scale(scale, scale);
    p.setBrush(QColor(0x20, 0x60, 0xC0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(0, 0, size, size));
    p.setPen(QPen(Qt::white, size / 8.0));
    p.drawLine(QPointF(size * 0.25, size / 2.0), QPointF(size * 0.75, size / 2.0));
    p.drawLine(QPointF(size / 2.0, size * 0.25), QPointF(size / 2.0, size * 0.75));
    // Painting has to be finished before the pixmap is copied into the list.
    p.end();
    reps.push_back(pm);
  }
  return Zafo::Picture::FromPixmaps(std::move(reps));
}

}  // namespace ZafoTest
