// A modal message dialog with a title, a message, an icon kind and up to three buttons:
// the action button (shown), the cancel button and the alternate button (both hidden
// until made visible), each with its caption. ShowModal returns the button that closed it.
// Tests replace the shown dialog with a hook that answers (SetMessageDialogHook).
#pragma once

#include <QString>
#include <functional>

class MessageDialogButton {
 public:
  QString Caption;
  bool Visible = true;
};

class MessageDialog {
 public:
  // Icon kinds: 0 information, 1 warning, 2 stop (critical), 3 question; other values show
  // no icon.
  enum IconKind { IconNote = 0, IconWarning = 1, IconStop = 2, IconQuestion = 3 };

  MessageDialog();

  int Icon = IconNote;
  QString Title;
  QString Message;
  MessageDialogButton ActionButton;     // "OK", visible
  MessageDialogButton CancelButton;     // "Abbrechen", hidden
  MessageDialogButton AlternateButton;  // no caption, hidden

  // Shows the dialog modally, without an owner window, and returns the button that closed
  // it: &ActionButton, &CancelButton or &AlternateButton. Closing it without a button
  // (Escape, the close box) counts as the cancel button.
  MessageDialogButton* ShowModal();
};

namespace Zafo {
// While a hook is set, ShowModal calls it instead of showing the dialog; its result is
// ShowModal's (nullptr counts as the cancel button).
using MessageDialogHook = std::function<MessageDialogButton*(MessageDialog& dialog)>;
void SetMessageDialogHook(MessageDialogHook hook);
}  // namespace Zafo
