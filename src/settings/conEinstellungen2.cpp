/*
 * Builds the colours page around PanelColorTable, whose row index is the key shared by a colour
 * button, its picker, their two handlers and the App member holding the colour. A button press
 * opens the row's picker; a confirmed colour goes through SelectColor to StoreColor, which writes
 * App and refreshes the preview, and the reset enters the same path at StoreColor. Switches are
 * written to App by their change handlers, so closing the page only has to trigger the save. The
 * order of the table therefore has to match the handler arrays and the row numbers written into
 * the handlers.
 */
#include "settings/conEinstellungen2.h"

#include <iterator>

#include "app/App.h"
#include "app/Pictures.h"
#include "calculator/PanelColors.h"
#include "platform/kit/DesktopCustomButton.h"
#include "platform/kit/DesktopCustomCheckBox.h"
#include "platform/kit/DesktopCustomRadioButton.h"
#include "platform/kit/DesktopPictureButton.h"
#include "platform/kit/KitStyle.h"
#include "platform/services/ColorSelectionDialog.h"
#include "platform/services/Rectangle.h"

namespace {

using Zafo::Panel;
using Zafo::PanelColor;
using Zafo::PanelColorTable;
using Zafo::PanelPart;

// Taken from the table, so every loop over the rows follows its length; the handler arrays below
// are checked against it.
constexpr int kColorRows = int(std::size(PanelColorTable));

// A colour button's caption, by its part.
QString caption(PanelPart part) {
  // Haupt leaves the switch by break and gets its caption from the final return. Without a default
  // label a compiler can still warn about an unhandled part, and the function returns a text for
  // any value.
  switch (part) {
    case PanelPart::Kopf:
      return QStringLiteral("Kopfzeile");
    case PanelPart::Text:
      return QStringLiteral("Überschrift");
    case PanelPart::Haupt:
      break;
  }
  return QStringLiteral("Hauptteil");
}

// A row's colour button ("btnNettoKopf") and picker ("ColorPicker1" for the first row).
QString buttonName(const PanelColor& row) {
  // The result has to equal the literal in the matching accessor: "btn", "Netto" and "Kopf" must
  // join to "btnNettoKopf", or btnNettoKopf() no longer finds its button.
  return QStringLiteral("btn") + Zafo::PanelName(row.panel) + Zafo::PanelPartName(row.part);
}
// Rows count from 0 but picker names from 1, so row 8 gives "ColorPicker9".
QString pickerName(int row) { return QStringLiteral("ColorPicker%1").arg(row + 1); }

// The left edge of a panel's preview and of its colour buttons.
int panelLeft(Panel panel) {
  // With the common width of 129 the columns span 20 to 149, 198 to 327 and 373 to 502, which
  // keeps them clear of the Reset button starting at 539.
  switch (panel) {
    case Panel::Netto:
      return 20;
    case Panel::Steuer:
      return 198;
    case Panel::Brutto:
      break;
  }
  return 373;
}

// The rows' button and picker handlers, in the table's order.
using PressMember = void (conEinstellungen2::*)(DesktopPictureButton*);
// Indexed by table row: entry 3 is btnSteuerKopf_Pressed, which in turn passes 3 to
// PressColorButton. Moving a table row means moving the entry here and adjusting the number in the
// handler.
const PressMember kPressed[] = {
    &conEinstellungen2::btnNettoKopf_Pressed,  &conEinstellungen2::btnNettoText_Pressed,
    &conEinstellungen2::btnNettoHaupt_Pressed, &conEinstellungen2::btnSteuerKopf_Pressed,
    &conEinstellungen2::btnSteuerText_Pressed, &conEinstellungen2::btnSteuerHaupt_Pressed,
    &conEinstellungen2::btnBruttoKopf_Pressed, &conEinstellungen2::btnBruttoText_Pressed,
    &conEinstellungen2::btnBruttoHaupt_Pressed};

using SelectedMember = void (conEinstellungen2::*)(ColorSelectionDialog*, Zafo::Color);
// The same row order as kPressed, but the names count from 1: entry 3 is
// ColorPicker4_ColorSelected, which passes row 3 to SelectColor.
const SelectedMember kSelected[] = {
    &conEinstellungen2::ColorPicker1_ColorSelected, &conEinstellungen2::ColorPicker2_ColorSelected,
    &conEinstellungen2::ColorPicker3_ColorSelected, &conEinstellungen2::ColorPicker4_ColorSelected,
    &conEinstellungen2::ColorPicker5_ColorSelected, &conEinstellungen2::ColorPicker6_ColorSelected,
    &conEinstellungen2::ColorPicker7_ColorSelected, &conEinstellungen2::ColorPicker8_ColorSelected,
    &conEinstellungen2::ColorPicker9_ColorSelected};
// Guards the lengths only, so that no row indexes past either array; a wrong order of entries
// still compiles.
static_assert(std::size(kPressed) == kColorRows && std::size(kSelected) == kColorRows);

}  // namespace

