// The system clipboard's plain text. Writes go to the real clipboard; a test may also
// watch them with a hook.
#pragma once

#include <QString>
#include <functional>

namespace Zafo {

// Replaces the clipboard's content with the text.
void SetClipboardText(const QString& text);
// The clipboard's current plain text (empty when it holds none).
QString ClipboardText();

// While a hook is set, it sees every text that SetClipboardText writes.
using ClipboardHook = std::function<void(const QString& text)>;
void SetClipboardHook(ClipboardHook hook);

}  // namespace Zafo
