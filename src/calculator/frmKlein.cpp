#include "calculator/frmKlein.h"

#include <QCloseEvent>
#include <QEvent>
#include <QScopeGuard>

#include "app/App.h"
#include "app/Pictures.h"
#include "calculator/NewCalculation.h"
#include "calculator/RateBox.h"
#include "calculator/Window1.h"
#include "core/Exceptions.h"
#include "core/RateList.h"
#include "platform/pack/GraffitiTooltip.h"
#include "platform/services/Anchors.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Shutdown.h"
#include "platform/services/WindowPlacement.h"
#include "platform/services/WindowRegistry.h"
#include "settings/frmEinstellungen.h"

namespace {

constexpr int DesignWidth = 240;
// Serves as both minimum and maximum height in Layout, which is what fixes the height; the control
// positions in _CreateControls0 are laid out for this size.
constexpr int DesignHeight = 117;
constexpr int MaximumWidth = 32000;

::frmKlein& compactWindow() {
  ::frmKlein* w = Zafo::frmKlein();
  // Turning nullptr into an exception sends SwitchToCompactWindow into its catch block, which
  // shows the hidden main window again.
  if (!w) throw Zafo::NilObjectException(QStringLiteral("Kein kleines Fenster"));
  return *w;
}

// The program never stays without a visible window: when the way to or from the compact
// window breaks off, the hidden main window comes back. Only a main window that exists is
// shown; none is constructed for it.
void showMainWindowIfNoneVisible(const QWidget* compact) {
  // With nullptr the compact window counts as not visible, and the main window is shown if it is
  // registered.
  if (compact && compact->isVisible()) return;
  if (QWidget* main = Zafo::WindowRegistry::Find(QString::fromLatin1(Zafo::MainWindowName)))
    main->show();
}

}  // namespace

frmKlein::frmKlein() = default;

// The fields' handlers capture this, and Qt deletes the child fields in the QWidget base
// destructor, after the members of frmKlein are gone. A field losing the focus at that point would
// call into a destroyed window, so the handlers are cleared first.
frmKlein::~frmKlein() { Zafo::ClearFocusLostHandlers(this); }

// The order matters: the window flags are set before showing because setWindowFlags hides a
// visible window, the opening looks up controls that must exist, and centring needs the size set
// in Layout.
void frmKlein::Construct() {
  Layout();
  CreateControls();
  Event_Opening();
  // Placement: centred on the main screen, like the main window.
  Zafo::CentreOnPrimaryScreen(this, frameGeometry().size());
  show();
}

void frmKlein::Layout() {
  // The design colour is white, but the window paints the platform's default background.
  BackgroundColor = 0xFFFFFF;
  HasBackgroundColor = false;

  setWindowTitle(QStringLiteral("Zafo. 2024"));
  // A top-level window with close and minimise buttons; no maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // Only the width can change.
  setMinimumSize(DesignWidth, DesignHeight);
  setMaximumSize(MaximumWidth, DesignHeight);
  resize(DesignWidth, DesignHeight);
  // The window ends with its closing; the next switch builds a new one.
  setAttribute(Qt::WA_DeleteOnClose, true);
}

void frmKlein::CreateControls() { _CreateControls0(); }

