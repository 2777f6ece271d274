/*
 * Gives controls that the caller has already created and placed their colours, fonts and
 * alignment; no state is kept between calls. The kit classes are served by two templates that rely
 * only on setters of the same name, and the public functions choose the class and add what is
 * particular to it.
 */
#include "settings/KitStyle.h"

#include "platform/kit/DesktopCustomButton.h"
#include "platform/kit/DesktopCustomCheckBox.h"
#include "platform/kit/DesktopCustomRadioButton.h"
#include "platform/kit/DesktopPictureButton.h"
#include "platform/services/Controls.h"
#include "platform/services/Rectangle.h"

namespace SettingsUi {
namespace {

// Works for the check box and the radio button alike; a setter added here must exist in both
// classes.
template <class Toggle>
void toggleStyle(Toggle* t, const QString& caption) {
  t->SetButtonColor(0xF26B3A);
  t->SetButtonDownColor(0xF68962);
  t->SetOffButtonColor(0xFFFFFF);
  t->SetDisabledButtonColor(0xFFFFFF);
  t->SetButtonShape(0);
  t->setFont(Zafo::SystemFont(0));
  t->SetCaption(caption);
  t->setFocusPolicy(Qt::NoFocus);
}

// Sets font, caption, icon and their placement but no colours, because the two button classes that
// use it differ there.
template <class Push>
void inlineFace(Push* b, const QString& caption, const Zafo::Picture& icon) {
  b->setFont(Zafo::SystemFont(0));
  b->SetCaption(caption);
  b->SetIcon(icon);
  b->SetIconAlign(0);
  b->SetIconDeltaX(10);
  b->SetIconDeltaY(0);
  b->SetCaptionAlign(2);
  b->SetCaptionPlacement(0);
  b->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

void HeadingBand(Zafo::Rectangle* band) {
  band->SetBorderColor(0x000000);
  band->SetFillColor(0xFFFFFF);
  band->SetBorderThickness(0);
  band->SetCornerSize(0);
}

void Heading(Zafo::Label* label, const QString& text) {
  label->SetTextColor(0x000000);
  label->setFont(Zafo::SystemFont(0, true));
  label->setText(text);
}

void BodyText(Zafo::Label* label, const QString& text, unsigned color) {
  label->SetTextColor(color);
  label->setFont(Zafo::SystemFont(0));
  // Set for body texts only; Heading leaves the label's line mode as it is.
  label->SetMultiline(true);
  label->setText(text);
}

void KitCheckBox(DesktopCustomCheckBox* box, const QString& caption) { toggleStyle(box, caption); }

void KitRadioButton(DesktopCustomRadioButton* button, const QString& caption) {
  toggleStyle(button, caption);
}

void InlinePushButton(DesktopCustomButton* button, const QString& caption,
                      const Zafo::Picture& icon) {
  button->SetButtonColor(0xF26B3A);
  button->SetButtonDownColor(0xF68962);
  button->SetButtonHoverColor(0xF85C24);
  // The hover colour is handed over above, but its use is switched off here.
  button->SetHasHoverColor(false);
  button->SetTextColor(0xFFFFFF);
  button->SetDisabledButtonColor(0xB0B0B0);
  button->SetDisabledTextColor(0xE0E0E0);
  button->SetArcSize(8);
  inlineFace(button, caption, icon);
}

void InlinePictureButton(DesktopPictureButton* button, const QString& caption,
                         const Zafo::Picture& icon) {
  // No colours are set, so the picture button keeps those it already has.
  inlineFace(button, caption, icon);
}

}  // namespace SettingsUi
