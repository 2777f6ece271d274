// The kit's custom-drawn push button: a filled face with curved corners, an optional icon
// and a caption. It takes no keyboard focus; a click raises Pressed.
#pragma once

#include "platform/kit/KitButtonBase.h"

class DesktopCustomButton : public Zafo::Kit::PushBase {
  Q_OBJECT
 public:
  explicit DesktopCustomButton(QWidget* parent = nullptr);

  // Face colours: normal, while pressed, under the pointer (only with HasHoverColor) and
  // disabled; caption colours: normal and disabled.
  Zafo::Color ButtonColor() const { return buttonColor_; }
  void SetButtonColor(Zafo::Color c);
  Zafo::Color ButtonDownColor() const { return buttonDownColor_; }
  void SetButtonDownColor(Zafo::Color c);
  Zafo::Color ButtonHoverColor() const { return buttonHoverColor_; }
  void SetButtonHoverColor(Zafo::Color c);
  bool HasHoverColor() const { return hasHoverColor_; }
  void SetHasHoverColor(bool on);
  Zafo::Color DisabledButtonColor() const { return disabledButtonColor_; }
  void SetDisabledButtonColor(Zafo::Color c);
  Zafo::Color TextColor() const { return textColor_; }
  void SetTextColor(Zafo::Color c);
  Zafo::Color DisabledTextColor() const { return disabledTextColor_; }
  void SetDisabledTextColor(Zafo::Color c);

  // Radius of the curved corners in pixels.
  int ArcSize() const { return arcSize_; }
  void SetArcSize(int size);
  // 0 curved corners, 1 rectangular.
  int ButtonShape() const { return buttonShape_; }
  void SetButtonShape(int shape);

  // The face colour of the current state (disabled, pressed, hovered or normal).
  QColor CurrentFaceColor() const;

 signals:
  void Pressed(DesktopCustomButton* sender);

 protected:
  void Clicked() override { emit Pressed(this); }
  void paintEvent(QPaintEvent* event) override;

 private:
  // The program's orange style unless a design sets other values.
  Zafo::Color buttonColor_ = 0xF26B3A;
  Zafo::Color buttonDownColor_ = 0xF68962;
  Zafo::Color buttonHoverColor_ = 0xF85C24;
  bool hasHoverColor_ = false;
  Zafo::Color disabledButtonColor_ = 0xB0B0B0;
  Zafo::Color textColor_ = 0xFFFFFF;
  Zafo::Color disabledTextColor_ = 0xE0E0E0;
  int arcSize_ = 8;
  int buttonShape_ = 0;
};
