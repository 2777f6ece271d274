// The program's colour values (core/Color.h) and Qt's colours: every conversion between
// the two goes through these functions.
#pragma once

#include <QColor>

#include "core/Color.h"

namespace Zafo {

inline QColor ToQColor(Color c) { return QColor(Red(c), Green(c), Blue(c), 255 - Transparency(c)); }
inline Color FromQColor(const QColor& q) {
  return (Color(255 - q.alpha()) << 24) | RGB(q.red(), q.green(), q.blue());
}

}  // namespace Zafo
