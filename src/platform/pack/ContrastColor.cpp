/*
 * Picks black or white text; a brightness of exactly 128 already gives black.
 */
#include "platform/pack/ContrastColor.h"

Zafo::Color ContrastColor(Zafo::Color c) {
  const double brightness =
      (299.0 * Zafo::Red(c) + 587.0 * Zafo::Green(c) + 114.0 * Zafo::Blue(c)) / 1000.0;
  return brightness < 128.0 ? Zafo::RGB(255, 255, 255) : Zafo::RGB(0, 0, 0);
}
