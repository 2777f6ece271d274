#include "platform/services/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/services/MessageBox.h"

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
  if (QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode))) return true;
  // Nothing on this system opens the address: say so instead of doing nothing, with the
  // whole address, so that the user can still use it by hand.
  MsgBox(QStringLiteral("Die Adresse konnte nicht geöffnet werden:\r\n\r\n") + address);
  return false;
}

}  // namespace Zafo
