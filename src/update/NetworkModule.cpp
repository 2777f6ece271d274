/*
 * Fetches the six functions of the zafo_network module on first use and keeps them, or the first
 * problem met, in one shared object for the rest of the run.
 */
#include "update/NetworkModule.h"

#include <type_traits>

#include "platform/services/Modules.h"

namespace Zafo {

const NetworkModule& LoadedNetworkModule() {
  static const NetworkModule loaded = [] {
    NetworkModule m;
    const QString name = QStringLiteral("zafo_network");
    auto resolve = [&](auto& function, const char* symbol) {
      if (!m.problem.isEmpty()) return;  // one missing piece leaves the module unused
      QString problem;
      // The cast takes its type from the receiving field, so that field's declaration must match
      // the module's function.
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
          ModuleFunction(name, symbol, &problem));
      if (!function) m.problem = problem;
    };
    resolve(m.newHttpsSession, "zafo_new_https_session");
    resolve(m.cryptoInit, "zafo_crypto_init");
    resolve(m.hashBegin, "zafo_hash_begin");
    resolve(m.hashUpdate, "zafo_hash_update");
    resolve(m.hashFinish, "zafo_hash_finish");
    resolve(m.verify, "zafo_verify");
    return m;
  }();
  return loaded;
}

}  // namespace Zafo
