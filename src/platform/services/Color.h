// Colour values as the program stores them: 32 bits of alpha, red, green and blue, where
// an alpha of 0 means fully opaque (Qt's alpha is the opposite: opacity). All conversions
// between the two go through these functions.
#pragma once

#include <QColor>
#include <cstdint>

namespace Zafo {

using Color = std::uint32_t;  // 0xAARRGGBB, AA = transparency

constexpr Color RGB(int r, int g, int b) {
  return (Color(r & 0xFF) << 16) | (Color(g & 0xFF) << 8) | Color(b & 0xFF);
}
constexpr int Red(Color c) { return int((c >> 16) & 0xFF); }
constexpr int Green(Color c) { return int((c >> 8) & 0xFF); }
constexpr int Blue(Color c) { return int(c & 0xFF); }
constexpr int Transparency(Color c) { return int((c >> 24) & 0xFF); }

inline QColor ToQColor(Color c) { return QColor(Red(c), Green(c), Blue(c), 255 - Transparency(c)); }
inline Color FromQColor(const QColor& q) {
  return (Color(255 - q.alpha()) << 24) | RGB(q.red(), q.green(), q.blue());
}

}  // namespace Zafo
