// Common ground of the kit's check box and radio button: a Boolean value drawn as a box or
// circle beside a caption, in the kit's colours. Value changes are reported by the derived
// class's ValueChanged(sender, invokedByUser); a value set to what it already is reports
// nothing.
#pragma once

#include "platform/kit/KitButtonBase.h"

namespace Zafo::Kit {

class ToggleBase : public ButtonBase {
  Q_OBJECT
 public:
  explicit ToggleBase(QWidget* parent = nullptr) : ButtonBase(parent) {}

  bool Value() const { return value_; }
  // Setting from code reports a change with invokedByUser false.
  virtual void SetValue(bool value) = 0;
  // 0 not ticked, 1 ticked (the design form of Value).
  int VisualState() const { return value_ ? 1 : 0; }
  void SetVisualState(int state) { SetValue(state != 0); }

  // The mark's colour when ticked, while pressed, when not ticked, and when disabled.
  Color ButtonColor() const { return buttonColor_; }
  void SetButtonColor(Color c);
  Color ButtonDownColor() const { return buttonDownColor_; }
  void SetButtonDownColor(Color c);
  Color OffButtonColor() const { return offButtonColor_; }
  void SetOffButtonColor(Color c);
  Color DisabledButtonColor() const { return disabledButtonColor_; }
  void SetDisabledButtonColor(Color c);
  // 0 rounded, 1 square corners (check boxes; radio buttons are always round).
  int ButtonShape() const { return buttonShape_; }
  void SetButtonShape(int shape);

  // The fill of the mark in the current state.
  QColor CurrentMarkColor() const;
  // Where the mark lies (box or circle, 16 pixels, at the left, centred vertically).
  QRectF MarkRect() const;

 protected:
  // Stores the value and reports it when it changed; returns whether it changed. The
  // control may have been deleted by a handler when this returns true.
  bool ChangeValue(bool value, bool invokedByUser);
  virtual void RaiseValueChanged(bool invokedByUser) = 0;
  void paintEvent(QPaintEvent* event) override;
  virtual void DrawMark(QPainter& p, const QRectF& mark) = 0;
  // The mark's outline (the kit colour, light grey when disabled) and the colour of the
  // tick or dot on it (white, grey when disabled).
  QColor OutlineColor() const;
  QColor InnerColor() const;

 private:
  bool value_ = false;
  Color buttonColor_ = 0xF26B3A;
  Color buttonDownColor_ = 0xF68962;
  Color offButtonColor_ = 0xFFFFFF;
  Color disabledButtonColor_ = 0xFFFFFF;
  int buttonShape_ = 0;
};

}  // namespace Zafo::Kit
