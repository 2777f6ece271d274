// Simple message boxes. Tests replace the shown box with a recorder (SetMsgBoxHook) so that
// nothing modal blocks an offscreen run.
#pragma once

#include <QString>
#include <functional>

namespace Zafo {

// Shows a modal information box with an OK button. During an unattended quit (see
// Zafo::QuitUnattended) the text goes to the debug log instead.
void MsgBox(const QString& message);

// While a hook is set, MsgBox calls it instead of showing a box.
using MsgBoxHook = std::function<void(const QString& message)>;
void SetMsgBoxHook(MsgBoxHook hook);

// The report for a failure that no handler dealt with; shows the failure's kind and message.
void ReportUnhandledException(const QString& typeName, const QString& message);

// The same report for the exception being handled; call it inside a catch block.
void ReportCurrentException();

}  // namespace Zafo
