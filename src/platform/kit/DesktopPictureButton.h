// The kit's picture button: a push button in the system's own look (no colours of its
// own) with an icon and a caption placed on its face. It takes no keyboard focus; a click
// raises Pressed.
#pragma once

#include "platform/kit/KitButtonBase.h"

class DesktopPictureButton : public Zafo::Kit::PushBase {
  Q_OBJECT
 public:
  explicit DesktopPictureButton(QWidget* parent = nullptr);

 signals:
  void Pressed(DesktopPictureButton* sender);

 protected:
  void Clicked() override { emit Pressed(this); }
  void paintEvent(QPaintEvent* event) override;
};
