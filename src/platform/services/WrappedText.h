// Plain text laid out in lines no wider than a given width: broken at word boundaries,
// and inside a word only where one word alone is wider than the line. Used by the
// tooltip and note windows, which show short texts from the program.
#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace Zafo {

// The size the text needs when its lines may be at most maxWidth wide. The width is that
// of the widest line, so a short text gives a narrow size.
QSizeF WrappedTextSize(const QFont& font, const QString& text, qreal maxWidth);

// Draws the text wrapped into the rectangle's width, from its top-left corner; lines that
// do not fit into its height are cut off.
void DrawWrappedText(QPainter& painter, const QRectF& rect, const QFont& font, const QString& text);

}  // namespace Zafo
