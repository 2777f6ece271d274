/*
 * Turns mouse events into the pressed and hovered flags that subclasses paint from, and into a
 * call of Clicked. A left press sets the flags, moves update whether the pointer is still inside,
 * and the release decides whether it was a click. PushBase adds the icon and layout values, from
 * which the face is placed.
 */
#include "platform/kit/KitButtonBase.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>

namespace Zafo::Kit {

ButtonBase::ButtonBase(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
}

void ButtonBase::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void ButtonBase::SetBold(bool bold) {
  QFont f = font();
  f.setBold(bold);
  setFont(f);
  update();
}

void ButtonBase::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    // An ignored event goes on to the parent widget.
    event->ignore();
    return;
  }
  down_ = true;
  inside_ = true;
  update();
}

void ButtonBase::mouseMoveEvent(QMouseEvent* event) {
  if (!down_) return;
  const bool inside = rect().contains(event->position().toPoint());
  // Repaints only when the pointer crosses the edge. Dragging out shows the button raised, and
  // dragging back in shows it pressed again.
  if (inside != inside_) {
    inside_ = inside;
    update();
  }
}

void ButtonBase::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !down_) {
    event->ignore();
    return;
  }
  const bool click = rect().contains(event->position().toPoint()) && isEnabled();
  down_ = false;
  inside_ = false;
  update();
  // This comes last because a handler may delete the control; the flags are already reset and
  // nothing is touched afterwards.
  if (click) Clicked();
}

void ButtonBase::enterEvent(QEnterEvent*) {
  hovered_ = true;
  update();
}

void ButtonBase::leaveEvent(QEvent*) {
  hovered_ = false;
  update();
}

void ButtonBase::changeEvent(QEvent* event) {
  // Disabling drops a press in progress, so its later release is no click, even if the control is
  // enabled again by then.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) {
    down_ = false;
    inside_ = false;
  }
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) update();
  QWidget::changeEvent(event);
}

void PushBase::SetIcon(const Picture& icon) {
  icon_ = icon;
  update();
}

#define ZAFO_KIT_SETTER(Name, member) \
  void PushBase::Set##Name(int v) {   \
    layout_.member = v;               \
    update();                         \
  }
ZAFO_KIT_SETTER(IconAlign, IconAlign)
ZAFO_KIT_SETTER(IconDeltaX, IconDeltaX)
ZAFO_KIT_SETTER(IconDeltaY, IconDeltaY)
ZAFO_KIT_SETTER(CaptionAlign, CaptionAlign)
ZAFO_KIT_SETTER(CaptionPlacement, CaptionPlacement)
ZAFO_KIT_SETTER(CaptionDeltaX, CaptionDeltaX)
ZAFO_KIT_SETTER(CaptionDeltaY, CaptionDeltaY)
#undef ZAFO_KIT_SETTER

FaceRects PushBase::FacePlacement() const {
  // Computed anew on each call, so it follows the current size, font and caption.
  return PlaceFace(QRectF(rect()), PictureSize(icon_), CaptionSize(Caption(), font()), layout_);
}

}  // namespace Zafo::Kit
