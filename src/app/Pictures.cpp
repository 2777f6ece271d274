#include "app/Pictures.h"

#include <QCoreApplication>

namespace Zafo {

namespace {

// Every picture: three-scale pictures by base name, single files by their file's base name.
// clang-format off
#define ZAFO_PICTURES(THREE, SINGLE)                                                      \
  THREE(file2x) THREE(accountlogin2x) THREE(clipboard2x) THREE(clouddownload2x)           \
  THREE(globe2x) THREE(info2x) THREE(questionmark2x) THREE(eye2x) THREE(cog2x)            \
  SINGLE(Plix_Icon) THREE(arrowcircleleft2x) THREE(arrowcircleright2x) THREE(home2x)      \
  THREE(loopcircular2x) THREE(print2x) THREE(x2x) SINGLE(Kerbaum_Logo_300px)              \
  THREE(eyedropper2x) SINGLE(watercolor1325656_640) SINGLE(Zafo2024__klein205_33)         \
  SINGLE(Zafo2024_gross_300_48) THREE(trash2x) THREE(plus2x) THREE(minus2x)
// clang-format on

#define ZAFO_THREE_SLOT(name) PictureSlot name = PictureSlot::ThreeScales(QStringLiteral(#name));
#define ZAFO_SINGLE_SLOT(name) PictureSlot name{{QStringLiteral(#name ".png")}};
#define ZAFO_RELEASE_SLOT(name) name.Release();

struct Slots {
  ZAFO_PICTURES(ZAFO_THREE_SLOT, ZAFO_SINGLE_SLOT)
  void ReleaseAll() { ZAFO_PICTURES(ZAFO_RELEASE_SLOT, ZAFO_RELEASE_SLOT) }
};

Slots& AllSlots() {
  static Slots table;
  static const bool releaseAtEnd = [] {
    // Pixmaps must go while the application object still exists, not with the statics.
    qAddPostRoutine([] { AllSlots().ReleaseAll(); });
    return true;
  }();
  Q_UNUSED(releaseAtEnd);
  return table;
}

}  // namespace

#define ZAFO_ACCESSOR(name) \
  Picture name() { return AllSlots().name.Get(); }
ZAFO_PICTURES(ZAFO_ACCESSOR, ZAFO_ACCESSOR)

}  // namespace Zafo
