// The settings-file page ("Settings-Datei"): once the check box is ticked, the delete
// button marks the settings file for erasure and quits the program; the save that runs
// while the program shuts down then deletes the file.
#pragma once

#include "settings/SettingsPage.h"

class DesktopCustomCheckBox;
class DesktopPictureButton;
namespace Zafo {
class Label;
class Rectangle;
}  // namespace Zafo

class conEinstellungen4 : public SettingsPage {
  Q_OBJECT
 public:
  conEinstellungen4();

  Zafo::Rectangle* Rectangle1() const;
  Zafo::Label* Label1() const;
  Zafo::Label* Label2() const;
  Zafo::Label* Label3() const;
  DesktopCustomCheckBox* CheckBox1() const;
  DesktopPictureButton* BevelButton1() const;

  void CheckBox1_ValueChanged(DesktopCustomCheckBox* sender, bool invokedByUser);
  void BevelButton1_Pressed(DesktopPictureButton* sender);
  void Event_Closing() override;
  void Event_Opening() override;

 private:
  void Layout();
  void CreateControls();
  void _CreateControls0();
};
