/*
 * Builds the general settings page in its constructor and carries two check boxes between App and
 * the screen. Opening loads both boxes from App; closing writes them back and then has the
 * settings saved, so a change made in between exists only in the controls. The update box also
 * drives the warning label: its ValueChanged signal shows or hides it, and no other code here
 * touches the label's visibility after construction.
 */
#include "settings/conEinstellungen1.h"

#include "app/App.h"
#include "platform/kit/DesktopCustomCheckBox.h"
#include "platform/kit/KitStyle.h"
#include "platform/services/Rectangle.h"

const QString conEinstellungen1::WarningText = QStringLiteral(
    "ACHTUNG, das Programm prüft nun   n i c h t   mehr beim Starten, ob es neue Updates "
    "gibt. Sie müssten ab jetzt manuell prüfen, klicken Sie dazu in der Werkzeugleiste auf "
    "UPDATE.");

conEinstellungen1::conEinstellungen1() : SettingsPage(QSize(665, 269)) {
  Layout();
  CreateControls();
}

void conEinstellungen1::Layout() { setObjectName(QStringLiteral("conEinstellungen1")); }

void conEinstellungen1::CreateControls() { _CreateControls0(); }

void conEinstellungen1::_CreateControls0() {
  auto* warning = controls_.Add<Zafo::Label>("lblAutoUpdateAchtung", this, {20, 208, 625, 41}, this,
                                             Zafo::AnchorLTR);
  warning->SetTextColor(0xFF2600);
  warning->setFont(Zafo::SystemFont(10));
  warning->SetMultiline(true);
  warning->setText(WarningText);
  // Hidden to match the checked start state of chkAutoUpdate below. Only a change of that box
  // shows the label, so the two start values must agree.
  warning->setVisible(false);

  auto* rect1 =
      controls_.Add<Zafo::Rectangle>("Rectangle1", this, {0, 0, 665, 40}, this, Zafo::AnchorLTR);
  SettingsUi::HeadingBand(rect1);
  auto* label1 =
      controls_.Add<Zafo::Label>("Label1", rect1, {20, 10, 625, 20}, this, Zafo::AnchorLTR);
  SettingsUi::Heading(label1, QStringLiteral("Abfrage beim Starten nach Bewertung der Software"));

  auto* rect2 =
      controls_.Add<Zafo::Rectangle>("Rectangle2", this, {0, 124, 665, 40}, this, Zafo::AnchorLTR);
  SettingsUi::HeadingBand(rect2);
  // Positions are page coordinates even under a band: 134 is 10 below the band's top at 124, while
  // 134 counted from the band itself would lie outside its height of 40.
  auto* label2 =
      controls_.Add<Zafo::Label>("Label2", rect2, {20, 134, 625, 20}, this, Zafo::AnchorLTR);
  SettingsUi::Heading(label2, QStringLiteral("Automatische Überprüfung auf Aktualisierungen"));

  auto* rating = controls_.Add<DesktopCustomCheckBox>("chkBewertung", this, {20, 52, 311, 22}, this,
                                                      Zafo::AnchorLT);
  Zafo::Kit::CheckBoxStyle(rating, QStringLiteral("Zufallsabfrage \"Bewertung\" deaktivieren"));
  rating->SetVisualState(0);

  auto* update = controls_.Add<DesktopCustomCheckBox>("chkAutoUpdate", this, {20, 176, 438, 22},
                                                      this, Zafo::AnchorLT);
  Zafo::Kit::CheckBoxStyle(update, QStringLiteral("Automatische Updateprüfung beim Programmstart"));
  update->SetVisualState(1);

  // Connected after the start state is set, so the setup above cannot reach the handler.
  connect(update, &DesktopCustomCheckBox::ValueChanged, this,
          &conEinstellungen1::chkAutoUpdate_ValueChanged);
}

// The accessors hold no pointers; each looks its control up by the name given to Add, so a rename
// has to change both strings.
Zafo::Label* conEinstellungen1::lblAutoUpdateAchtung() const {
  return controls_.Get<Zafo::Label>("lblAutoUpdateAchtung");
}
Zafo::Rectangle* conEinstellungen1::Rectangle1() const {
  return controls_.Get<Zafo::Rectangle>("Rectangle1");
}
Zafo::Label* conEinstellungen1::Label1() const { return controls_.Get<Zafo::Label>("Label1"); }
Zafo::Rectangle* conEinstellungen1::Rectangle2() const {
  return controls_.Get<Zafo::Rectangle>("Rectangle2");
}
Zafo::Label* conEinstellungen1::Label2() const { return controls_.Get<Zafo::Label>("Label2"); }
DesktopCustomCheckBox* conEinstellungen1::chkBewertung() const {
  return controls_.Get<DesktopCustomCheckBox>("chkBewertung");
}
DesktopCustomCheckBox* conEinstellungen1::chkAutoUpdate() const {
  return controls_.Get<DesktopCustomCheckBox>("chkAutoUpdate");
}

void conEinstellungen1::Event_Opening() {
  // The two boxes from App (Zafo::PageSwitches); a loaded False unchecks chkAutoUpdate,
  // whose change shows the warning.
  LoadSwitches();
}

// Reads the box itself and ignores the bool, so a loaded change and a click act alike.
void conEinstellungen1::chkAutoUpdate_ValueChanged(DesktopCustomCheckBox* sender, bool) {
  lblAutoUpdateAchtung()->setVisible(!sender->Value());
}

void conEinstellungen1::Event_Closing() {
  // The boxes are stored only now, changed or not.
  StoreSwitches();
  // Has to follow StoreSwitches, otherwise the save would run while App still holds the old
  // values.
  SaveSettingsThroughMainWindow();
}
