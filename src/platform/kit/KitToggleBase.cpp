/*
 * Paints a toggle and carries out its value changes. paintEvent has the derived class draw the
 * mark and then writes the caption beside it, while ChangeValue stores a new value, repaints and
 * notifies.
 */
#include "platform/kit/KitToggleBase.h"

#include <QPainter>

namespace Zafo::Kit {
namespace {
constexpr qreal kMark = 16;
constexpr qreal kCaptionGap = 6;
}  // namespace

#define ZAFO_COLOR_SETTER(Name, member) \
  void ToggleBase::Set##Name(Color c) { \
    member = c;                         \
    update();                           \
  }
ZAFO_COLOR_SETTER(ButtonColor, buttonColor_)
ZAFO_COLOR_SETTER(ButtonDownColor, buttonDownColor_)
ZAFO_COLOR_SETTER(OffButtonColor, offButtonColor_)
ZAFO_COLOR_SETTER(DisabledButtonColor, disabledButtonColor_)
#undef ZAFO_COLOR_SETTER

void ToggleBase::SetButtonShape(int shape) {
  buttonShape_ = shape;
  update();
}

bool ToggleBase::ChangeValue(bool value, bool invokedByUser) {
  if (value == value_) return false;
  value_ = value;
  update();
  // Comes last because a handler may delete the control; no member may be touched after it.
  RaiseValueChanged(invokedByUser);
  return true;
}

QColor ToggleBase::CurrentMarkColor() const {
  // Disabled wins over pressed, and pressed wins over ticked.
  if (!isEnabled()) return Q(disabledButtonColor_);
  if (IsDown()) return Q(buttonDownColor_);
  return Q(value_ ? buttonColor_ : offButtonColor_);
}

QColor ToggleBase::OutlineColor() const {
  return isEnabled() ? Q(buttonColor_) : QColor(0xC0, 0xC0, 0xC0);
}

QColor ToggleBase::InnerColor() const {
  return isEnabled() ? QColor(Qt::white) : QColor(0xA0, 0xA0, 0xA0);
}

QRectF ToggleBase::MarkRect() const {
  // Half a pixel in, so that a line one pixel wide falls on whole pixels: at height 20 the mark
  // spans y 2.5 to 17.5.
  return QRectF(0.5, (height() - kMark) / 2 + 0.5, kMark - 1, kMark - 1);
}

void ToggleBase::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  DrawMark(p, MarkRect());
  const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
  p.setFont(font());
  p.setPen(palette().color(group, QPalette::WindowText));
  const QRectF text(kMark + kCaptionGap, 0, width() - kMark - kCaptionGap, height());
  p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Caption());
}

}  // namespace Zafo::Kit
