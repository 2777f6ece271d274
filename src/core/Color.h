// Colour values as the program stores them: 32 bits of alpha, red, green and blue, where
// an alpha of 0 means fully opaque (Qt's alpha is the opposite: opacity). The conversions
// to and from Qt's colours are in platform/services/Color.h.
#pragma once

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

}  // namespace Zafo