void frmKlein::_CreateControls0() {
  using Zafo::Canvas;
  using Zafo::ComboBox;
  using Zafo::Label;
  using Zafo::SystemFont;
  using Zafo::TextField;
  const QFont font = SystemFont(0);
  const Qt::Edges topRight = Qt::TopEdge | Qt::RightEdge;
  auto amountField = [&](TextField* field, const QString& hint) {
    field->SetColors(0xFFFFFF, 0x000000);
    field->setPlaceholderText(hint);
    field->setFont(font);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setFrame(true);
    field->setReadOnly(false);
  };
  auto copyIcon = [&](const QString& name, int top) {
    auto* canvas = controls_.Add<Canvas>(name, this, {204, top, 16, 16}, this, topRight);
    canvas->SetBackdrop(Zafo::clipboard2x());
    return canvas;
  };

  // 1 txtNetto
  auto* net = controls_.Add<TextField>("txtNetto", this, {92, 9, 100, 22}, this, Zafo::AnchorLTR);
  amountField(net, QStringLiteral("Netto"));
  net->KeyUp = [this](TextField* f, const QString& k) { txtNetto_KeyUp(f, k); };
  net->FocusLost = [this](TextField* f) { txtNetto_FocusLost(f); };
  net->TextEdited = [this](TextField* f) { txtNetto_TextEdited(f); };
  net->KeyDown = [this](TextField* f, const QString& k) { return txtNetto_KeyDown(f, k); };

  // 2 lblZafoAnteil
  auto* vat = controls_.Add<Label>("lblZafoAnteil", this, {92, 43, 100, 20}, this, Zafo::AnchorLTR);
  vat->SetTextColor(Zafo::RGB(255, 38, 0));
  vat->setText(QStringLiteral("ZafoAnteil"));
  vat->setFont(font);
  vat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  vat->MouseMove = [this](Label* l, int x, int y) { lblZafoAnteil_MouseMove(l, x, y); };
  vat->MouseExit = [this](Label* l) { lblZafoAnteil_MouseExit(l); };
  vat->MouseEnter = [this](Label* l) { lblZafoAnteil_MouseEnter(l); };
  vat->MouseDown = [this](Label* l, int x, int y) { return lblZafoAnteil_MouseDown(l, x, y); };

  // 3 txtBrutto
  auto* gross =
      controls_.Add<TextField>("txtBrutto", this, {92, 75, 100, 22}, this, Zafo::AnchorLTR);
  amountField(gross, QStringLiteral("Brutto"));
  gross->KeyUp = [this](TextField* f, const QString& k) { txtBrutto_KeyUp(f, k); };
  gross->FocusLost = [this](TextField* f) { txtBrutto_FocusLost(f); };
  gross->TextEdited = [this](TextField* f) { txtBrutto_TextEdited(f); };
  gross->KeyDown = [this](TextField* f, const QString& k) { return txtBrutto_KeyDown(f, k); };

  // 4 cmbSteuer
  auto* rate = controls_.Add<ComboBox>("cmbSteuer", this, {20, 43, 59, 20}, this, Zafo::AnchorLT);
  rate->setFont(font);
  rate->addItems(Zafo::DefaultRateRows());
  rate->setCurrentIndex(0);
  connect(rate, &QComboBox::currentIndexChanged, this,
          [this, rate](int index) { cmbSteuer_SelectionChanged(rate, rate->itemText(index)); });

  // 5 canNetto
  auto* copyNet = copyIcon("canNetto", 11);
  copyNet->MouseDown = [this](Canvas* c, int x, int y) { return canNetto_MouseDown(c, x, y); };
  copyNet->MouseMove = [this](Canvas* c, int x, int y) { canNetto_MouseMove(c, x, y); };
  copyNet->MouseExit = [this](Canvas* c) { canNetto_MouseExit(c); };
  copyNet->MouseEnter = [this](Canvas* c) { canNetto_MouseEnter(c); };

  // 6 canBrutto
  auto* copyGross = copyIcon("canBrutto", 75);
  copyGross->MouseDown = [this](Canvas* c, int x, int y) { return canBrutto_MouseDown(c, x, y); };
  copyGross->MouseMove = [this](Canvas* c, int x, int y) { canBrutto_MouseMove(c, x, y); };
  copyGross->MouseExit = [this](Canvas* c) { canBrutto_MouseExit(c); };
  copyGross->MouseEnter = [this](Canvas* c) { canBrutto_MouseEnter(c); };

  // 7 canSteuer
  auto* copyVat = copyIcon("canSteuer", 43);
  copyVat->MouseDown = [this](Canvas* c, int x, int y) { return canSteuer_MouseDown(c, x, y); };
  copyVat->MouseMove = [this](Canvas* c, int x, int y) { canSteuer_MouseMove(c, x, y); };
  copyVat->MouseExit = [this](Canvas* c) { canSteuer_MouseExit(c); };
  copyVat->MouseEnter = [this](Canvas* c) { canSteuer_MouseEnter(c); };

  // 8 Label1
  auto* link = controls_.Add<Label>("Label1", this, {54, 20, 26, 20}, this, Zafo::AnchorLT);
  link->SetTextColor(0x000000);
  link->setText(QStringLiteral("+%"));
  link->setFont(font);
  link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  link->MouseEnter = [this](Label* l) { Label1_MouseEnter(l); };
  link->MouseExit = [this](Label* l) { Label1_MouseExit(l); };
  link->MouseDown = [this](Label* l, int x, int y) { return Label1_MouseDown(l, x, y); };

  // 9 canNeu
  auto* fresh =
      controls_.Add<Canvas>("canNeu", this, {20, 81, 16, 16}, this, Qt::LeftEdge | Qt::BottomEdge);
  fresh->SetBackdrop(Zafo::file2x());
  fresh->MouseDown = [this](Canvas* c, int x, int y) { return canNeu_MouseDown(c, x, y); };
  fresh->MouseMove = [this](Canvas* c, int x, int y) { canNeu_MouseMove(c, x, y); };
  fresh->MouseExit = [this](Canvas* c) { canNeu_MouseExit(c); };
  fresh->MouseEnter = [this](Canvas* c) { canNeu_MouseEnter(c); };

  // 10 tooltipController
  auto* tips = controls_.Create<GraffitiTooltip>("tooltipController", this);
  // This window's tooltips stand beside their controls and stay there while shown.
  tips->SetPlacement(GraffitiTooltip::AtControl);
  connect(
      tips, &GraffitiTooltip::ItemHidden, this,
      [this](GraffitiTooltip* t, GraffitiTooltipItem* i) { tooltipController_ItemHidden(t, i); });

  // Tab order: the two amount fields, then the rate box, then round again. Labels and
  // canvases never take the focus.
  setTabOrder(net, gross);
  setTabOrder(gross, rate);
  setTabOrder(rate, net);

  // A new rate recomputes the amounts shown.
  BindRateBox(this);
}

