/*
 * Loads the network module in a static's initialiser, so later calls get the first result, even a
 * failed one.
 */
#include "update/NetworkAccess.h"

namespace Zafo {

const NetworkAccess& LoadedNetworkModule() {
  static const NetworkAccess loaded = [] {
    NetworkAccess access;
    access.module = LoadModule<NetworkModule>(QStringLiteral("zafo_network"), &access.problem);
    return access;
  }();
  return loaded;
}

}  // namespace Zafo
