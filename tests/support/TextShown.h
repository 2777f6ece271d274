// What a control shows of its text, judged on its rendering.
#pragma once

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "platform/services/Controls.h"

namespace ZafoTest {

// Empty when the rendered widget shows the whole of text in font and colour: the columns
// holding pixels near colour span the text's inked width (within two pixels or 4 %, for
// the rounding of the glyph positions) and touch
// neither edge of the widget. Otherwise what was seen instead.
QString WholeTextProblem(QWidget* widget, const QString& text, const QFont& font, QColor colour);

// The same for a line edit's black text in its own font, and for a label's text in the
// font its width allows.
QString WholeTextProblem(QLineEdit* edit);
QString WholeTextProblem(Zafo::Label* label);

}  // namespace ZafoTest
