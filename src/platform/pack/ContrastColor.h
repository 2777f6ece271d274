// A text colour that stands out on a given background colour.
#pragma once

#include "platform/services/Color.h"

// White when the colour's brightness (299 red + 587 green + 114 blue) / 1000, computed in
// floating point, is below 128, else black. Both results are opaque; the alpha byte of the
// given colour plays no part.
Zafo::Color ContrastColor(Zafo::Color c);