// ---- Controls

Zafo::TextField* frmKlein::txtNetto() const { return controls_.Get<Zafo::TextField>("txtNetto"); }
// Each name must match the one given in _CreateControls0 exactly. The lookup is by string, so a
// misspelling compiles and shows up at run time.
Zafo::Label* frmKlein::lblZafoAnteil() const { return controls_.Get<Zafo::Label>("lblZafoAnteil"); }
Zafo::TextField* frmKlein::txtBrutto() const { return controls_.Get<Zafo::TextField>("txtBrutto"); }
Zafo::ComboBox* frmKlein::cmbSteuer() const { return controls_.Get<Zafo::ComboBox>("cmbSteuer"); }
Zafo::Canvas* frmKlein::canNetto() const { return controls_.Get<Zafo::Canvas>("canNetto"); }
Zafo::Canvas* frmKlein::canBrutto() const { return controls_.Get<Zafo::Canvas>("canBrutto"); }
Zafo::Canvas* frmKlein::canSteuer() const { return controls_.Get<Zafo::Canvas>("canSteuer"); }
Zafo::Label* frmKlein::Label1() const { return controls_.Get<Zafo::Label>("Label1"); }
Zafo::Canvas* frmKlein::canNeu() const { return controls_.Get<Zafo::Canvas>("canNeu"); }
GraffitiTooltip* frmKlein::tooltipController() const {
  return controls_.Get<GraffitiTooltip>("tooltipController");
}

// ---- Calculation: the main window's amount-field handlers work on these controls

Zafo::CalculatorControls frmKlein::Calculator() const {
  // The order is net, tax label, gross, rate box. Net and gross have the same type, so exchanging
  // them would compile and swap the two amounts for everything that works on this structure.
  return {txtNetto(), lblZafoAnteil(), txtBrutto(), cmbSteuer()};
}

// ---- Rate list

void frmKlein::cmbSteuer_SelectionChanged(Zafo::ComboBox* box, const QString&) {
  // Only the row number is recorded; no amount is calculated here. Without a selection Qt reports
  // -1, and that is stored too.
  AuswahlSteuer = box->currentIndex();
}

void frmKlein::RebuildRateList() {
  // The rates are read from App each time, so a change made in the settings window arrives with
  // the next activation. Both callers choose the row after this call.
  Zafo::FillRateBox(cmbSteuer(), Zafo::CheckedApp().settZafoSatz);
}

// ---- Tooltips

void frmKlein::TooltipEnter(QWidget* control, const QString& text, int maximumWidth) {
  control->setCursor(Qt::PointingHandCursor);
  GraffitiTooltip* tips = tooltipController();
  // Each control has at most one item, made the first time the mouse enters. Later entries renew
  // the text, while maximumWidth has an effect only when the item is made.
  GraffitiTooltipItem* item = tips->Item(control);
  if (item) {
    item->SetText(text);
  } else {
    item = new GraffitiTooltipItem(control, text, maximumWidth);
    tips->Add(item);
  }
  item->Show();
}

void frmKlein::TooltipMove(QWidget* control) {
  // Without an item, as before the first entry, a move does nothing; moves do not create tooltips.
  if (GraffitiTooltipItem* item = tooltipController()->Item(control)) item->Show();
}

