// The update's way to the network module (HTTPS, hashes, signatures): loaded beside the
// executable on first use, or the reason why it cannot be used.
#pragma once

#include <QString>

#include "platform/modules/NetworkModuleInterface.h"

namespace Zafo {

struct NetworkAccess {
  // nullptr when the module is missing, incomplete or of another version.
  NetworkModule* module = nullptr;
  // Why the module cannot be used (empty when it can).
  QString problem;

  bool Complete() const { return module != nullptr; }
};

// Loads the module on the first call; the same answer for the rest of the run.
const NetworkAccess& LoadedNetworkModule();

}  // namespace Zafo