namespace Zafo {
Color UserChosenPanelColor(Color chosen) {
  // The low 24 bits decide and the top 8 bits are kept: 0xFF000000 becomes 0xFF010101 and
  // 0x80000000 becomes 0x80010101, while 0xFF000001 has a nonzero colour part and passes
  // unchanged. A fully transparent black, 0x00000000, becomes 0x00010101.
  if ((chosen & 0x00FFFFFFu) == 0) return (chosen & 0xFF000000u) | 0x010101u;
  return chosen;
}
}  // namespace Zafo

const QString conEinstellungen2::ColorPrompt = QStringLiteral("7984605883");

conEinstellungen2::conEinstellungen2() : SettingsPage(QSize(665, 620)) {
  Layout();
  CreateControls();
}

void conEinstellungen2::Layout() { setObjectName(QStringLiteral("conEinstellungen2")); }

// The order is fixed: _CreateControls0 builds the panel previews, and _CreateControls1 ends by
// opening their title labels, which it looks up by name.
void conEinstellungen2::CreateControls() {
  _CreateControls0();
  _CreateControls1();
}

void conEinstellungen2::_CreateControls0() {
  // Section "Verhalten nach dem Programmstart".
  auto* rect1 =
      controls_.Add<Zafo::Rectangle>("Rectangle1", this, {0, 0, 665, 40}, this, Zafo::AnchorLTR);
  SettingsUi::HeadingBand(rect1);
  auto* label1 =
      controls_.Add<Zafo::Label>("Label1", rect1, {20, 10, 625, 20}, this, Zafo::AnchorLTR);
  SettingsUi::Heading(label1, QStringLiteral("Verhalten nach dem Programmstart"));
  auto* label2 =
      controls_.Add<Zafo::Label>("Label2", this, {20, 52, 625, 33}, this, Zafo::AnchorLTR);
  SettingsUi::BodyText(
      label2,
      QStringLiteral("In welchem Feld soll nach dem Programmstart der Cursor bereitstehen?"));

  // Section "Farben der Kästchen, Kopfzeile und Schrift": three panel previews.
  auto* rect2 =
      controls_.Add<Zafo::Rectangle>("Rectangle2", this, {0, 142, 665, 40}, this, Zafo::AnchorLTR);
  SettingsUi::HeadingBand(rect2);
  // The label is a child of the band but placed in page coordinates: 152 is 10 below the band's
  // top at 142.
  auto* label3 =
      controls_.Add<Zafo::Label>("Label3", rect2, {20, 152, 625, 20}, this, Zafo::AnchorLTR);
  SettingsUi::Heading(label3, QStringLiteral("Farben der Kästchen, Kopfzeile und Schrift"));
  // Each call also creates the panel's pickers. The colour buttons do not hold them; they look
  // them up by name when pressed.
  AddPanelPreview(Panel::Netto);
  AddPanelPreview(Panel::Steuer);
  AddPanelPreview(Panel::Brutto);

  // Section "Sound" (its heading band; the switches follow below).
  auto* rect3 =
      controls_.Add<Zafo::Rectangle>("Rectangle3", this, {0, 470, 665, 40}, this, Zafo::AnchorLTR);
  SettingsUi::HeadingBand(rect3);
  auto* label4 =
      controls_.Add<Zafo::Label>("Label4", rect3, {20, 480, 625, 20}, this, Zafo::AnchorLTR);
  SettingsUi::Heading(label4, QStringLiteral("Sound"));

  auto* netto = controls_.Add<DesktopCustomRadioButton>("chkNetto", this, {20, 85, 129, 22}, this,
                                                        Zafo::AnchorLT);
  Zafo::Kit::RadioButtonStyle(netto, QStringLiteral("Nettobetrag"));
  auto* brutto = controls_.Add<DesktopCustomRadioButton>("chkBrutto", this, {161, 85, 131, 22},
                                                         this, Zafo::AnchorLT);
  Zafo::Kit::RadioButtonStyle(brutto, QStringLiteral("Bruttobetrag"));
  // Each radio button stores its own state through its own handler. No start state is set here,
  // unlike for the sound boxes.
  connect(netto, &DesktopCustomRadioButton::ValueChanged, this,
          &conEinstellungen2::chkNetto_ValueChanged);
  connect(brutto, &DesktopCustomRadioButton::ValueChanged, this,
          &conEinstellungen2::chkBrutto_ValueChanged);

  // The net panel's three colour buttons; the others follow in _CreateControls1.
  for (int row = 0; row < kColorRows; ++row)
    if (PanelColorTable[row].panel == Panel::Netto) AddColorButton(row);
}

