/*
 * Builds a settings page with warning texts, a check box and a button, and uses the box as the
 * lock on the button. The constructor names the page and puts the controls into controls_, where
 * the handlers look them up again by name. A tick enables the button; a press closes the settings
 * window, sets settLoeschen in App and quits. Nothing here touches the file: the flag is all that
 * this page hands to the shutdown.
 */
#include "settings/conEinstellungen4.h"

#include <QDialog>

#include "app/App.h"
#include "app/Pictures.h"
#include "platform/kit/DesktopCustomCheckBox.h"
#include "platform/kit/DesktopPictureButton.h"
#include "platform/kit/KitStyle.h"
#include "platform/services/Rectangle.h"
#include "platform/services/Shutdown.h"

conEinstellungen4::conEinstellungen4() : SettingsPage(QSize(665, 315)) {
  Layout();
  CreateControls();
}

void conEinstellungen4::Layout() { setObjectName(QStringLiteral("conEinstellungen4")); }

void conEinstellungen4::CreateControls() { _CreateControls0(); }

void conEinstellungen4::_CreateControls0() {
  auto* rect =
      controls_.Add<Zafo::Rectangle>("Rectangle1", this, {0, 0, 665, 40}, this, Zafo::AnchorLTR);
  SettingsUi::HeadingBand(rect);
  // The heading's coordinates count from the band, not the page: 10 above, 20 high and 10 below
  // fill its height of 40.
  auto* label1 =
      controls_.Add<Zafo::Label>("Label1", rect, {20, 10, 625, 20}, this, Zafo::AnchorLTR);
  SettingsUi::Heading(label1, QStringLiteral("Ihre Settings-Datei"));

  auto* label2 =
      controls_.Add<Zafo::Label>("Label2", this, {20, 52, 625, 55}, this, Zafo::AnchorLTR);
  SettingsUi::BodyText(label2,
                       QStringLiteral("Sie können hier die Settings-Datei der Software komplett "
                                      "zurücksetzen. Bitte beachten Sie, dass Sie dann alle in der "
                                      "Software gespeicherten Daten verlieren."));

  auto* label3 =
      controls_.Add<Zafo::Label>("Label3", this, {20, 119, 625, 46}, this, Zafo::AnchorLTR);
  SettingsUi::BodyText(label3,
                       QStringLiteral("Löschen Sie die Settings-Datei nur im Notfall, da danach "
                                      "definitiv ALLE gespeicherten Daten innerhalb der Software "
                                      "verloren sind."),
                       0xFF2600);

  // Box and button are centred on the page: (665 - 317) / 2 = 174.
  auto* box = controls_.Add<DesktopCustomCheckBox>("CheckBox1", this, {174, 177, 317, 22}, this,
                                                   Zafo::AnchorLT);
  Zafo::Kit::CheckBoxStyle(box, QStringLiteral("Ich möchte die Settings-Datei jetzt löschen"));
  box->SetVisualState(0);

  auto* button = controls_.Add<DesktopPictureButton>("BevelButton1", this, {174, 225, 317, 70},
                                                     this, Zafo::AnchorLT);
  button->setFont(Zafo::SystemFont(0, true));
  button->SetCaption(QStringLiteral("Settings-Datei jetzt löschen..."));
  button->SetIcon(Zafo::trash2x());
  button->SetIconAlign(2);
  button->SetIconDeltaX(0);
  button->SetIconDeltaY(10);
  button->SetCaptionAlign(2);
  button->SetCaptionPlacement(1);
  button->setFocusPolicy(Qt::NoFocus);
  // Matches the unticked box. From here on only CheckBox1_ValueChanged changes it.
  button->setEnabled(false);

  // Connected last, because the handlers fetch both controls by name and the set-up above must not
  // trigger them.
  connect(box, &DesktopCustomCheckBox::ValueChanged, this,
          &conEinstellungen4::CheckBox1_ValueChanged);
  connect(button, &DesktopPictureButton::Pressed, this, &conEinstellungen4::BevelButton1_Pressed);
}

// The accessors must use the same name and type as the Add call in _CreateControls0.
Zafo::Rectangle* conEinstellungen4::Rectangle1() const {
  return controls_.Get<Zafo::Rectangle>("Rectangle1");
}
Zafo::Label* conEinstellungen4::Label1() const { return controls_.Get<Zafo::Label>("Label1"); }
Zafo::Label* conEinstellungen4::Label2() const { return controls_.Get<Zafo::Label>("Label2"); }
Zafo::Label* conEinstellungen4::Label3() const { return controls_.Get<Zafo::Label>("Label3"); }
DesktopCustomCheckBox* conEinstellungen4::CheckBox1() const {
  return controls_.Get<DesktopCustomCheckBox>("CheckBox1");
}
DesktopPictureButton* conEinstellungen4::BevelButton1() const {
  return controls_.Get<DesktopPictureButton>("BevelButton1");
}

// The second argument is ignored, so the button follows the box's current value whoever changed
// it.
void conEinstellungen4::CheckBox1_ValueChanged(DesktopCustomCheckBox* sender, bool) {
  BevelButton1()->setEnabled(sender->Value());
}

void conEinstellungen4::BevelButton1_Pressed(DesktopPictureButton*) {
  // Checks the box again, so that a press never deletes on the strength of the button's enabled
  // state alone.
  if (!CheckBox1()->Value()) return;
  // The settings window closes first, its pages storing and saving as on every close;
  // then the mark is set and the program quits: the main window's closing saves once more
  // and erases the file, so a failing erase is reported once.
  if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->reject();
  Zafo::CheckedApp().settLoeschen = true;
  Zafo::Quit();
}

// Empty because no control here shows a stored setting.
void conEinstellungen4::Event_Opening() {}

// The page has no values of its own to store first, so closing only triggers the save.
void conEinstellungen4::Event_Closing() { SaveSettingsThroughMainWindow(); }
