/*
 * Paints a flat button whose colours follow the state tracked by the base class. Setters store a
 * value and call update(), which only schedules a repaint, so several changes in a row are painted
 * together. Each paint reads the state afresh.
 */
#include "platform/kit/DesktopCustomButton.h"

#include <QPainter>
#include <QPainterPath>

DesktopCustomButton::DesktopCustomButton(QWidget* parent) : PushBase(parent) {}

#define ZAFO_COLOR_SETTER(Name, member)                \
  void DesktopCustomButton::Set##Name(Zafo::Color c) { \
    member = c;                                        \
    update();                                          \
  }
ZAFO_COLOR_SETTER(ButtonColor, buttonColor_)
ZAFO_COLOR_SETTER(ButtonDownColor, buttonDownColor_)
ZAFO_COLOR_SETTER(ButtonHoverColor, buttonHoverColor_)
ZAFO_COLOR_SETTER(DisabledButtonColor, disabledButtonColor_)
ZAFO_COLOR_SETTER(TextColor, textColor_)
ZAFO_COLOR_SETTER(DisabledTextColor, disabledTextColor_)
#undef ZAFO_COLOR_SETTER

void DesktopCustomButton::SetHasHoverColor(bool on) {
  hasHoverColor_ = on;
  update();
}

void DesktopCustomButton::SetArcSize(int size) {
  // A negative size becomes 0, which gives square corners.
  arcSize_ = std::max(0, size);
  update();
}

void DesktopCustomButton::SetButtonShape(int shape) {
  buttonShape_ = shape;
  update();
}

// The order decides: disabled wins over pressed, and pressed wins over hovered.
QColor DesktopCustomButton::CurrentFaceColor() const {
  if (!isEnabled()) return Q(disabledButtonColor_);
  if (IsDown()) return Q(buttonDownColor_);
  if (hasHoverColor_ && IsHovered()) return Q(buttonHoverColor_);
  return Q(buttonColor_);
}

void DesktopCustomButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF face = QRectF(rect());
  // The radius is capped at half the height: with an arc of 8, a face 12 high gets 6.
  const qreal radius = buttonShape_ == 1 ? 0 : std::min<qreal>(arcSize_, face.height() / 2);
  QPainterPath path;
  path.addRoundedRect(face, radius, radius);
  p.fillPath(path, CurrentFaceColor());
  // Icon and caption are cut at the curved edge too.
  p.setClipPath(path);
  Zafo::Kit::DrawFace(p, FacePlacement(), icon_, Caption(), font(),
                      Q(isEnabled() ? textColor_ : disabledTextColor_), isEnabled());
}