// Creates the button for one table row. The row is not range checked, and it indexes both
// PanelColorTable and kPressed, so it must lie between 0 and kColorRows - 1.
void conEinstellungen2::AddColorButton(int row) {
  // The first button top, 337, is 12 below the preview's lower edge (202 + 123 = 325). Part values
  // 0, 1 and 2 give tops of 337, 371 and 405, which leaves 12 between buttons 22 high and ends at
  // 427, above the Sound band at 470.
  const PanelColor& r = PanelColorTable[row];
  // Below its panel's preview, one button per part from the top: header, title, body.
  const QRect place(panelLeft(r.panel), 337 + 34 * int(r.part), 129, 22);
  auto* button =
      controls_.Add<DesktopPictureButton>(buttonName(r), this, place, this, Zafo::AnchorLT);
  Zafo::Kit::InlinePictureButtonStyle(button, caption(r.part), Zafo::eyedropper2x());
  // The slot is picked by row at run time, so the button itself carries no row number; the handler
  // behind the pointer supplies it.
  connect(button, &DesktopPictureButton::Pressed, this, kPressed[row]);
}

void conEinstellungen2::_CreateControls1() {
  // The exact complement of the condition in _CreateControls0, so each row gets one button.
  // Changing only one of the two conditions would leave rows without a button or add a second one
  // under the same name.
  for (int row = 0; row < kColorRows; ++row)
    if (PanelColorTable[row].panel != Panel::Netto) AddColorButton(row);

  auto* reset = controls_.Add<DesktopCustomButton>("btnResetFarben", this, {539, 202, 106, 50},
                                                   this, Zafo::AnchorLT);
  Zafo::Kit::InlinePushButtonStyle(reset, QStringLiteral("Reset"), Zafo::loopcircular2x());
  reset->SetIconAlign(2);
  reset->SetIconDeltaX(0);
  reset->SetIconDeltaY(5);
  reset->SetCaptionAlign(2);
  reset->SetCaptionPlacement(1);
  connect(reset, &DesktopCustomButton::Pressed, this, &conEinstellungen2::btnResetFarben_Pressed);

  auto* soundNeu = controls_.Add<DesktopCustomCheckBox>("chkSoundNEU", this, {20, 520, 317, 22},
                                                        this, Zafo::AnchorLT);
  Zafo::Kit::CheckBoxStyle(soundNeu, QStringLiteral("Sound beim Klicken auf NEU abpielen"));
  // A start value only; Event_Opening loads the switches from App when the page opens.
  soundNeu->SetVisualState(1);
  auto* soundTippen = controls_.Add<DesktopCustomCheckBox>(
      "chkSoundTippen", this, {20, 554, 317, 22}, this, Zafo::AnchorLT);
  Zafo::Kit::CheckBoxStyle(soundTippen, QStringLiteral("Sound beim Tippen der Beträge"));
  soundTippen->SetVisualState(0);
  // Both sound boxes are connected after their start states are set. The handlers write straight
  // into App, so a start state reported as a change would otherwise overwrite the stored setting.
  connect(soundNeu, &DesktopCustomCheckBox::ValueChanged, this,
          &conEinstellungen2::chkSoundNEU_ValueChanged);
  connect(soundTippen, &DesktopCustomCheckBox::ValueChanged, this,
          &conEinstellungen2::chkSoundTippen_ValueChanged);

  // The title labels take their colours once every control exists.
  lblNettoTitel()->Open();
  lblSteuerTitel()->Open();
  lblBruttoTitel()->Open();
}

