/*
 * Builds the main calculator window, loads the settings into it and saves them when the program
 * quits. Construct runs the start in a fixed order: frame, controls, Opening handlers,
 * Event_Opening, then placement and display. The controls live in controls_ under their names; the
 * accessors look them up there, and the handlers set in _CreateControls0 lead back to members of
 * this class. Closing takes two passes through closeEvent: the first only requests a quit, the
 * second, during the shutdown, saves and lets the window go. Errors of the settings store are
 * filtered so that one action does not repeat the same message.
 */
#include "calculator/Window1.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QLayout>
#include <QLoggingCategory>
#include <QUrl>

#include "BuildConfig.h"
#include "app/App.h"
#include "app/LinkLabel.h"
#include "app/MainWindowTitle.h"
#include "app/Pictures.h"
#include "app/StoredSettings.h"
#include "calculator/PanelColors.h"
#include "calculator/RateBox.h"
#include "calculator/Toolbar1.h"
#include "core/Exceptions.h"
#include "core/GraffitiSettings.h"
#include "core/RateList.h"
#include "platform/pack/GraffitiNote.h"
#include "platform/pack/GraffitiRating.h"
#include "platform/pack/GraffitiTooltip.h"
#include "platform/pack/GraffitiWindowNotifier.h"
#include "platform/pack/PackStyle.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Shutdown.h"
#include "platform/services/WindowPlacement.h"
#include "platform/services/WindowRegistry.h"
#include "update/UpdateCheck.h"

Q_LOGGING_CATEGORY(lcSettings, "zafo.settings")

namespace {

// The three panels fill this width: 20 margin, 206 panel, 12 gap, 206, 12, 206 and 20 margin make
// 682. A change here needs matching rectangles in _CreateControls0.
constexpr int DesignWidth = 682;
constexpr int DesignHeight = 282;

}  // namespace

// Creates no controls. Until Construct has run, the accessors have nothing to find.
Window1::Window1() = default;

// The body of a destructor runs before the members and the child widgets are destroyed. The amount
// fields' FocusLost handlers capture this, so they have to be dealt with while the window is still
// whole.
Window1::~Window1() { Zafo::ClearFocusLostHandlers(this); }

// The order matters: Layout creates area_, which the controls need as their parent; the Opening
// handlers need every control to exist; Event_Opening fills the controls from the settings. The
// window is shown last, so the placeholder texts and default rates of the earlier steps are
// replaced before it appears.
void Window1::Construct() {
  Layout();
  CreateControls();
  OpenControls();
  Event_Opening();
  // Placement: centred on the main screen.
  adjustSize();
  // Uses the size that adjustSize has just set, so the two calls cannot be swapped.
  Zafo::CentreOnPrimaryScreen(this, frameGeometry().size());
  show();
}

void Window1::Layout() {
  // The design colour is white, but the window paints the platform's default background.
  BackgroundColor = 0xFFFFFF;
  // With this flag off, the colour above is stored but not painted.
  HasBackgroundColor = false;

  setWindowTitle(QStringLiteral("Zafo. 2024  -  FREEWARE"));
  // An ordinary window with close and minimise buttons; no maximise, not resizable.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  area_ = new QWidget(this);
  area_->setObjectName(QStringLiteral("Window1Area"));
  // Fixed because the rectangles of the controls are absolute. The toolbar and a menu bar lie
  // outside this area and add to the window's height.
  area_->setFixedSize(DesignWidth, DesignHeight);
  setCentralWidget(area_);
  // Ties the window to its size hint, so it follows the fixed area plus the bars and the user
  // cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window1::CreateControls() {
  // Without an App object or a menu bar the window is built with no menu bar of its own.
  // setMenuBar hands the ownership of the bar to this window.
  if (Zafo::App() && Zafo::App()->MenuBar) setMenuBar(Zafo::App()->MenuBar);
  _CreateControls0();
}

