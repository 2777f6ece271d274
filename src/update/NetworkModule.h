// The network module's functions (HTTPS, hashes, signatures), loaded beside the executable
// on first use.
#pragma once

#include <QString>

#include "update/NetworkModuleInterface.h"

namespace Zafo {

struct NetworkModule {
  ZafoNewHttpsSessionFunction newHttpsSession = nullptr;
  ZafoCryptoInitFunction cryptoInit = nullptr;
  ZafoHashBeginFunction hashBegin = nullptr;
  ZafoHashUpdateFunction hashUpdate = nullptr;
  ZafoHashFinishFunction hashFinish = nullptr;
  ZafoVerifyFunction verify = nullptr;
  // Why the module could not be loaded (empty when every function is there).
  QString problem;

  bool Complete() const { return problem.isEmpty(); }
};

// Loads the module on the first call; the same answer for the rest of the run.
const NetworkModule& LoadedNetworkModule();

}  // namespace Zafo