// Builds one panel's preview as three nested controls, creates its pickers and wires the panel's
// own handlers. The control names come from the colour table, and the accessors such as canNetto()
// and lblNettoTitel() depend on them.
void conEinstellungen2::AddPanelPreview(Panel panel) {
  const int left = panelLeft(panel);
  const QString p = Zafo::PanelName(panel);
  using PaintMember = void (conEinstellungen2::*)(Zafo::Canvas*, QPainter&, const QList<QRect>&);
  using OpenMember = void (conEinstellungen2::*)(Zafo::Label*);
  // The three arrays are indexed by int(panel), so the enum values have to be 0, 1 and 2 in the
  // order Netto, Steuer, Brutto. A further panel needs an entry in each array and a larger size.
  static const PaintMember kBody[3] = {&conEinstellungen2::canNetto_Paint,
                                       &conEinstellungen2::canSteuer_Paint,
                                       &conEinstellungen2::canBrutto_Paint};
  static const PaintMember kHeader[3] = {&conEinstellungen2::canNettoTitel_Paint,
                                         &conEinstellungen2::canSteuerTitel_Paint,
                                         &conEinstellungen2::canBruttoTitel_Paint};
  static const OpenMember kTitle[3] = {&conEinstellungen2::lblNettoTitel_Opening,
                                       &conEinstellungen2::lblSteuerTitel_Opening,
                                       &conEinstellungen2::lblBruttoTitel_Opening};

  // Goes from panel and part to the table row and from there to the control name, so that the
  // preview's controls carry the names belonging to their colours.
  auto controlName = [panel](PanelPart part) {
    return Zafo::PanelControlName(Zafo::PanelColorOf(panel, part));
  };
  auto* body = controls_.Add<Zafo::Canvas>(controlName(PanelPart::Haupt), this,
                                           {left, 202, 129, 123}, this, Zafo::AnchorLT);
  // Starts at the same page position as the body and covers its upper 33 of 123, leaving 90 of the
  // body's own painting visible.
  auto* header = controls_.Add<Zafo::Canvas>(controlName(PanelPart::Kopf), body,
                                             {left, 202, 129, 33}, this, Zafo::AnchorLTR);
  // Fills the header completely and is anchored on all sides, so it keeps covering the header when
  // that is resized.
  auto* title = controls_.Add<Zafo::Label>(controlName(PanelPart::Text), header,
                                           {left, 202, 129, 33}, this, Zafo::AnchorAll);
  // Black is a start value; the Opening handler assigned below gives the title its colour.
  title->SetTextColor(0x000000);
  title->setFont(Zafo::SystemFont(16, true));
  title->setAlignment(Qt::AlignCenter);
  // The panel name is both the visible title and a part of the button names, so changing what
  // PanelName returns also affects the lookup of the buttons.
  title->setText(p);
  // Keeps the label from filling its own background, which would hide the header canvas painted
  // beneath it.
  title->setAttribute(Qt::WA_TranslucentBackground);

  // The panel's pickers, in the order of its rows.
  for (int row = 0; row < kColorRows; ++row) {
    // For Steuer the rows 3 to 5 remain, which gives ColorPicker4 to ColorPicker6.
    if (PanelColorTable[row].panel != panel) continue;
    auto* picker = controls_.Create<ColorSelectionDialog>(pickerName(row), this);
    // The user can choose an alpha value too, which is why UserChosenPanelColor keeps the top 8
    // bits.
    picker->SetAllowAlpha(true);
    picker->SetOwner(this);
  }

  // Copied into locals so that the lambdas below can capture them by value; they run long after
  // this call has returned, when the parameter no longer exists.
  const PaintMember bodyPaint = kBody[int(panel)];
  const PaintMember headerPaint = kHeader[int(panel)];
  const OpenMember titleOpening = kTitle[int(panel)];
  // Paint is a plain callback member, not a signal: it holds one handler, and a later assignment
  // would replace this one.
  body->Paint = [this, bodyPaint](Zafo::Canvas* c, QPainter& g, const QList<QRect>& a) {
    (this->*bodyPaint)(c, g, a);
  };
  header->Paint = [this, headerPaint](Zafo::Canvas* c, QPainter& g, const QList<QRect>& a) {
    (this->*headerPaint)(c, g, a);
  };
  title->Opening = [this, titleOpening](Zafo::Label* l) { (this->*titleOpening)(l); };
  // Needs the pickers from the loop above, since it finds them by name. Each picker is tied to the
  // handler of its own row.
  for (int row = 0; row < kColorRows; ++row)
    if (PanelColorTable[row].panel == panel)
      connect(controls_.Get<ColorSelectionDialog>(pickerName(row)),
              &ColorSelectionDialog::ColorSelected, this, kSelected[row]);
}

