/*
 * Applies ready-made looks to the kit's controls by calling their setters. Two private templates
 * hold what the control types share: one for check boxes and radio buttons, one for the inline
 * face of push buttons. The values are set once and not tied to the control, so later setter calls
 * override them.
 */
#include "platform/kit/KitStyle.h"

#include "platform/kit/DesktopCustomButton.h"
#include "platform/kit/DesktopCustomCheckBox.h"
#include "platform/kit/DesktopCustomRadioButton.h"
#include "platform/kit/DesktopPictureButton.h"
#include "platform/services/Controls.h"

namespace Zafo::Kit {
namespace {

template <class Toggle>
void toggleStyle(Toggle* t, const QString& caption) {
  t->SetButtonColor(0xF26B3A);
  t->SetButtonDownColor(0xF68962);
  t->SetOffButtonColor(0xFFFFFF);
  t->SetDisabledButtonColor(0xFFFFFF);
  t->SetButtonShape(0);
  t->setFont(SystemFont(0));
  t->SetCaption(caption);
  t->setFocusPolicy(Qt::NoFocus);
}

template <class Push>
void inlineFace(Push* b, const QString& caption, const Picture& icon) {
  // This replaces the whole font, so SetBold has to be called after the style.
  b->setFont(SystemFont(0));
  b->SetCaption(caption);
  b->SetIcon(icon);
  b->SetIconAlign(0);
  // With the icon at the left, it starts at 10. An icon 16 wide ends at 26, and the centred
  // caption starts no further left than 30.
  b->SetIconDeltaX(10);
  b->SetIconDeltaY(0);
  b->SetCaptionAlign(2);
  b->SetCaptionPlacement(0);
  b->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

void OrangeButtonStyle(DesktopCustomButton* button) {
  button->SetButtonColor(0xF26B3A);
  button->SetButtonDownColor(0xF68962);
  // Stored but not shown until SetHasHoverColor(true).
  button->SetButtonHoverColor(0xF85C24);
  button->SetHasHoverColor(false);
  button->SetTextColor(0xFFFFFF);
  button->SetDisabledButtonColor(0xB0B0B0);
  button->SetDisabledTextColor(0xE0E0E0);
  button->SetArcSize(8);
}

void CheckBoxStyle(DesktopCustomCheckBox* box, const QString& caption) {
  toggleStyle(box, caption);
}

void RadioButtonStyle(DesktopCustomRadioButton* button, const QString& caption) {
  toggleStyle(button, caption);
}

void InlinePushButtonStyle(DesktopCustomButton* button, const QString& caption,
                           const Picture& icon) {
  OrangeButtonStyle(button);
  inlineFace(button, caption, icon);
}

void InlinePictureButtonStyle(DesktopPictureButton* button, const QString& caption,
                              const Picture& icon) {
  // The picture button takes its colours from the system, so only the face is set.
  inlineFace(button, caption, icon);
}

}  // namespace Zafo::Kit