// Creates the controls, parents before children, because each parent's pointer is passed on to the
// controls that sit on it. The rectangles are written in the coordinates of area_, even for nested
// controls: txtNetto at 40, 145 on canNetto at 20, 20 sits 20 to the right of and 125 below the
// panel's corner. The names given here are the keys for the accessors and, for the panel parts,
// must equal what PanelControlName returns.
void Window1::_CreateControls0() {
  using Zafo::Canvas;
  using Zafo::ComboBox;
  using Zafo::Label;
  using Zafo::SystemFont;
  using Zafo::TextField;
  // Shared by txtNetto and txtBrutto, so the two amount fields cannot drift apart in looks.
  auto amountField = [&](TextField* field, const QString& hint) {
    field->SetColors(0xFFFFFF, 0x000000);
    field->setPlaceholderText(hint);
    field->setFont(SystemFont(20));
    field->setAlignment(Qt::AlignCenter);
    field->setFrame(true);
    field->setReadOnly(false);
  };
  // Adds the vertical centring itself, so callers pass the horizontal alignment alone.
  auto label = [&](Label* l, const QString& text, const QFont& font, Qt::Alignment align) {
    l->SetTextColor(0x000000);
    l->setText(text);
    l->setFont(font);
    l->setAlignment(align | Qt::AlignVCenter);
  };

  // 1 Toolbar11
  auto* toolbar = controls_.Create<::Toolbar1>("Toolbar11", this);
  toolbar->setEnabled(true);
  addToolBar(Qt::TopToolBarArea, toolbar);
  toolbar->Pressed = [this](Zafo::Toolbar* t, Zafo::ToolbarButton* i) { Toolbar11_Pressed(t, i); };
  toolbar->MenuItemSelected = [this](Zafo::Toolbar* t, Zafo::ToolbarButton* i, QAction* a) {
    Toolbar11_MenuItemSelected(t, i, a);
  };
  // Only stored here. OpenControls raises it after all the controls have been created, so a
  // handler may reach any of them.
  toolbar->Opening = [this](Zafo::Toolbar* t) { Toolbar11_Opening(t); };

  // 2 canNetto
  auto* netBody = controls_.Add<Canvas>("canNetto", area_, {20, 20, 206, 198}, area_);
  netBody->Paint = [this](Canvas* c, QPainter& g, const QList<QRect>& a) {
    canNetto_Paint(c, g, a);
  };

  // 3 txtNetto
  auto* net = controls_.Add<TextField>("txtNetto", netBody, {40, 145, 166, 35}, area_);
  amountField(net, QStringLiteral("Nettobetrag"));
  net->KeyUp = [this](TextField* f, const QString& k) { txtNetto_KeyUp(f, k); };
  net->FocusLost = [this](TextField* f) { txtNetto_FocusLost(f); };
  // KeyDown returns a value to the field, unlike KeyUp, so the lambda must pass the handler's
  // result on.
  net->KeyDown = [this](TextField* f, const QString& k) { return txtNetto_KeyDown(f, k); };

  // 4 canNettoTitel
  auto* netHeader = controls_.Add<Canvas>("canNettoTitel", netBody, {20, 20, 206, 33}, area_);
  netHeader->Paint = [this](Canvas* c, QPainter& g, const QList<QRect>& a) {
    canNettoTitel_Paint(c, g, a);
  };

  // 5 lblNettoTitel
  auto* netTitle = controls_.Add<Label>("lblNettoTitel", netHeader, {20, 20, 206, 33}, area_);
  label(netTitle, QStringLiteral("Netto"), SystemFont(16, true), Qt::AlignHCenter);
  netTitle->Opening = [this](Label* l) { lblNettoTitel_Opening(l); };

  // 6 Label1
  auto* netHint = controls_.Add<Label>("Label1", netBody, {40, 77, 166, 60}, area_);
  label(netHint, QStringLiteral("Geben Sie den Nettobetrag ein, um den Bruttobetrag zu ermitteln."),
        SystemFont(0), Qt::AlignLeft);
  netHint->SetMultiline(true);

  // 7 canSteuer
  auto* taxBody = controls_.Add<Canvas>("canSteuer", area_, {238, 20, 206, 198}, area_);
  taxBody->Paint = [this](Canvas* c, QPainter& g, const QList<QRect>& a) {
    canSteuer_Paint(c, g, a);
  };

  // 8 cmbSteuer
  auto* rate = controls_.Add<ComboBox>("cmbSteuer", taxBody, {340, 88, 58, 20}, area_);
  rate->setFont(SystemFont(15));
  rate->addItems(Zafo::DefaultRateRows());
  rate->setCurrentIndex(0);

  // 9 lblZafoAnteil
  auto* vat = controls_.Add<Label>("lblZafoAnteil", taxBody, {258, 157, 166, 20}, area_);
  vat->SetTextColor(0xFF2600);
  // Overwritten with "0,00" by Event_Opening before the window is shown.
  vat->setText(QStringLiteral("ZafoAnteil"));
  vat->setFont(SystemFont(20));
  vat->setAlignment(Qt::AlignCenter);
  vat->MouseMove = [this](Label* l, int x, int y) { lblZafoAnteil_MouseMove(l, x, y); };
  vat->MouseExit = [this](Label* l) { lblZafoAnteil_MouseExit(l); };
  vat->MouseEnter = [this](Label* l) { lblZafoAnteil_MouseEnter(l); };
  // Like KeyDown, MouseDown hands the handler's result back to the control.
  vat->MouseDown = [this](Label* l, int x, int y) { return lblZafoAnteil_MouseDown(l, x, y); };
  vat->Opening = [this](Label* l) { lblZafoAnteil_Opening(l); };

  // 10 canSteuerTitel
  auto* taxHeader = controls_.Add<Canvas>("canSteuerTitel", taxBody, {238, 20, 206, 33}, area_);
  taxHeader->Paint = [this](Canvas* c, QPainter& g, const QList<QRect>& a) {
    canSteuerTitel_Paint(c, g, a);
  };

  // 11 lblSteuerTitel
  auto* taxTitle = controls_.Add<Label>("lblSteuerTitel", taxHeader, {238, 20, 206, 33}, area_);
  label(taxTitle, QStringLiteral("Steuer"), SystemFont(16, true), Qt::AlignHCenter);
  taxTitle->Opening = [this](Label* l) { lblSteuerTitel_Opening(l); };

  // 12 Label3
  auto* vatCaption = controls_.Add<Label>("Label3", taxBody, {258, 132, 166, 20}, area_);
  label(vatCaption, QStringLiteral("Zafo.-Anteil:"), SystemFont(0), Qt::AlignHCenter);

  // 13 Label4
  auto* percent = controls_.Add<Label>("Label4", taxBody, {405, 88, 19, 20}, area_);
  label(percent, QStringLiteral("%"), SystemFont(20), Qt::AlignHCenter);

  // 14 Label5
  auto* rateCaption = controls_.Add<Label>("Label5", taxBody, {258, 88, 77, 20}, area_);
  label(rateCaption, QStringLiteral("Steuersatz:"), SystemFont(0), Qt::AlignRight);
  rateCaption->MouseDown = [this](Label* l, int x, int y) { return Label5_MouseDown(l, x, y); };
  rateCaption->MouseMove = [this](Label* l, int x, int y) { Label5_MouseMove(l, x, y); };
  rateCaption->MouseExit = [this](Label* l) { Label5_MouseExit(l); };
  rateCaption->MouseEnter = [this](Label* l) { Label5_MouseEnter(l); };

  // 15 canBrutto
  auto* grossBody = controls_.Add<Canvas>("canBrutto", area_, {456, 20, 206, 198}, area_);
  grossBody->Paint = [this](Canvas* c, QPainter& g, const QList<QRect>& a) {
    canBrutto_Paint(c, g, a);
  };

  // 16 txtBrutto
  auto* gross = controls_.Add<TextField>("txtBrutto", grossBody, {476, 145, 166, 35}, area_);
  amountField(gross, QStringLiteral("Bruttobetrag"));
  gross->KeyUp = [this](TextField* f, const QString& k) { txtBrutto_KeyUp(f, k); };
  gross->FocusLost = [this](TextField* f) { txtBrutto_FocusLost(f); };
  gross->KeyDown = [this](TextField* f, const QString& k) { return txtBrutto_KeyDown(f, k); };

  // 17 canBruttoTitel
  auto* grossHeader = controls_.Add<Canvas>("canBruttoTitel", grossBody, {456, 20, 206, 33}, area_);
  grossHeader->Paint = [this](Canvas* c, QPainter& g, const QList<QRect>& a) {
    canBruttoTitel_Paint(c, g, a);
  };

  // 18 lblBruttoTitel
  auto* grossTitle = controls_.Add<Label>("lblBruttoTitel", grossHeader, {456, 20, 206, 33}, area_);
  label(grossTitle, QStringLiteral("Brutto"), SystemFont(16, true), Qt::AlignHCenter);
  grossTitle->Opening = [this](Label* l) { lblBruttoTitel_Opening(l); };

  // 19 Label2
  auto* grossHint = controls_.Add<Label>("Label2", grossBody, {476, 77, 166, 60}, area_);
  label(grossHint,
        QStringLiteral("Geben Sie den Bruttobetrag ein, um den Nettobetrag zu ermitteln."),
        SystemFont(0), Qt::AlignLeft);
  grossHint->SetMultiline(true);

  // 20 canTitel
  auto* title = controls_.Add<Canvas>("canTitel", area_, {20, 230, 205, 33}, area_);
  title->SetBackdrop(Zafo::Zafo2024__klein205_33());

  // 21 tooltipController
  auto* tooltips = controls_.Create<GraffitiTooltip>("tooltipController", this);
  // A Qt connection with this window as its context, so it ends when the window or the tooltip
  // object is destroyed.
  connect(
      tooltips, &GraffitiTooltip::ItemHidden, this,
      [this](GraffitiTooltip* t, GraffitiTooltipItem* i) { tooltipController_ItemHidden(t, i); });

  // 22 GraffitiRating1
  auto* rating =
      controls_.Add<GraffitiRating>("GraffitiRating1", area_, {562, 230, 100, 32}, area_);
  Zafo::Pack::StarRatingStyle(rating);
  // Connected before Event_Opening sets the stored rating, so the handler must cope with a change
  // that does not come from the user.
  connect(rating, &GraffitiRating::ValueChange, this,
          [this](GraffitiRating* r) { GraffitiRating1_ValueChange(r); });
  connect(rating, &GraffitiRating::Closing, this,
          [this](GraffitiRating* r) { GraffitiRating1_Closing(r); });

  // 23 Timer1
  auto* timer = controls_.Create<QTimer>("Timer1", this);
  // Fires every 3 seconds until something stops it. Event_Opening does so when settAutoUpdate is
  // off; otherwise each tick goes to PollUpdateCheck, which receives the timer along with the
  // window.
  timer->setSingleShot(false);
  timer->setInterval(3000);
  connect(timer, &QTimer::timeout, this, [this, timer] { Timer1_Action(timer); });
  timer->start();

  // 24 controller
  auto* notifier = controls_.Create<GraffitiWindowNotifier>("controller", this);
  notifier->SetMargin(10);
  notifier->SetAnimationTime(1000);
  notifier->SetPosition(0);
  notifier->SetEasing(1);
  notifier->SetShowCountInDock(true);
  connect(notifier, &GraffitiWindowNotifier::NoteShown, this,
          [this](GraffitiWindowNotifier* n, GraffitiNote* note) { controller_NoteShown(n, note); });
  connect(
      notifier, &GraffitiWindowNotifier::NoteHidden, this,
      [this](GraffitiWindowNotifier* n, GraffitiNote* note) { controller_NoteHidden(n, note); });
  connect(
      notifier, &GraffitiWindowNotifier::NotePressed, this,
      [this](GraffitiWindowNotifier* n, GraffitiNote* note) { controller_NotePressed(n, note); });

  // 25 Canvas1
  auto* home = controls_.Add<Canvas>("Canvas1", area_, {281, 241, 16, 16}, area_);
  home->SetBackdrop(Zafo::home2x());

  // 26 LinkLabel1
  auto* link = controls_.Add<::LinkLabel>("LinkLabel1", area_, {298, 235, 118, 20}, area_);
  link->SetTextColor(0x000000);
  const QUrl makerSite(QString::fromUtf8(BuildConfig::MakerSite));
  // Shows the host alone, while URL below gets the full address. The configured address needs its
  // scheme: without one, QUrl finds no host and the label would be empty.
  link->setText(makerSite.host());
  link->setFont(SystemFont(0));
  link->setAlignment(Qt::AlignCenter);
  link->LinkColor = 0x0433FF;
  link->HighlightColor = 0x0080FF;
  link->URL = makerSite.toString();
  link->setToolTip(QStringLiteral("Zur Homepage"));
  link->UnderlineLink = true;
  link->LineMouseover = false;
  link->MousePointer = true;
  link->ShowTooltipURL = false;

  // Only the two amount fields and the rate box take the focus, in the order of the panels.
  setTabOrder(net, rate);
  // The calls form a chain: each puts its second widget right after its first, so net to rate has
  // to come before rate to gross.
  setTabOrder(rate, gross);

  // A new rate recomputes the amounts shown.
  BindRateBox(this);
}