// ---- Control accessors

Zafo::Rectangle* conEinstellungen2::Rectangle1() const {
  return controls_.Get<Zafo::Rectangle>("Rectangle1");
}
Zafo::Label* conEinstellungen2::Label1() const { return controls_.Get<Zafo::Label>("Label1"); }
Zafo::Label* conEinstellungen2::Label2() const { return controls_.Get<Zafo::Label>("Label2"); }
Zafo::Rectangle* conEinstellungen2::Rectangle2() const {
  return controls_.Get<Zafo::Rectangle>("Rectangle2");
}
Zafo::Label* conEinstellungen2::Label3() const { return controls_.Get<Zafo::Label>("Label3"); }
// The names of the canvases and title labels are not spelled out where they are created;
// AddPanelPreview gets them from PanelControlName, and these literals have to match its results.
Zafo::Canvas* conEinstellungen2::canNetto() const {
  return controls_.Get<Zafo::Canvas>("canNetto");
}
Zafo::Canvas* conEinstellungen2::canNettoTitel() const {
  return controls_.Get<Zafo::Canvas>("canNettoTitel");
}
Zafo::Label* conEinstellungen2::lblNettoTitel() const {
  return controls_.Get<Zafo::Label>("lblNettoTitel");
}
// The picker names are composed by pickerName from the row, so ColorPicker1() belongs to row 0 and
// ColorPicker9() to row 8.
ColorSelectionDialog* conEinstellungen2::ColorPicker1() const {
  return controls_.Get<ColorSelectionDialog>("ColorPicker1");
}
ColorSelectionDialog* conEinstellungen2::ColorPicker2() const {
  return controls_.Get<ColorSelectionDialog>("ColorPicker2");
}
ColorSelectionDialog* conEinstellungen2::ColorPicker3() const {
  return controls_.Get<ColorSelectionDialog>("ColorPicker3");
}
Zafo::Canvas* conEinstellungen2::canSteuer() const {
  return controls_.Get<Zafo::Canvas>("canSteuer");
}
Zafo::Canvas* conEinstellungen2::canSteuerTitel() const {
  return controls_.Get<Zafo::Canvas>("canSteuerTitel");
}
Zafo::Label* conEinstellungen2::lblSteuerTitel() const {
  return controls_.Get<Zafo::Label>("lblSteuerTitel");
}
ColorSelectionDialog* conEinstellungen2::ColorPicker4() const {
  return controls_.Get<ColorSelectionDialog>("ColorPicker4");
}
ColorSelectionDialog* conEinstellungen2::ColorPicker5() const {
  return controls_.Get<ColorSelectionDialog>("ColorPicker5");
}
ColorSelectionDialog* conEinstellungen2::ColorPicker6() const {
  return controls_.Get<ColorSelectionDialog>("ColorPicker6");
}
Zafo::Canvas* conEinstellungen2::canBrutto() const {
  return controls_.Get<Zafo::Canvas>("canBrutto");
}
Zafo::Canvas* conEinstellungen2::canBruttoTitel() const {
  return controls_.Get<Zafo::Canvas>("canBruttoTitel");
}
Zafo::Label* conEinstellungen2::lblBruttoTitel() const {
  return controls_.Get<Zafo::Label>("lblBruttoTitel");
}
ColorSelectionDialog* conEinstellungen2::ColorPicker7() const {
  return controls_.Get<ColorSelectionDialog>("ColorPicker7");
}
ColorSelectionDialog* conEinstellungen2::ColorPicker8() const {
  return controls_.Get<ColorSelectionDialog>("ColorPicker8");
}
ColorSelectionDialog* conEinstellungen2::ColorPicker9() const {
  return controls_.Get<ColorSelectionDialog>("ColorPicker9");
}
Zafo::Rectangle* conEinstellungen2::Rectangle3() const {
  return controls_.Get<Zafo::Rectangle>("Rectangle3");
}
Zafo::Label* conEinstellungen2::Label4() const { return controls_.Get<Zafo::Label>("Label4"); }
DesktopCustomRadioButton* conEinstellungen2::chkNetto() const {
  return controls_.Get<DesktopCustomRadioButton>("chkNetto");
}
DesktopCustomRadioButton* conEinstellungen2::chkBrutto() const {
  return controls_.Get<DesktopCustomRadioButton>("chkBrutto");
}
// The nine button names are composed by buttonName from the panel and part of the table row; the
// literals here have to match that pattern.
DesktopPictureButton* conEinstellungen2::btnNettoKopf() const {
  return controls_.Get<DesktopPictureButton>("btnNettoKopf");
}
DesktopPictureButton* conEinstellungen2::btnNettoText() const {
  return controls_.Get<DesktopPictureButton>("btnNettoText");
}
DesktopPictureButton* conEinstellungen2::btnNettoHaupt() const {
  return controls_.Get<DesktopPictureButton>("btnNettoHaupt");
}
DesktopPictureButton* conEinstellungen2::btnSteuerKopf() const {
  return controls_.Get<DesktopPictureButton>("btnSteuerKopf");
}
DesktopPictureButton* conEinstellungen2::btnSteuerText() const {
  return controls_.Get<DesktopPictureButton>("btnSteuerText");
}
DesktopPictureButton* conEinstellungen2::btnSteuerHaupt() const {
  return controls_.Get<DesktopPictureButton>("btnSteuerHaupt");
}
DesktopPictureButton* conEinstellungen2::btnBruttoKopf() const {
  return controls_.Get<DesktopPictureButton>("btnBruttoKopf");
}
DesktopPictureButton* conEinstellungen2::btnBruttoText() const {
  return controls_.Get<DesktopPictureButton>("btnBruttoText");
}
DesktopPictureButton* conEinstellungen2::btnBruttoHaupt() const {
  return controls_.Get<DesktopPictureButton>("btnBruttoHaupt");
}
DesktopCustomButton* conEinstellungen2::btnResetFarben() const {
  return controls_.Get<DesktopCustomButton>("btnResetFarben");
}
DesktopCustomCheckBox* conEinstellungen2::chkSoundNEU() const {
  return controls_.Get<DesktopCustomCheckBox>("chkSoundNEU");
}
DesktopCustomCheckBox* conEinstellungen2::chkSoundTippen() const {
  return controls_.Get<DesktopCustomCheckBox>("chkSoundTippen");
}

