/*
 * Obtains a colour from the hook if one is set, otherwise from Qt's modal dialog, and reports it
 * by signals. Both ways fill the same optional, which stays empty on cancel.
 */
#include "platform/services/ColorSelectionDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QPointer>

namespace {
Zafo::ColorSelectionHook& hook() {
  static Zafo::ColorSelectionHook h;
  return h;
}
}  // namespace

namespace Zafo {
void SetColorSelectionHook(ColorSelectionHook h) { hook() = std::move(h); }
}  // namespace Zafo

QWidget* ColorSelectionDialog::Owner() const {
  if (owner_) return owner_;
  return qobject_cast<QWidget*>(parent());
}

void ColorSelectionDialog::Show(Zafo::Color start, const QString& prompt) {
  std::optional<Zafo::Color> chosen;
  if (hook()) {
    chosen = hook()(start, prompt, allowAlpha_);
  } else if (qApp) {
    QColorDialog::ColorDialogOptions options;
    if (allowAlpha_) options |= QColorDialog::ShowAlphaChannel;
    QWidget* owner = Owner() ? Owner()->window() : nullptr;
    // getColor runs an event loop in which this object may be deleted; no member may be touched
    // then.
    const QPointer<ColorSelectionDialog> self(this);
    const QColor c = QColorDialog::getColor(Zafo::ToQColor(start), owner, prompt, options);
    if (!self) return;
    if (c.isValid()) chosen = Zafo::FromQColor(c);
  }
  // A ColorSelected handler may delete the sender, so Closed needs its own check.
  const QPointer<ColorSelectionDialog> self(this);
  if (chosen) emit ColorSelected(this, *chosen);
  if (self) emit Closed(this);
}
