// A small picture drawn in code (a plus sign on a blue disc) for tests that need an icon
// without the resource files.
#pragma once

#include "platform/services/Picture.h"

namespace ZafoTest {
// One representation per scale factor 1 and 2; `size` pixels wide and high at scale 1.
Zafo::Picture TestPicture(int size = 16);
}  // namespace ZafoTest