void frmKlein::TooltipExit(QWidget* control) {
  if (GraffitiTooltipItem* item = tooltipController()->Item(control)) item->Hide();
}

void frmKlein::lblZafoAnteil_MouseEnter(Zafo::Label* label) {
  TooltipEnter(label, QStringLiteral("Zafo-Anteil ausgehend vom Bruttobetrag."), 600);
}
void frmKlein::canNetto_MouseEnter(Zafo::Canvas* canvas) {
  TooltipEnter(canvas, QStringLiteral("Nettobetrag kopieren"), 600);
}
void frmKlein::canSteuer_MouseEnter(Zafo::Canvas* canvas) {
  TooltipEnter(canvas, QStringLiteral("Zafo.-Anteil kopieren"), 600);
}
void frmKlein::canBrutto_MouseEnter(Zafo::Canvas* canvas) {
  TooltipEnter(canvas, QStringLiteral("Bruttobetrag kopieren"), 200);
}
void frmKlein::canNeu_MouseEnter(Zafo::Canvas* canvas) {
  TooltipEnter(canvas, QStringLiteral("Neue Berechnung"), 600);
}

void frmKlein::lblZafoAnteil_MouseMove(Zafo::Label* label, int, int) { TooltipMove(label); }
void frmKlein::canNetto_MouseMove(Zafo::Canvas* canvas, int, int) { TooltipMove(canvas); }
void frmKlein::canBrutto_MouseMove(Zafo::Canvas* canvas, int, int) { TooltipMove(canvas); }
void frmKlein::canSteuer_MouseMove(Zafo::Canvas* canvas, int, int) { TooltipMove(canvas); }
void frmKlein::canNeu_MouseMove(Zafo::Canvas* canvas, int, int) { TooltipMove(canvas); }

void frmKlein::lblZafoAnteil_MouseExit(Zafo::Label* label) { TooltipExit(label); }
void frmKlein::canNetto_MouseExit(Zafo::Canvas* canvas) { TooltipExit(canvas); }
void frmKlein::canBrutto_MouseExit(Zafo::Canvas* canvas) { TooltipExit(canvas); }
void frmKlein::canSteuer_MouseExit(Zafo::Canvas* canvas) { TooltipExit(canvas); }
void frmKlein::canNeu_MouseExit(Zafo::Canvas* canvas) { TooltipExit(canvas); }

void frmKlein::tooltipController_ItemHidden(GraffitiTooltip*, GraffitiTooltipItem*) {}

// ---- Presses: hide the tooltip, then act

bool frmKlein::lblZafoAnteil_MouseDown(Zafo::Label* label, int, int) {
  // In this window pressing the tax amount just hides its tooltip. Copying the amount is done by
  // the canSteuer icon, whereas the main window copies on a press of the label itself.
  TooltipExit(label);
  return false;
}

bool frmKlein::canNetto_MouseDown(Zafo::Canvas* canvas, int, int) {
  TooltipExit(canvas);
  // Copies the text as displayed. Unlike copyWithNote in the main window, the three copy icons
  // here neither read the clipboard back nor show a note.
  Zafo::SetClipboardText(txtNetto()->text());
  return false;
}

bool frmKlein::canSteuer_MouseDown(Zafo::Canvas* canvas, int, int) {
  TooltipExit(canvas);
  Zafo::SetClipboardText(lblZafoAnteil()->text());
  return false;
}

bool frmKlein::canBrutto_MouseDown(Zafo::Canvas* canvas, int, int) {
  TooltipExit(canvas);
  Zafo::SetClipboardText(txtBrutto()->text());
  return false;
}

bool frmKlein::canNeu_MouseDown(Zafo::Canvas* canvas, int, int) {
  TooltipExit(canvas);
  Zafo::NewCalculation(Calculator());
  SetTypedLast(Zafo::AmountSource::Net);  // nothing typed into either field yet
  return false;
}

// ---- Settings link

void frmKlein::Label1_MouseEnter(Zafo::Label* label) {
  // This label has no tooltip, so entering and leaving change just its look, and a press has no
  // tooltip to hide.
  label->setCursor(Qt::PointingHandCursor);
  label->SetTextColor(0x0000FF);
  label->SetUnderline(true);
}

void frmKlein::Label1_MouseExit(Zafo::Label* label) {
  label->SetTextColor(0x000000);
  label->SetUnderline(false);
}

