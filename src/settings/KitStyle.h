// The look shared by the settings pages: white heading bands with a bold heading, body
// texts, and the orange button-kit style of their push buttons, check boxes and radio
// buttons.
#pragma once

#include <QString>

#include "platform/services/Picture.h"

class DesktopCustomButton;
class DesktopCustomCheckBox;
class DesktopCustomRadioButton;
class DesktopPictureButton;
namespace Zafo {
class Label;
class Rectangle;
}  // namespace Zafo

namespace SettingsUi {

// A white band without border behind a heading.
void HeadingBand(Zafo::Rectangle* band);
// A bold one-line heading in black.
void Heading(Zafo::Label* label, const QString& text);
// A regular text in the given colour that wraps over several lines.
void BodyText(Zafo::Label* label, const QString& text, unsigned color = 0x000000);

// Check boxes and radio buttons: orange mark, white while unticked, no automatic width.
void KitCheckBox(DesktopCustomCheckBox* box, const QString& caption);
void KitRadioButton(DesktopCustomRadioButton* button, const QString& caption);
// An orange push button with its icon at the left edge, moved 10 pixels right, and the
// caption centred on the icon's line.
void InlinePushButton(DesktopCustomButton* button, const QString& caption,
                      const Zafo::Picture& icon);
// A picture button laid out like InlinePushButton.
void InlinePictureButton(DesktopPictureButton* button, const QString& caption,
                         const Zafo::Picture& icon);

}  // namespace SettingsUi