// Raises the Opening handlers, the toolbar's first and then the labels'. Names under which Find
// gives no Label are skipped. This runs before the settings are loaded, so the title colours set
// here come from App's values at that moment; RefreshPanels in Event_Opening applies them again
// after the load.
void Window1::OpenControls() {
  Toolbar11()->Open();
  for (const QString& name : controls_.Names())
    if (auto* l = controls_.Find<Zafo::Label>(name)) l->Open();
}

// ---- Control accessors

::Toolbar1* Window1::Toolbar11() const { return controls_.Get<::Toolbar1>("Toolbar11"); }
// Each accessor looks its control up by name on every call. The name and the type must match those
// used in _CreateControls0; a misspelt name still compiles and shows up only at run time.
Zafo::Canvas* Window1::canNetto() const { return controls_.Get<Zafo::Canvas>("canNetto"); }
Zafo::TextField* Window1::txtNetto() const { return controls_.Get<Zafo::TextField>("txtNetto"); }
Zafo::Canvas* Window1::canNettoTitel() const {
  return controls_.Get<Zafo::Canvas>("canNettoTitel");
}
Zafo::Label* Window1::lblNettoTitel() const { return controls_.Get<Zafo::Label>("lblNettoTitel"); }
Zafo::Label* Window1::Label1() const { return controls_.Get<Zafo::Label>("Label1"); }
Zafo::Canvas* Window1::canSteuer() const { return controls_.Get<Zafo::Canvas>("canSteuer"); }
Zafo::ComboBox* Window1::cmbSteuer() const { return controls_.Get<Zafo::ComboBox>("cmbSteuer"); }
Zafo::Label* Window1::lblZafoAnteil() const { return controls_.Get<Zafo::Label>("lblZafoAnteil"); }
Zafo::Canvas* Window1::canSteuerTitel() const {
  return controls_.Get<Zafo::Canvas>("canSteuerTitel");
}
Zafo::Label* Window1::lblSteuerTitel() const {
  return controls_.Get<Zafo::Label>("lblSteuerTitel");
}
Zafo::Label* Window1::Label3() const { return controls_.Get<Zafo::Label>("Label3"); }
Zafo::Label* Window1::Label4() const { return controls_.Get<Zafo::Label>("Label4"); }
Zafo::Label* Window1::Label5() const { return controls_.Get<Zafo::Label>("Label5"); }
Zafo::Canvas* Window1::canBrutto() const { return controls_.Get<Zafo::Canvas>("canBrutto"); }
Zafo::TextField* Window1::txtBrutto() const { return controls_.Get<Zafo::TextField>("txtBrutto"); }
Zafo::Canvas* Window1::canBruttoTitel() const {
  return controls_.Get<Zafo::Canvas>("canBruttoTitel");
}
Zafo::Label* Window1::lblBruttoTitel() const {
  return controls_.Get<Zafo::Label>("lblBruttoTitel");
}
Zafo::Label* Window1::Label2() const { return controls_.Get<Zafo::Label>("Label2"); }
Zafo::Canvas* Window1::canTitel() const { return controls_.Get<Zafo::Canvas>("canTitel"); }
GraffitiTooltip* Window1::tooltipController() const {
  return controls_.Get<GraffitiTooltip>("tooltipController");
}
GraffitiRating* Window1::GraffitiRating1() const {
  return controls_.Get<GraffitiRating>("GraffitiRating1");
}
QTimer* Window1::Timer1() const { return controls_.Get<QTimer>("Timer1"); }
GraffitiWindowNotifier* Window1::controller() const {
  return controls_.Get<GraffitiWindowNotifier>("controller");
}
Zafo::Canvas* Window1::Canvas1() const { return controls_.Get<Zafo::Canvas>("Canvas1"); }
::LinkLabel* Window1::LinkLabel1() const { return controls_.Get<::LinkLabel>("LinkLabel1"); }

