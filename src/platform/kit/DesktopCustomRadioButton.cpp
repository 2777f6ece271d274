/*
 * Keeps at most one radio button selected among siblings when selection goes through Select, and
 * draws the round mark. The group is not stored but searched for among the parent's direct
 * children each time.
 */
#include "platform/kit/DesktopCustomRadioButton.h"

#include <QPainter>
#include <QPointer>

QList<DesktopCustomRadioButton*> DesktopCustomRadioButton::GroupMembers() const {
  QList<DesktopCustomRadioButton*> members;
  // Without a parent there is no group, so the button stands alone.
  if (!parentWidget()) return members;
  for (auto* r : parentWidget()->findChildren<DesktopCustomRadioButton*>(
           QString(), Qt::FindDirectChildrenOnly))
    if (r != this) members.append(r);
  return members;
}

void DesktopCustomRadioButton::Select(bool value, bool invokedByUser) {
  // Deselecting skips the block below, so a group can end up with none selected.
  if (value == Value()) return;
  if (value) {
    // The deselected ones report first; their handlers may delete controls meanwhile.
    QList<QPointer<DesktopCustomRadioButton>> others;
    for (auto* r : GroupMembers()) others.append(r);
    const QPointer<DesktopCustomRadioButton> self(this);
    for (const auto& r : others)
      if (r) r->ChangeValue(false, invokedByUser);
    // A handler deleted this very button, so no member may be touched any more.
    if (!self) return;
  }
  ChangeValue(value, invokedByUser);
}

void DesktopCustomRadioButton::DrawMark(QPainter& p, const QRectF& mark) {
  p.setBrush(CurrentMarkColor());
  p.setPen(QPen(OutlineColor(), 1));
  p.drawEllipse(mark);
  if (Value()) {
    p.setPen(Qt::NoPen);
    p.setBrush(InnerColor());
    const qreal r = mark.width() * 0.2;
    p.drawEllipse(mark.center(), r, r);
  }
}
