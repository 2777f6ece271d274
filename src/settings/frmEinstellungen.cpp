#include "settings/frmEinstellungen.h"

#include <QScrollBar>
#include <exception>

#include "app/App.h"
#include "calculator/RateBox.h"
#include "calculator/Window1.h"
#include "core/Exceptions.h"
#include "platform/pack/GraffitiAccordion.h"
#include "platform/services/Anchors.h"
#include "platform/services/MessageBox.h"
#include "platform/services/WindowPlacement.h"
#include "platform/services/WindowRegistry.h"
#include "settings/ZeilenVerketten.h"
#include "settings/conEinstellungen1.h"
#include "settings/conEinstellungen2.h"
#include "settings/conEinstellungen3.h"
#include "settings/conEinstellungen4.h"

namespace {

// Runs one closing step; a failure is reported like any unhandled one and the remaining
// steps still run, so that the window always closes.
template <class F>
void runReported(F&& step) {
  try {
    step();
  } catch (const Zafo::RuntimeException& e) {
    // This handler comes first because it can report the exception's own type name; the one below
    // has only what(), read as UTF-8.
    Zafo::ReportUnhandledException(e.TypeName(), e.Message());
  } catch (const std::exception& e) {
    Zafo::ReportUnhandledException(QStringLiteral("std::exception"), QString::fromUtf8(e.what()));
  }
}

}  // namespace

frmEinstellungen::frmEinstellungen() = default;

// Covers a window destroyed without passing through done(). After a normal close this is the
// second Remove for the same window, so Remove has to accept that.
frmEinstellungen::~frmEinstellungen() {
  Zafo::WindowRegistry::Remove(QString::fromLatin1(RegisteredName), this);
}

void frmEinstellungen::Construct() {
  Layout();
  CreateControls();
  // The accordion opens once its window has its controls; its opening builds the pages.
  GraffitiAccordion1()->Open();
}

void frmEinstellungen::Layout() {
  setObjectName(QStringLiteral("frmEinstellungen"));
  setWindowTitle(QStringLiteral("Einstellungen"));
  // Close button only: no minimise, maximise or full-screen button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setSizeGripEnabled(false);
  // The starting size is also the minimum, so the window can only be enlarged.
  resize(690, 432);
  setMinimumSize(690, 432);
  setMaximumSize(32000, 32000);
  // Together with exec() this deletes the dialog before ShowModal returns, so a pointer to it must
  // not be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  // Placed on the middle of the main screen.
  Zafo::CentreOnPrimaryScreen(this, QSize(690, 432));
}

void frmEinstellungen::CreateControls() { _CreateControls0(); }

