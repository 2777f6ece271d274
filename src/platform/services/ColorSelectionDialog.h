// A non-visual control that shows the system's colour-selection dialog. Show() is modal:
// it returns when the dialog has closed; a confirmed colour is reported by ColorSelected
// before it returns, a cancelled dialog reports nothing; Closed follows either way.
// Colours travel in the program's form (alpha byte = transparency). Tests answer with a
// hook (SetColorSelectionHook) instead of a dialog.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/services/Color.h"

class ColorSelectionDialog : public QObject {
  Q_OBJECT
 public:
  explicit ColorSelectionDialog(QObject* parent = nullptr) : QObject(parent) {}

  // Whether the dialog offers a choice of transparency.
  bool AllowAlpha() const { return allowAlpha_; }
  void SetAllowAlpha(bool on) { allowAlpha_ = on; }
  // The window the dialog belongs to: the owner set, else the parent widget, else none.
  QWidget* Owner() const;
  void SetOwner(QWidget* owner) { owner_ = owner; }

  // Shows the dialog with a start colour and a prompt (the dialog's title).
  void Show(Zafo::Color start, const QString& prompt);

 signals:
  void ColorSelected(ColorSelectionDialog* sender, Zafo::Color color);
  void Closed(ColorSelectionDialog* sender);

 private:
  bool allowAlpha_ = false;
  QPointer<QWidget> owner_;
};

namespace Zafo {
// While a hook is set, Show calls it instead of showing a dialog: it gets the start colour,
// the prompt and whether transparency may be chosen, and returns the chosen colour, or
// nothing for a cancelled dialog.
using ColorSelectionHook =
    std::function<std::optional<Color>(Color start, const QString& prompt, bool allowAlpha)>;
void SetColorSelectionHook(ColorSelectionHook hook);
}  // namespace Zafo
