#include "platform/services/FontPreload.h"

#include <system_error>
#include <thread>

#if ZAFO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace Zafo {
namespace {

// Joins at the end of the process too, should the application object never go.
struct Preload {
  std::thread thread;
  ~Preload() {
    if (thread.joinable()) thread.join();
  }
};

Preload& preload() {
  static Preload p;
  return p;
}

}  // namespace

void StartFontConfigurationPreload() {
#if ZAFO_FONTCONFIG
  if (preload().thread.joinable()) return;
  try {
    preload().thread = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread: Qt loads the configuration when the first text needs it.
  }
#endif
}

void AwaitFontConfiguration() {
  if (preload().thread.joinable()) preload().thread.join();
}

}  // namespace Zafo