// ---- Calculation

Zafo::CalculatorControls Window1::Calculator() const {
  // The order is net, VAT amount, gross, rate. Net and gross are both text fields, so swapping
  // them would still compile and would exchange the two amounts.
  return {txtNetto(), lblZafoAnteil(), txtBrutto(), cmbSteuer()};
}

// ---- Panel colours

void Window1::canNetto_Paint(Zafo::Canvas* c, QPainter& g, const QList<QRect>& a) {
  // The qualified name is needed in all nine forwarders: inside this class a bare canNetto_Paint
  // means this member, which would call itself without end.
  Zafo::PanelHandlers::canNetto_Paint(c, g, a);
}
void Window1::canNettoTitel_Paint(Zafo::Canvas* c, QPainter& g, const QList<QRect>& a) {
  Zafo::PanelHandlers::canNettoTitel_Paint(c, g, a);
}
void Window1::lblNettoTitel_Opening(Zafo::Label* l) {
  Zafo::PanelHandlers::lblNettoTitel_Opening(l);
}
void Window1::canSteuer_Paint(Zafo::Canvas* c, QPainter& g, const QList<QRect>& a) {
  Zafo::PanelHandlers::canSteuer_Paint(c, g, a);
}
void Window1::canSteuerTitel_Paint(Zafo::Canvas* c, QPainter& g, const QList<QRect>& a) {
  Zafo::PanelHandlers::canSteuerTitel_Paint(c, g, a);
}
void Window1::lblSteuerTitel_Opening(Zafo::Label* l) {
  Zafo::PanelHandlers::lblSteuerTitel_Opening(l);
}
void Window1::canBrutto_Paint(Zafo::Canvas* c, QPainter& g, const QList<QRect>& a) {
  Zafo::PanelHandlers::canBrutto_Paint(c, g, a);
}
void Window1::canBruttoTitel_Paint(Zafo::Canvas* c, QPainter& g, const QList<QRect>& a) {
  Zafo::PanelHandlers::canBruttoTitel_Paint(c, g, a);
}
void Window1::lblBruttoTitel_Opening(Zafo::Label* l) {
  Zafo::PanelHandlers::lblBruttoTitel_Opening(l);
}