bool frmKlein::Label1_MouseDown(Zafo::Label*, int, int) {
  // During shutdown no settings window is made.
  if (::frmEinstellungen* settings = Zafo::frmEinstellungen()) settings->ShowModal();
  return false;
}

// ---- Window events

void frmKlein::Event_Opening() {
  // The list must be filled before the row is chosen, because QComboBox ends up with no selection
  // when given a row it does not have.
  RebuildRateList();
  cmbSteuer()->setCurrentIndex(Zafo::CheckedWindow1().cmbSteuer()->currentIndex());
  // settNetto decides in which field typing starts: net when it is set, gross otherwise.
  if (Zafo::CheckedApp().settNetto)
    txtNetto()->setFocus(Qt::OtherFocusReason);
  else
    txtBrutto()->setFocus(Qt::OtherFocusReason);
}

void frmKlein::Event_Activated() {
  // The rate list follows the settings. An unchanged list keeps the box as it is, a typed
  // rate included; a changed one keeps the shown rate where it is still a row, and
  // otherwise selects the first row and recomputes the amounts for it.
  RebuildRates(Zafo::CheckedApp().settZafoSatz);
  AuswahlSteuer = cmbSteuer()->currentIndex();
}

void frmKlein::Event_Closing() {
  // The rate row first, then the three texts. The main window shows the rate the amounts
  // were computed with, also a typed one, and recomputes from the field typed into here.
  ::Window1& main = Zafo::CheckedWindow1();
  main.cmbSteuer()->setCurrentIndex(int(AuswahlSteuer));
  Zafo::ShowRate(main.cmbSteuer(), cmbSteuer()->currentText());
  Zafo::CopyAmountTexts(Calculator(), main.Calculator());
  main.SetTypedLast(TypedLast());
  main.show();
}

bool frmKlein::IsEventImplemented(const QString& eventName) const {
  return eventName == QLatin1String("Closing") || eventName == QLatin1String("Opening") ||
         eventName == QLatin1String("Activated");
}

bool frmKlein::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // The base class handles the event first, and its result is returned unchanged. With
  // WA_DeleteOnClose the deletion is deferred, so the window can still receive events after
  // closing; closed_ keeps those from rebuilding the list.
  if (event->type() == QEvent::WindowActivate && !closed_) Event_Activated();
  return handled;
}

void frmKlein::closeEvent(QCloseEvent* event) {
  event->accept();
  // A repeated close event is accepted but hands nothing back a second time. The flag is set
  // before Event_Closing, so close or activation events arriving during the hand-back are already
  // held off.
  if (closed_) return;
  closed_ = true;
  // The window leaves the registry when its closing has finished, also when the hand-back
  // fails; the main window is then shown all the same.
  const auto unregister = qScopeGuard(
      [this] { Zafo::WindowRegistry::Remove(QString::fromLatin1(RegisteredName), this); });
  try {
    Event_Closing();
  } catch (...) {
    // This window may still be visible while its close event runs, so nullptr is passed to have
    // the main window shown regardless.
    showMainWindowIfNoneVisible(nullptr);
    throw;
  }
}

namespace Zafo {

::frmKlein* frmKlein() { return AccessWindow<::frmKlein>(); }

void SwitchToCompactWindow() {
  ::Window1& main = Zafo::CheckedWindow1();
  // The three texts and the rate as the user saw them: hiding the window takes the focus
  // from its amount field, which reformats that field's text.
  const QString net = main.txtNetto()->text();
  const QString vat = main.lblZafoAnteil()->text();
  const QString gross = main.txtBrutto()->text();
  const QString rate = main.cmbSteuer()->currentText();
  const Zafo::AmountSource typedLast = main.TypedLast();
  main.hide();
  try {
    compactWindow();  // constructs the window when none is open, which runs its opening
    // The three texts first, then the rate row and the rate they were computed with.
    compactWindow().txtNetto()->setText(net);
    compactWindow().lblZafoAnteil()->setText(vat);
    compactWindow().txtBrutto()->setText(gross);
    compactWindow().cmbSteuer()->setCurrentIndex(
        Zafo::CheckedWindow1().cmbSteuer()->currentIndex());
    ShowRate(compactWindow().cmbSteuer(), rate);
    compactWindow().SetTypedLast(typedLast);
    compactWindow().show();
  } catch (...) {
    showMainWindowIfNoneVisible(OpenWindow<::frmKlein>());
    throw;
  }
}

}  // namespace Zafo
