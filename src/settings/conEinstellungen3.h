// The rate-list page ("Zafo.-Sätze"): edits the list of VAT rates held in
// App.settZafoSatz. The rows are loaded when the page opens and joined back and saved when
// it closes; nothing the user types is checked.
#pragma once

#include "settings/SettingsPage.h"

class DesktopCustomButton;
class DesktopCustomCheckBox;
class QLineEdit;
class QTableWidget;
namespace Zafo {
class Label;
class Rectangle;
}  // namespace Zafo

class conEinstellungen3 : public SettingsPage {
  Q_OBJECT
 public:
  conEinstellungen3();

  Zafo::Rectangle* Rectangle1() const;
  Zafo::Label* Label1() const;
  Zafo::Label* Label2() const;
  QTableWidget* ListBox1() const;
  QLineEdit* txtSatz() const;
  DesktopCustomButton* btnHinzu() const;
  DesktopCustomButton* Button1() const;
  DesktopCustomButton* Button2() const;
  DesktopCustomCheckBox* CheckBox1() const;

  void btnHinzu_Pressed(DesktopCustomButton* sender);
  void Button1_Pressed(DesktopCustomButton* sender);
  void Button2_Pressed(DesktopCustomButton* sender);
  void CheckBox1_ValueChanged(DesktopCustomCheckBox* sender, bool invokedByUser);
  void Event_Closing() override;
  void Event_Opening() override;

 private:
  void Layout();
  void CreateControls();
  void _CreateControls0();
};