// ---- Rating control

void Window1::GraffitiRating1_ValueChange(GraffitiRating* rating) {
  // Changes the value in App only; nothing is written to the settings here.
  Zafo::CheckedApp().Bewertung = rating->Value();
}
void Window1::GraffitiRating1_Closing(GraffitiRating*) {}

// Goes through every row of the colour table, so the control of each row must exist in controls_.
// The title labels change at once; the canvases repaint later and read their colour then.
void Window1::RefreshPanels() { Zafo::ShowPanelColors(controls_); }

// ---- Update check

// The automatic check at start; the logic lives in src/update/UpdateCheck.cpp.
void Window1::Timer1_Action(QTimer* timer) { Zafo::PollUpdateCheck(this, timer); }
// The request goes out once the window has painted for the first time.
void Window1::Updatecheck() { Zafo::StartUpdateCheckAfterFirstPaint(this); }

// ---- Opening and closing

void Window1::Event_Opening() {
  ::App& a = Zafo::CheckedApp();
  // 1 Title
  setWindowTitle(Zafo::MainWindowTitle());

  // 2 Settings store. Its constructor names the file and loads it once, silently; the
  // second load reports through the handlers.
  mySettings = std::make_unique<GraffitiSettings>();
  {
    // The load and the saves that follow are one action: a settings folder that cannot be
    // written shows its failure once.
    SettingsAction action(this);
    // Both handlers are set before Load, since a failure during the load could not be reported
    // otherwise.
    mySettings->Error = [this](GraffitiSettings* store, const QString& message) {
      SettingsError(store, message);
    };
    mySettings->Log = [this](GraffitiSettings* store, const QString& message) {
      SettingsLog(store, message);
    };
    mySettings->AlwaysSave = true;
    mySettings->Load();
    // Assigned after Load, so the value from the file does not replace it.
    mySettings->Operator_LookupAssign(QStringLiteral("Name"), QStringLiteral("Zafo"));
    SettingsLaden();
  }

  // 3 Update check
  if (a.settAutoUpdate)
    Updatecheck();
  else
    Timer1()->stop();

  // 4 Stored rating
  if (a.Bewertung > 0) {
    // A stored rating of 0 or less leaves the control as it was created and Programmstart
    // untouched.
    GraffitiRating1()->SetValue(a.Bewertung);
    a.Programmstart = true;
  }

  // 5 Rating prompt
  if (!a.settBewertungszufall) Bewertung_zufall(true);

  // 6 Cursor
  if (a.settNetto)
    txtNetto()->setFocus();
  else
    txtBrutto()->setFocus();

  // 7 Title colours, by the panel-colour rule (the window is not shown yet, so the
  // repaint part of the refresh has nothing to do)
  RefreshPanels();

  // 8 VAT amount
  lblZafoAnteil()->setText(QStringLiteral("0,00"));

  // 9 Rate list
  Zafo::FillRateBox(cmbSteuer(), a.settZafoSatz);
  // An empty rate text leaves the box without rows; Qt then keeps the current index at -1 instead
  // of 0.
  cmbSteuer()->setCurrentIndex(0);
}