// ---- Previews

void conEinstellungen2::canNetto_Paint(Zafo::Canvas* c, QPainter& g, const QList<QRect>& a) {
  // The preview handlers pass their arguments on unchanged to the shared panel handlers, so a
  // change to the drawing there shows on this page as well.
  Zafo::PanelHandlers::canNetto_Paint(c, g, a);
}
void conEinstellungen2::canNettoTitel_Paint(Zafo::Canvas* c, QPainter& g, const QList<QRect>& a) {
  Zafo::PanelHandlers::canNettoTitel_Paint(c, g, a);
}
// Serves the title's Opening callback. Later colour changes reach the preview through
// ShowPanelColor in StoreColor.
void conEinstellungen2::lblNettoTitel_Opening(Zafo::Label* l) {
  Zafo::PanelHandlers::lblNettoTitel_Opening(l);
}
void conEinstellungen2::canSteuer_Paint(Zafo::Canvas* c, QPainter& g, const QList<QRect>& a) {
  Zafo::PanelHandlers::canSteuer_Paint(c, g, a);
}
void conEinstellungen2::canSteuerTitel_Paint(Zafo::Canvas* c, QPainter& g, const QList<QRect>& a) {
  Zafo::PanelHandlers::canSteuerTitel_Paint(c, g, a);
}
void conEinstellungen2::lblSteuerTitel_Opening(Zafo::Label* l) {
  Zafo::PanelHandlers::lblSteuerTitel_Opening(l);
}
void conEinstellungen2::canBrutto_Paint(Zafo::Canvas* c, QPainter& g, const QList<QRect>& a) {
  Zafo::PanelHandlers::canBrutto_Paint(c, g, a);
}
void conEinstellungen2::canBruttoTitel_Paint(Zafo::Canvas* c, QPainter& g, const QList<QRect>& a) {
  Zafo::PanelHandlers::canBruttoTitel_Paint(c, g, a);
}
void conEinstellungen2::lblBruttoTitel_Opening(Zafo::Label* l) {
  Zafo::PanelHandlers::lblBruttoTitel_Opening(l);
}

