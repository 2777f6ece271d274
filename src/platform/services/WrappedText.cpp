#include "platform/services/WrappedText.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace Zafo {

namespace {

// Lays the text out into lines of at most maxWidth; returns the used size. Line breaks in
// the text start new lines.
QSizeF Layout(QTextLayout& layout, qreal maxWidth) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  qreal height = 0;
  qreal width = 0;
  layout.beginLayout();
  for (;;) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(qMax<qreal>(1, maxWidth));
    line.setPosition(QPointF(0, height));
    height += line.height();
    width = qMax(width, line.naturalTextWidth());
  }
  layout.endLayout();
  return QSizeF(std::ceil(width), std::ceil(height));
}

QString WithLineBreaks(const QString& text) {
  // QTextLayout breaks lines at U+2028; CR LF, CR and LF all count as one line end.
  QString t = text;
  t.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
  t.replace(QLatin1Char('\r'), QChar::LineSeparator);
  t.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return t;
}

}  // namespace

QSizeF WrappedTextSize(const QFont& font, const QString& text, qreal maxWidth) {
  if (text.isEmpty()) return QSizeF(0, 0);
  QTextLayout layout(WithLineBreaks(text), font);
  return Layout(layout, maxWidth);
}

void DrawWrappedText(QPainter& painter, const QRectF& rect, const QFont& font,
                     const QString& text) {
  if (text.isEmpty()) return;
  QTextLayout layout(WithLineBreaks(text), font);
  Layout(layout, rect.width());
  painter.save();
  painter.setClipRect(rect, Qt::IntersectClip);
  for (int i = 0; i < layout.lineCount(); ++i) {
    QTextLine line = layout.lineAt(i);
    if (line.y() >= rect.height()) break;
    line.draw(&painter, rect.topLeft());
  }
  painter.restore();
}

}  // namespace Zafo