// closeEvent calls this only once the shutdown has begun. Saving comes first, before pending
// events are handled and the quit is called, so it works on the values as they were at the close.
void Window1::Event_Closing() {
  SettingsSpeichern();
  Zafo::CheckedApp().DoEvents();
  Zafo::Quit();
}

// The store exists only from step 2 of Event_Opening on. Loading or saving earlier ends in this
// exception rather than in a null access.
GraffitiSettings& Window1::store() const {
  if (!mySettings) throw Zafo::NilObjectException(QStringLiteral("mySettings"));
  return *mySettings;
}

void Window1::SettingsLaden() { Zafo::LoadStoredSettings(store()); }

void Window1::SettingsSpeichern() { Zafo::SaveStoredSettings(store()); }

// Outside an action and outside a shutdown every error is shown, even a repeated one. Within
// either, each distinct text appears once: two saves that fail with the same text give one box, a
// different text gives a second.
void Window1::SettingsError(GraffitiSettings*, const QString& message) {
  if (settingsActionDepth_ > 0 || Zafo::WindowRegistry::ShuttingDown()) {
    if (settingsFailuresShown_.contains(message)) return;
    // Recorded before the box opens, so the same error arriving while the box is still on screen
    // is suppressed too.
    settingsFailuresShown_.insert(message);
  }
  Zafo::MsgBox(QStringLiteral("Fehler mit den Settings.\r\n\r\n") + message);
}