// ---- Colours

void conEinstellungen2::PressColorButton(int row) {
  // The picker starts at the colour shown: the App colour, or the default when not set.
  const Zafo::Color start = Zafo::EffectivePanelColor(PanelColorTable[row]);
  // Modal: a confirmed colour arrives through SelectColor before Show returns.
  controls_.Get<ColorSelectionDialog>(pickerName(row))->Show(start, ColorPrompt);
}

// Only colours from a picker take this way. If the user confirms 0xFF000000 for row 0, StoreColor
// receives 0xFF010101, so the choice still counts as set.
void conEinstellungen2::SelectColor(int row, Zafo::Color color) {
  StoreColor(row, Zafo::UserChosenPanelColor(color));
}

// Shared end of the picker and reset paths. It takes the colour as it is; replacing pure black is
// left to SelectColor.
void conEinstellungen2::StoreColor(int row, Zafo::Color stored) {
  const PanelColor& r = PanelColorTable[row];
  // The row holds a pointer to an App member, so one statement serves all the colours. The write
  // has to come first: ShowPanelColor is given the row but not the colour, so App must already
  // hold the new value.
  Zafo::CheckedApp().*r.member = stored;
  Zafo::ShowPanelColor(controls_, r);
}

// The numbers in these handlers are rows of PanelColorTable, three per panel in the order Kopf,
// Text, Haupt. A wrong number would open the picker of another colour and leave the pressed
// button's own colour unchanged.
void conEinstellungen2::btnNettoKopf_Pressed(DesktopPictureButton*) { PressColorButton(0); }
void conEinstellungen2::btnNettoText_Pressed(DesktopPictureButton*) { PressColorButton(1); }
void conEinstellungen2::btnNettoHaupt_Pressed(DesktopPictureButton*) { PressColorButton(2); }
void conEinstellungen2::btnSteuerKopf_Pressed(DesktopPictureButton*) { PressColorButton(3); }
void conEinstellungen2::btnSteuerText_Pressed(DesktopPictureButton*) { PressColorButton(4); }
void conEinstellungen2::btnSteuerHaupt_Pressed(DesktopPictureButton*) { PressColorButton(5); }
void conEinstellungen2::btnBruttoKopf_Pressed(DesktopPictureButton*) { PressColorButton(6); }
void conEinstellungen2::btnBruttoText_Pressed(DesktopPictureButton*) { PressColorButton(7); }
void conEinstellungen2::btnBruttoHaupt_Pressed(DesktopPictureButton*) { PressColorButton(8); }

