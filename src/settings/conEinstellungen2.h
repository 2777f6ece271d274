// The colours page ("Farben, Geräusche usw."): which amount field gets the cursor, the
// nine colours of the main window's result panels with a live preview of each panel and a
// reset, and the two sound switches. Switches and colours go into App at once; the page
// has the main window save everything when it closes.
#pragma once

#include "platform/services/Color.h"
#include "settings/SettingsPage.h"

class ColorSelectionDialog;
class DesktopCustomButton;
class DesktopCustomCheckBox;
class DesktopCustomRadioButton;
class DesktopPictureButton;
class QPainter;
namespace Zafo {
enum class Panel;
class Canvas;
class Label;
class Rectangle;
}  // namespace Zafo

class conEinstellungen2 : public SettingsPage {
  Q_OBJECT
 public:
  conEinstellungen2();

  // The prompt of the nine colour dialogs.
  static const QString ColorPrompt;

  Zafo::Rectangle* Rectangle1() const;
  Zafo::Label* Label1() const;
  Zafo::Label* Label2() const;
  Zafo::Rectangle* Rectangle2() const;
  Zafo::Label* Label3() const;
  Zafo::Canvas* canNetto() const;
  Zafo::Canvas* canNettoTitel() const;
  Zafo::Label* lblNettoTitel() const;
  ColorSelectionDialog* ColorPicker1() const;
  ColorSelectionDialog* ColorPicker2() const;
  ColorSelectionDialog* ColorPicker3() const;
  Zafo::Canvas* canSteuer() const;
  Zafo::Canvas* canSteuerTitel() const;
  Zafo::Label* lblSteuerTitel() const;
  ColorSelectionDialog* ColorPicker4() const;
  ColorSelectionDialog* ColorPicker5() const;
  ColorSelectionDialog* ColorPicker6() const;
  Zafo::Canvas* canBrutto() const;
  Zafo::Canvas* canBruttoTitel() const;
  Zafo::Label* lblBruttoTitel() const;
  ColorSelectionDialog* ColorPicker7() const;
  ColorSelectionDialog* ColorPicker8() const;
  ColorSelectionDialog* ColorPicker9() const;
  Zafo::Rectangle* Rectangle3() const;
  Zafo::Label* Label4() const;
  DesktopCustomRadioButton* chkNetto() const;
  DesktopCustomRadioButton* chkBrutto() const;
  DesktopPictureButton* btnNettoKopf() const;
  DesktopPictureButton* btnNettoText() const;
  DesktopPictureButton* btnNettoHaupt() const;
  DesktopPictureButton* btnSteuerKopf() const;
  DesktopPictureButton* btnSteuerText() const;
  DesktopPictureButton* btnSteuerHaupt() const;
  DesktopPictureButton* btnBruttoKopf() const;
  DesktopPictureButton* btnBruttoText() const;
  DesktopPictureButton* btnBruttoHaupt() const;
  DesktopCustomButton* btnResetFarben() const;
  DesktopCustomCheckBox* chkSoundNEU() const;
  DesktopCustomCheckBox* chkSoundTippen() const;

  // Previews: the main window's panel painters and title colourings.
  void canNetto_Paint(Zafo::Canvas* canvas, QPainter& g, const QList<QRect>& areas);
  void canNettoTitel_Paint(Zafo::Canvas* canvas, QPainter& g, const QList<QRect>& areas);
  void lblNettoTitel_Opening(Zafo::Label* label);
  void canSteuer_Paint(Zafo::Canvas* canvas, QPainter& g, const QList<QRect>& areas);
  void canSteuerTitel_Paint(Zafo::Canvas* canvas, QPainter& g, const QList<QRect>& areas);
  void lblSteuerTitel_Opening(Zafo::Label* label);
  void canBrutto_Paint(Zafo::Canvas* canvas, QPainter& g, const QList<QRect>& areas);
  void canBruttoTitel_Paint(Zafo::Canvas* canvas, QPainter& g, const QList<QRect>& areas);
  void lblBruttoTitel_Opening(Zafo::Label* label);

  // A confirmed colour of picker n goes into its App colour and its preview.
  void ColorPicker1_ColorSelected(ColorSelectionDialog* picker, Zafo::Color color);
  void ColorPicker2_ColorSelected(ColorSelectionDialog* picker, Zafo::Color color);
  void ColorPicker3_ColorSelected(ColorSelectionDialog* picker, Zafo::Color color);
  void ColorPicker4_ColorSelected(ColorSelectionDialog* picker, Zafo::Color color);
  void ColorPicker5_ColorSelected(ColorSelectionDialog* picker, Zafo::Color color);
  void ColorPicker6_ColorSelected(ColorSelectionDialog* picker, Zafo::Color color);
  void ColorPicker7_ColorSelected(ColorSelectionDialog* picker, Zafo::Color color);
  void ColorPicker8_ColorSelected(ColorSelectionDialog* picker, Zafo::Color color);
  void ColorPicker9_ColorSelected(ColorSelectionDialog* picker, Zafo::Color color);

  void chkNetto_ValueChanged(DesktopCustomRadioButton* sender, bool invokedByUser);
  void chkBrutto_ValueChanged(DesktopCustomRadioButton* sender, bool invokedByUser);

  // Each colour button opens its picker at the App colour, or at the default when the
  // colour is not set.
  void btnNettoKopf_Pressed(DesktopPictureButton* sender);
  void btnNettoText_Pressed(DesktopPictureButton* sender);
  void btnNettoHaupt_Pressed(DesktopPictureButton* sender);
  void btnSteuerKopf_Pressed(DesktopPictureButton* sender);
  void btnSteuerText_Pressed(DesktopPictureButton* sender);
  void btnSteuerHaupt_Pressed(DesktopPictureButton* sender);
  void btnBruttoKopf_Pressed(DesktopPictureButton* sender);
  void btnBruttoText_Pressed(DesktopPictureButton* sender);
  void btnBruttoHaupt_Pressed(DesktopPictureButton* sender);
  void btnResetFarben_Pressed(DesktopCustomButton* sender);

  void chkSoundNEU_ValueChanged(DesktopCustomCheckBox* sender, bool invokedByUser);
  void chkSoundTippen_ValueChanged(DesktopCustomCheckBox* sender, bool invokedByUser);

  void Event_Closing() override;
  void Event_Opening() override;

 private:
  void Layout();
  void CreateControls();
  void _CreateControls0();
  void _CreateControls1();
  void AddPanelPreview(Zafo::Panel panel);
  void AddColorButton(int row);
  // One of the panel colours, by its row in Zafo::PanelColorTable.
  void PressColorButton(int row);
  void SelectColor(int row, Zafo::Color color);
  // Stores the colour of the row in App and shows it in the row's preview.
  void StoreColor(int row, Zafo::Color stored);
};

namespace Zafo {
// The colour stored for a colour the user chose: as chosen, except that pure black (red,
// green and blue 0, whatever its alpha) becomes &h010101 with that alpha, so that it is
// not read back as "not set".
Color UserChosenPanelColor(Color chosen);
}  // namespace Zafo