// Marks the start of an action for as long as the object lives. Actions may nest, since the window
// counts them; a null window makes the object do nothing. The window must outlive it, because the
// destructor uses the pointer again.
Window1::SettingsAction::SettingsAction(::Window1* window) : window_(window) {
  if (window_) ++window_->settingsActionDepth_;
}

Window1::SettingsAction::~SettingsAction() {
  // Only the end of the outermost action goes on. With two nested actions the inner end takes the
  // depth from 2 to 1 and returns, keeping the shown texts; the outer one reaches 0 and clears
  // them, so the next action reports afresh. The null test must stay first, as the decrement goes
  // through the pointer.
  if (!window_ || --window_->settingsActionDepth_ > 0) return;
  // The quit stays one action until the program ends.
  if (!Zafo::WindowRegistry::ShuttingDown()) window_->settingsFailuresShown_.clear();
}

void Window1::SettingsLog(GraffitiSettings*, const QString& message) {
  // The debug log gets the text alone: the message format puts a category's name in front
  // of every line but the default category's. The settings category still decides whether
  // the line is written, so a filter rule "zafo.settings.debug=false" silences it.
  if (lcSettings().isDebugEnabled()) qDebug().noquote() << message;
}

// The comparison is exact, so "opening" gives false. The names stand for Event_Opening and
// Event_Closing and have to be kept in step with them.
bool Window1::IsEventImplemented(const QString& eventName) const {
  return eventName == QLatin1String("Opening") || eventName == QLatin1String("Closing");
}