// The row is the picker's number minus 1, matching pickerName. The picker argument is not used,
// because the handler itself already identifies the row.
void conEinstellungen2::ColorPicker1_ColorSelected(ColorSelectionDialog*, Zafo::Color c) {
  SelectColor(0, c);
}
void conEinstellungen2::ColorPicker2_ColorSelected(ColorSelectionDialog*, Zafo::Color c) {
  SelectColor(1, c);
}
void conEinstellungen2::ColorPicker3_ColorSelected(ColorSelectionDialog*, Zafo::Color c) {
  SelectColor(2, c);
}
void conEinstellungen2::ColorPicker4_ColorSelected(ColorSelectionDialog*, Zafo::Color c) {
  SelectColor(3, c);
}
void conEinstellungen2::ColorPicker5_ColorSelected(ColorSelectionDialog*, Zafo::Color c) {
  SelectColor(4, c);
}
void conEinstellungen2::ColorPicker6_ColorSelected(ColorSelectionDialog*, Zafo::Color c) {
  SelectColor(5, c);
}
void conEinstellungen2::ColorPicker7_ColorSelected(ColorSelectionDialog*, Zafo::Color c) {
  SelectColor(6, c);
}
void conEinstellungen2::ColorPicker8_ColorSelected(ColorSelectionDialog*, Zafo::Color c) {
  SelectColor(7, c);
}
void conEinstellungen2::ColorPicker9_ColorSelected(ColorSelectionDialog*, Zafo::Color c) {
  SelectColor(8, c);
}

// Calls StoreColor directly, without the replacement of pure black. A black default needs none:
// read back as "not set", it leads to the same default again. No confirmation is asked, and the
// previous colours are overwritten in App at once.
void conEinstellungen2::btnResetFarben_Pressed(DesktopCustomButton*) {
  // Every colour back to its part's default; the defaults themselves are stored.
  for (int row = 0; row < kColorRows; ++row) StoreColor(row, PanelColorTable[row].defaultColor);
}

// ---- Switches

// Each switch goes into its App property the moment it changes (Zafo::PageSwitches); a new
// switch of this page binds its change to StoreSwitch as it is created.
void conEinstellungen2::chkNetto_ValueChanged(DesktopCustomRadioButton* sender, bool) {
  // The sender tells StoreSwitch which switch changed. The bool is ignored, so a change made by
  // code is stored just like a click.
  StoreSwitch(sender);
}
void conEinstellungen2::chkBrutto_ValueChanged(DesktopCustomRadioButton* sender, bool) {
  StoreSwitch(sender);
}
// Unlike the boxes of conEinstellungen1, which are stored on closing, this one is in App before
// the page closes.
void conEinstellungen2::chkSoundNEU_ValueChanged(DesktopCustomCheckBox* sender, bool) {
  StoreSwitch(sender);
}
void conEinstellungen2::chkSoundTippen_ValueChanged(DesktopCustomCheckBox* sender, bool) {
  StoreSwitch(sender);
}

// Loads the switches only. The colours need no step here, since the constructor has opened the
// title labels and the canvases draw through their Paint callbacks.
void conEinstellungen2::Event_Opening() { LoadSwitches(); }

// App already holds every switch and colour: the controls are not read again.
void conEinstellungen2::Event_Closing() { SaveSettingsThroughMainWindow(); }
