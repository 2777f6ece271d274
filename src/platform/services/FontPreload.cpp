#include "platform/services/FontPreload.h"

#include <system_error>

#if ZAFO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <locale.h>
#endif

namespace Zafo {

FontConfigurationPreload::FontConfigurationPreload() {
#if ZAFO_FONTCONFIG
  try {
    thread_ = std::thread([] {
      // The configuration's numbers are read in this thread's own C locale, so that no
      // change of the process's locale meanwhile can change how one of them reads (the
      // library reads them the same in any locale, but not while it changes under it).
      const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
      const locale_t previous = c ? uselocale(c) : locale_t(0);
      FcInit();
      if (c) {
        uselocale(previous);
        freelocale(c);
      }
    });
  } catch (const std::system_error&) {
    // No thread: Qt loads the configuration when the first text needs it.
  }
#endif
}

FontConfigurationPreload::~FontConfigurationPreload() { Join(); }

void FontConfigurationPreload::Join() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace Zafo