// Runs twice in a normal quit. The user's click finds no shutdown, so the close is refused and a
// quit is queued; the close made by that quit finds ShuttingDown true and goes through to the
// saving part.
void Window1::closeEvent(QCloseEvent* event) {
  if (!Zafo::WindowRegistry::ShuttingDown()) {
    // The close box quits the program the one way every quit takes. The quit runs once
    // this close has been refused: while it is being handled, the window cannot be
    // closed again, and the quit's own close of the window is what saves.
    event->ignore();
    // Queued, so it runs from the event loop after this handler has returned. The context is qApp
    // and the lambda captures nothing, so the call does not depend on this window.
    QMetaObject::invokeMethod(
        qApp, [] { Zafo::Quit(); }, Qt::QueuedConnection);
    // Without this return the refused close would go on to save, accept the event and unregister
    // the window.
    return;
  }
  Event_Closing();
  event->accept();
  // Comes after Event_Closing, so the window is still registered while the settings are saved and
  // pending events are handled.
  Zafo::WindowRegistry::Remove(QString::fromLatin1(RegisteredName), this);
}

namespace Zafo {
::Window1* Window1() { return AccessWindow<::Window1>(); }

::Window1& CheckedWindow1() {
  ::Window1* w = Window1();
  // For callers that cannot go on without the main window; Window1() is for those that test the
  // pointer themselves.
  if (!w) throw NilObjectException(QStringLiteral("Kein Hauptfenster"));
  return *w;
}
}  // namespace Zafo
