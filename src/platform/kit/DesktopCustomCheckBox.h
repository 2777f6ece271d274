// The kit's custom-drawn check box. It takes no keyboard focus. A click toggles it and
// raises ValueChanged(sender, true); setting Value from code to a different value raises
// ValueChanged(sender, false); setting the value it already has raises nothing.
#pragma once

#include "platform/kit/KitToggleBase.h"

class DesktopCustomCheckBox : public Zafo::Kit::ToggleBase {
  Q_OBJECT
 public:
  explicit DesktopCustomCheckBox(QWidget* parent = nullptr) : ToggleBase(parent) {}

  void SetValue(bool value) override { ChangeValue(value, false); }

 signals:
  void ValueChanged(DesktopCustomCheckBox* sender, bool invokedByUser);

 protected:
  void Clicked() override { ChangeValue(!Value(), true); }
  void RaiseValueChanged(bool invokedByUser) override { emit ValueChanged(this, invokedByUser); }
  void DrawMark(QPainter& p, const QRectF& mark) override;
};
