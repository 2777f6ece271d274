// The kit's custom-drawn radio button. Radio buttons with the same parent form one group:
// selecting one deselects the others. Each one whose value changes raises
// ValueChanged(sender, invokedByUser), the deselected ones before the selected one; a
// click on the radio button that is already selected raises nothing. Setting Value from
// code follows the same rule with invokedByUser false. It takes no keyboard focus.
#pragma once

#include <QList>

#include "platform/kit/KitToggleBase.h"

class DesktopCustomRadioButton : public Zafo::Kit::ToggleBase {
  Q_OBJECT
 public:
  explicit DesktopCustomRadioButton(QWidget* parent = nullptr) : ToggleBase(parent) {}

  void SetValue(bool value) override { Select(value, false); }

  // The other radio buttons of this one's group (same parent), in creation order.
  QList<DesktopCustomRadioButton*> GroupMembers() const;

 signals:
  void ValueChanged(DesktopCustomRadioButton* sender, bool invokedByUser);

 protected:
  void Clicked() override { Select(true, true); }
  void RaiseValueChanged(bool invokedByUser) override { emit ValueChanged(this, invokedByUser); }
  void DrawMark(QPainter& p, const QRectF& mark) override;

 private:
  void Select(bool value, bool invokedByUser);
};