void frmEinstellungen::_CreateControls0() {
  // The accordion covers 0 to 672 and the scroll bar 673 to 690, which together fill the window's
  // width of 690 with one pixel between them.
  auto* accordion = controls_.Add<GraffitiAccordion>("GraffitiAccordion1", this, {0, 0, 672, 432},
                                                     this, Zafo::AnchorAll);
  accordion->SetAnimated(true);
  accordion->SetAnimationTime(250);
  accordion->SetHeaderHeight(24);
  accordion->SetUseCustomColors(false);
  accordion->setFocusPolicy(Qt::NoFocus);

  auto* scroller = controls_.Add<QScrollBar>("scroller", this, {673, 0, 17, 432}, this,
                                             Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  scroller->setOrientation(Qt::Vertical);
  // A provisional range; the first ScrollUpdate replaces the maximum with the accordion's own.
  scroller->setMinimum(0);
  scroller->setMaximum(100);
  scroller->setValue(0);
  scroller->setSingleStep(20);
  scroller->setPageStep(50);
  // With tracking on, valueChanged arrives during a drag, so the pages move along with the handle.
  scroller->setTracking(true);
  scroller->setFocusPolicy(Qt::ClickFocus);  // can take focus, but is no tab stop

  connect(accordion, &GraffitiAccordion::ScrollUpdate, this,
          &frmEinstellungen::GraffitiAccordion1_ScrollUpdate);
  // Has to be connected before Construct opens the accordion; otherwise no section would be built.
  connect(accordion, &GraffitiAccordion::Opening, this,
          &frmEinstellungen::GraffitiAccordion1_Opening);
  // These four are callbacks rather than signals because the accordion needs their bool answer.
  accordion->ItemClick = [this](GraffitiAccordion* a, GraffitiAccordionItem* i, int x, int y) {
    return GraffitiAccordion1_ItemClick(a, i, x, y);
  };
  accordion->DrawItemText = [this](GraffitiAccordion* a, GraffitiAccordionGraphics& g,
                                   GraffitiAccordionItem* i, const QRectF& r) {
    return GraffitiAccordion1_DrawItemText(a, g, i, r);
  };
  accordion->DrawItemExpander = [this](GraffitiAccordion* a, GraffitiAccordionGraphics& g,
                                       GraffitiAccordionItem* i, QRectF& r) {
    return GraffitiAccordion1_DrawItemExpander(a, g, i, r);
  };
  accordion->DrawItemBackground = [this](GraffitiAccordion* a, GraffitiAccordionGraphics& g,
                                         GraffitiAccordionItem* i, const QRectF& r) {
    return GraffitiAccordion1_DrawItemBackground(a, g, i, r);
  };
  // The signal delivers only the new value, while the handler expects the bar itself, so the
  // lambda passes it on.
  connect(scroller, &QScrollBar::valueChanged, this,
          [this, scroller] { scroller_ValueChanged(scroller); });
}

GraffitiAccordion* frmEinstellungen::GraffitiAccordion1() const {
  return controls_.Get<GraffitiAccordion>("GraffitiAccordion1");
}
QScrollBar* frmEinstellungen::scroller() const { return controls_.Get<QScrollBar>("scroller"); }

// A destroyed page turns into a null entry instead of vanishing, so index i still means section i.
// Callers must test each entry, as done() does.
QList<SettingsPage*> frmEinstellungen::Pages() const {
  QList<SettingsPage*> pages;
  for (const QPointer<SettingsPage>& p : pages_) pages.append(p.data());
  return pages;
}

// Blocks in a nested event loop until done() has run; nothing may touch the object after exec(),
// see WA_DeleteOnClose in Layout.
void frmEinstellungen::ShowModal() { exec(); }

void frmEinstellungen::GraffitiAccordion1_Opening(GraffitiAccordion* accordion) {
  struct Section {
    const char* caption;
    SettingsPage* (*create)();
  };
  // The order here is the order of the sections and of Pages(). The casts give each lambda the
  // return type SettingsPage*, without which it would not convert to the create pointer.
  static const Section kSections[4] = {
      {"Allgemein", [] { return static_cast<SettingsPage*>(new conEinstellungen1); }},
      {"Farben, Geräusche usw.", [] { return static_cast<SettingsPage*>(new conEinstellungen2); }},
      {"Zafo.-Sätze", [] { return static_cast<SettingsPage*>(new conEinstellungen3); }},
      {"Settings-Datei", [] { return static_cast<SettingsPage*>(new conEinstellungen4); }},
  };

  QList<GraffitiAccordionItem*> items;
  QList<SettingsPage*> pages;
  for (int i = 0; i < 4; ++i) {
    SettingsPage* page = kSections[i].create();
    auto* item = new GraffitiAccordionItem(QString::fromUtf8(kSections[i].caption), page);
    item->SetCustomColors(true);
    item->SetBackgroundColor(0x555555);
    item->SetBackgroundColorExpanded(0x000000);
    item->SetBackgroundColorOver(0x808080);
    // The text colours are derived from the backgrounds, so they must be set after them; a changed
    // background then carries its text colour along.
    item->SetTextColor(ContrastColor(item->BackgroundColor()));
    item->SetTextColorExpanded(ContrastColor(item->BackgroundColorExpanded()));
    item->SetTextColorOver(ContrastColor(item->BackgroundColorOver()));
    // GraffitiAccordion1_DrawItemExpander asks only whether a tag is present; the colour itself is
    // not read there.
    item->SetTag(QVariant::fromValue(Zafo::Color(0x00FF00)));
    // Only the first section starts expanded.
    item->SetExpanded(i == 0);
    items.append(item);
    pages.append(page);
  }
  // Separate loops, so that all sections are in the accordion and pages_ is complete before the
  // first page's Event_Opening runs.
  for (GraffitiAccordionItem* item : items) accordion->AddItem(item);
  for (SettingsPage* page : pages) pages_.append(page);
  // Each page opens once it is placed in the window.
  for (SettingsPage* page : pages) page->Event_Opening();
}

bool frmEinstellungen::GraffitiAccordion1_ItemClick(GraffitiAccordion*, GraffitiAccordionItem*, int,
                                                    int) {
  return false;  // the accordion expands or collapses the clicked section
}

bool frmEinstellungen::GraffitiAccordion1_DrawItemText(GraffitiAccordion*,
                                                       GraffitiAccordionGraphics&,
                                                       GraffitiAccordionItem*, const QRectF&) {
  return false;
}

// Shares the text handler's answer, so a change there also changes how the background is handled.
bool frmEinstellungen::GraffitiAccordion1_DrawItemBackground(GraffitiAccordion* a,
                                                             GraffitiAccordionGraphics& g,
                                                             GraffitiAccordionItem* i,
                                                             const QRectF& r) {
  return GraffitiAccordion1_DrawItemText(a, g, i, r);
}

// The rectangle is passed by reference and handed back changed. moveLeft keeps its size: with a
// header 672 wide the left edge goes to 168.
bool frmEinstellungen::GraffitiAccordion1_DrawItemExpander(GraffitiAccordion*,
                                                           GraffitiAccordionGraphics& g,
                                                           GraffitiAccordionItem* item,
                                                           QRectF& rect) {
  // The expander symbol starts at a quarter of the header's width.
  if (item->Tag().isValid()) rect.moveLeft(g.Width() / 4.0);
  return false;
}

void frmEinstellungen::GraffitiAccordion1_ScrollUpdate(GraffitiAccordion* accordion) {
  // The maximum must come first, because setValue clamps to the range: with a maximum of 100, a
  // position of 150 would end up as 100.
  scroller()->setMaximum(accordion->ScrollMax());
  scroller()->setValue(accordion->ScrollPosition());
}

void frmEinstellungen::scroller_ValueChanged(QScrollBar* bar) {
  // This may lead back to ScrollUpdate, but QScrollBar emits valueChanged only for a value that
  // differs, so the exchange ends once both agree.
  GraffitiAccordion1()->SetScrollPosition(bar->value());
}

void frmEinstellungen::Event_Closing() {
  // The main window is fetched anew for every step; during shutdown it may be gone.
  if (!Zafo::Window1()) return;
  const ::App& app = Zafo::CheckedApp();
  Zafo::CheckedWindow1().RefreshPanels();

  // The rate list: every part of the text is a row (an empty part an empty row). The rate
  // shown stays selected while it is a row; otherwise the first row is selected (none for
  // an empty text) and the amounts are recomputed for it, so they never belong to another
  // rate than the one shown.
  Zafo::CheckedWindow1().RebuildRates(app.settZafoSatz);
}

void frmEinstellungen::done(int result) {
  if (!closeSequenceRun_) {
    closeSequenceRun_ = true;
    // One close is one action: its saves, one per page, show a failure once.
    const ::Window1::SettingsAction action(Zafo::OpenWindow<::Window1>());
    // The pages store their values first: the refresh reads them (the rate list above all).
    for (SettingsPage* page : Pages())
      if (page) runReported([page] { page->Event_Closing(); });
    runReported([this] { Event_Closing(); });
  }
  QDialog::done(result);
  Zafo::WindowRegistry::Remove(QString::fromLatin1(RegisteredName), this);
}

namespace Zafo {
::frmEinstellungen* frmEinstellungen() { return AccessWindow<::frmEinstellungen>(); }
}  // namespace Zafo
