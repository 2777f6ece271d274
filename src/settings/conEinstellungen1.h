// The general page ("Allgemein"): the random rating prompt and the automatic update check
// at start. Both options are loaded when the page opens and stored and saved when it
// closes; while the update check is off a red warning shows.
#pragma once

#include "settings/SettingsPage.h"

class DesktopCustomCheckBox;
namespace Zafo {
class Label;
class Rectangle;
}  // namespace Zafo

class conEinstellungen1 : public SettingsPage {
  Q_OBJECT
 public:
  conEinstellungen1();

  Zafo::Label* lblAutoUpdateAchtung() const;
  Zafo::Rectangle* Rectangle1() const;
  Zafo::Label* Label1() const;
  Zafo::Rectangle* Rectangle2() const;
  Zafo::Label* Label2() const;
  DesktopCustomCheckBox* chkBewertung() const;
  DesktopCustomCheckBox* chkAutoUpdate() const;

  void chkAutoUpdate_ValueChanged(DesktopCustomCheckBox* sender, bool invokedByUser);
  void Event_Closing() override;
  void Event_Opening() override;

  // The warning shown while the update check is off.
  static const QString WarningText;

 private:
  void Layout();
  void CreateControls();
  void _CreateControls0();
};
