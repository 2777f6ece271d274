/*
 * Lets the current style draw the button's bevel, then draws icon and caption over it with the
 * kit's shared face code. The base class's pressed and hovered flags are translated into style
 * state flags.
 */
#include "platform/kit/DesktopPictureButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

DesktopPictureButton::DesktopPictureButton(QWidget* parent) : PushBase(parent) {
  setAttribute(Qt::WA_Hover);
}

void DesktopPictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionButton option;
  option.initFrom(this);
  // Removing the focus flag keeps the style from drawing a focus mark.
  option.state &= ~QStyle::State_HasFocus;
  if (IsDown())
    option.state |= QStyle::State_Sunken;
  else
    option.state |= QStyle::State_Raised;
  if (IsHovered() && isEnabled()) option.state |= QStyle::State_MouseOver;
  // Only the bevel is drawn here; the style's own label would ignore the kit's placement.
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);

  Zafo::Kit::FaceRects rects = FacePlacement();
  if (IsDown()) {  // the face goes in a little while pressed, as system buttons do
    const int dx = style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
    const int dy = style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this);
    rects.Icon.translate(dx, dy);
    rects.Caption.translate(dx, dy);
  }
  p.setClipRect(rect());
  // An enabled button uses the active colours even while its window is inactive.
  const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
  Zafo::Kit::DrawFace(p, rects, icon_, Caption(), font(),
                      palette().color(group, QPalette::ButtonText), isEnabled());
}
