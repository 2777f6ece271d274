// The program's look of the button kit: the orange push buttons, check boxes and radio
// buttons of its windows.
#pragma once

#include <QString>

#include "platform/services/Picture.h"

class DesktopCustomButton;
class DesktopCustomCheckBox;
class DesktopCustomRadioButton;
class DesktopPictureButton;

namespace Zafo::Kit {

// An orange push button: orange face, lighter while pressed, white caption, grey when
// disabled, corners rounded by 8 pixels; no hover colour.
void OrangeButtonStyle(DesktopCustomButton* button);
// Check boxes and radio buttons: orange mark, white while unticked, no automatic width.
void CheckBoxStyle(DesktopCustomCheckBox* box, const QString& caption);
void RadioButtonStyle(DesktopCustomRadioButton* button, const QString& caption);
// An orange push button with its icon at the left edge, moved 10 pixels right, and the
// caption centred on the icon's line.
void InlinePushButtonStyle(DesktopCustomButton* button, const QString& caption,
                           const Picture& icon);
// A picture button laid out like InlinePushButtonStyle.
void InlinePictureButtonStyle(DesktopPictureButton* button, const QString& caption,
                              const Picture& icon);

}  // namespace Zafo::Kit
