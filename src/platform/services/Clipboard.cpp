/*
 * Reads and writes the application's clipboard as plain text, showing each written text to an
 * optional hook first.
 */
#include "platform/services/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Zafo {
namespace {
ClipboardHook& hook() {
  static ClipboardHook h;
  return h;
}
}  // namespace

void SetClipboardHook(ClipboardHook h) { hook() = std::move(h); }

void SetClipboardText(const QString& text) {
  if (hook()) hook()(text);
  // Checked after the hook, which therefore works without an application object.
  if (!qApp) return;
  QGuiApplication::clipboard()->setText(text);
}

QString ClipboardText() { return qApp ? QGuiApplication::clipboard()->text() : QString(); }

}  // namespace Zafo
