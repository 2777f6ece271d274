/*
 * Judges from a rendered widget whether its text is cut off: it finds the first and last column
 * with ink and compares their span with the width the font gives for the whole text. An empty
 * result means no problem; otherwise the result describes the measurement.
 */
#include "support/TextShown.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace ZafoTest {
namespace {

int distance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
         std::abs(a.blue() - b.blue());
}

}  // namespace

QString WholeTextProblem(QWidget* widget, const QString& text, const QFont& font, QColor colour) {
  const QImage image = widget->grab().toImage();
  const qreal scale = image.devicePixelRatio();
  // The frame of a line edit is no text.
  int frame = 0;
  if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->hasFrame())
    frame = int(
        std::ceil(edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) * scale));
  // The background is the most frequent colour; a pixel nearer the text's colour is ink.
  QHash<QRgb, int> counts;
  for (int y = frame; y < image.height() - frame; ++y)
    for (int x = frame; x < image.width() - frame; ++x) ++counts[image.pixel(x, y)];
  QRgb background = 0;
  // A colour not yet counted has the value 0, so the first one seen replaces the initial
  // background.
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > counts.value(background)) background = it.key();
  int first = -1, last = -1;
  for (int x = frame; x < image.width() - frame; ++x) {
    for (int y = frame; y < image.height() - frame; ++y) {
      const QColor c = image.pixelColor(x, y);
      // Comparing the two distances counts most of a glyph's smoothed edge as ink, too.
      if (distance(c, colour) < distance(c, QColor(background))) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  const qreal inked = QFontMetricsF(font).tightBoundingRect(text).width() * scale;
  // Without ink, first stays -1 and the check below fails, also for an empty text.
  const int seen = first < 0 ? 0 : last - first + 1;
  // Ink touching either edge counts as cut off. At scale 1, a text of 100 pixels may differ by 4,
  // one of 30 by 2.
  if (first > frame && last < image.width() - 1 - frame &&
      std::fabs(seen - inked) <= std::max(2 * scale, inked * 0.04))
    return {};
  return QStringLiteral("\"%1\": ink in columns %2..%3 of %4, the whole text inks %5")
      .arg(text)
      .arg(first)
      .arg(last)
      .arg(image.width())
      .arg(inked);
}

QString WholeTextProblem(QLineEdit* edit) {
  return WholeTextProblem(edit, edit->text(), edit->font(), Qt::black);
}

QString WholeTextProblem(Zafo::Label* label) {
  // Measures with the font fitted to the label's width, as the label's own font could give a
  // different ink width.
  const QFont shown = Zafo::FittedFont(label->font(), label->text(), label->contentsRect().width());
  return WholeTextProblem(label, label->text(), shown, Zafo::ToQColor(label->TextColor()));
}

}  // namespace ZafoTest
