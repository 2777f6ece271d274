/*
 * Hands an address to the hook when one is set, otherwise to the desktop's URL handler after a
 * tolerant parse.
 */
#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace Zafo {
namespace {
UrlOpenerHook& hook() {
  static UrlOpenerHook h;
  return h;
}
}  // namespace

void SetUrlOpenerHook(UrlOpenerHook h) { hook() = std::move(h); }

bool OpenURL(const QString& address) {
  if (hook()) {
    hook()(address);
    return true;
  }
  return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

}  // namespace Zafo
