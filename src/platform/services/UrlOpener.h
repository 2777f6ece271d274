// The system's URL opener: web addresses open in the user's browser, mailto: addresses in
// the user's mail program. Tests record the addresses with a hook instead.
#pragma once

#include <QString>
#include <functional>

namespace Zafo {

// Hands the address to the system as it is (percent-encodings in it are kept). Returns
// whether the system accepted it; when it did not, a message box says so, so callers need
// not check.
bool OpenURL(const QString& address);

// While a hook is set, OpenURL calls it instead of the system and returns true.
using UrlOpenerHook = std::function<void(const QString& address)>;
void SetUrlOpenerHook(UrlOpenerHook hook);

}  // namespace Zafo
