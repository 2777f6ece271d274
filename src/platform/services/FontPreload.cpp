#include "platform/services/FontPreload.h"

#include <system_error>

#if ZAFO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace Zafo {

FontConfigurationPreload::FontConfigurationPreload() {
#if ZAFO_FONTCONFIG
  try {
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread: Qt loads the configuration when the first text needs it.
  }
#endif
}

FontConfigurationPreload::~FontConfigurationPreload() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace Zafo
