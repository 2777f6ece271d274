// The main window's commands: the toolbar's buttons and its two menus, copying with
// notes, the links of the "Mehr..." menu, the tax-amount tooltip, the rate label as a link
// to the settings window, and the random rating prompt.
#include <QAction>
#include <QMenu>
#include <span>

#include "BuildConfig.h"
#include "app/App.h"
#include "app/tooltipContainerVC.h"
#include "calculator/NewCalculation.h"
#include "calculator/Toolbar1.h"
#include "calculator/Window1.h"
#include "calculator/frmKlein.h"
#include "core/Exceptions.h"
#include "info/frmBewertung.h"
#include "info/frmCopyright.h"
#include "info/frmHilfe.h"
#include "platform/pack/GraffitiNote.h"
#include "platform/pack/GraffitiTooltip.h"
#include "platform/pack/GraffitiWindowNotifier.h"
#include "platform/services/Clipboard.h"
#include "platform/services/MessageDialog.h"
#include "platform/services/Random.h"
#include "platform/services/Shutdown.h"
#include "platform/services/UrlOpener.h"
#include "settings/frmEinstellungen.h"
#include "update/frmUpdate.h"

namespace {

// How long a copy note stays, in milliseconds.
constexpr int NoteDisplayTime = 10000;

// A fixed path on one of the build's hosts.
QString siteAddress(const char* base, const char* path) {
  // Trailing slashes of the base are cut because the paths passed in begin with one. A base
  // "host/" with the path "/forum" gives "host/forum", and so does "host" without the slash.
  QString address = QString::fromUtf8(base);
  while (address.endsWith(QLatin1Char('/'))) address.chop(1);
  return address + QString::fromUtf8(path);
}

// The text is taken by value because remove() changes the string in place; the caller's string
// keeps its carriage returns.
QString withoutCR(QString text) { return text.remove(QLatin1Char('\r')); }

// The whole calculation as three lines: net, VAT with the rate box's text, gross.
QString calculationText(const Window1& w) {
  // The amounts are copied as displayed, without a new calculation. With net 100, tax 19, gross
  // 119 and "19" in the rate box, the lines are "100 (Netto)", "19 (19% Zafo.)" and "119
  // (Brutto)". No line break follows the last one.
  const QString lineEnd = QStringLiteral("\r\n");
  return w.txtNetto()->text() + QStringLiteral(" (Netto)") + lineEnd + w.lblZafoAnteil()->text() +
         QStringLiteral(" (") + w.cmbSteuer()->currentText() + QStringLiteral("% Zafo.)") +
         lineEnd + w.txtBrutto()->text() + QStringLiteral(" (Brutto)");
}

// Puts the text on the clipboard, then confirms it with a note in the window.
void copyWithNote(Window1& w, const QString& noteContent, const QString& text) {
  // The clipboard first: a note only confirms a copy that has happened. The read-back
  // ignores carriage returns, which some systems' clipboards convert.
  Zafo::SetClipboardText(text);
  // On a mismatch no note is built and App::noteIndex stays as it was. The exception passes
  // through the callers, since neither the menu handler nor lblZafoAnteil_MouseDown catches it.
  if (withoutCR(Zafo::ClipboardText()) != withoutCR(text))
    throw Zafo::IOException(
        QStringLiteral("Der Text konnte nicht in die Zwischenablage kopiert werden."));

  ::App& a = Zafo::CheckedApp();
  auto* note = new GraffitiNote;
  note->SetAllowFocus(true);
  note->SetWidth(300);
  note->SetHeight(50);
  note->SetTitle(QStringLiteral("Kopiert!"));
  note->SetContent(noteContent);
  note->SetCloseButton(true);
  note->SetType(0);
  // The tag is the counter's value before it is raised: with noteIndex at 4 this note gets 4 and
  // the next copy gets 5. The counter lives in App, so the numbering does not start again with a
  // new window.
  note->SetTag(a.noteIndex);
  note->SetStyle(0);
  a.noteIndex += 1;
  w.controller()->Add(note, NoteDisplayTime);
}

// ---- The other windows

void showSettingsWindow() {
  // The accessor gives nullptr during shutdown, and the command then quietly does nothing. The
  // three functions below guard their windows in the same way.
  if (::frmEinstellungen* settings = Zafo::frmEinstellungen()) settings->ShowModal();
}

void showAboutWindow() {
  if (::frmCopyright* about = Zafo::frmCopyright()) about->ShowModal();
}

void showUpdateWindow() {
  if (::frmUpdate* update = Zafo::frmUpdate()) update->ShowModal();
}

void showRatingWindow() {
  if (::frmBewertung* rating = Zafo::frmBewertung()) rating->ShowModal();
}

// ---- The toolbar's commands

void askAndQuit(Window1&) {
  MessageDialog question;
  question.Icon = MessageDialog::IconQuestion;
  question.Title = QStringLiteral("Programm beenden");
  question.ActionButton.Caption = QStringLiteral("Ja");
  question.CancelButton.Visible = true;
  question.CancelButton.Caption = QStringLiteral("Nein");
  question.Message = QStringLiteral("Wollen Sie das Programm komplett beenden?");
  if (question.ShowModal() == &question.ActionButton) Zafo::Quit();
}

void openLink(const char* address) { Zafo::OpenURL(QString::fromUtf8(address)); }

using Command = void (*)(Window1&);
using ToolbarItem = QPointer<Zafo::ToolbarButton> Toolbar1::*;

// The push buttons and their commands; a press runs the command of the pressed button's
// row. The buttons themselves (name, caption, picture) are made by Toolbar1.
struct ButtonRow {
  ToolbarItem button;
  Command command;
};
const ButtonRow Buttons[] = {
    {&Toolbar1::tbNeu,
     [](Window1& w) {
       Zafo::NewCalculation(w.Calculator());
       w.SetTypedLast(Zafo::AmountSource::Net);  // nothing typed into either field yet
     }},
    // Should the compact window fail to open, the main window comes back.
    {&Toolbar1::tbAnsicht, [](Window1&) { Zafo::SwitchToCompactWindow(); }},
    {&Toolbar1::tbBeenden, askAndQuit},
    {&Toolbar1::tbEinstellungen, [](Window1&) { showSettingsWindow(); }},
    {&Toolbar1::tbInfo, [](Window1&) { showAboutWindow(); }},
    {&Toolbar1::tbUpdate, [](Window1&) { showUpdateWindow(); }},
    {&Toolbar1::tbPlix, [](Window1&) { openLink(BuildConfig::PlixSite); }},
    {&Toolbar1::tbHilfe,
     [](Window1&) {
       if (::frmHilfe* help = Zafo::frmHilfe()) help->Show();
     }},
};

// A drop-down menu, entry by entry in menu order: the entry's caption (UTF-8) and the
// command it runs. A row without a caption is a separator line. The menu is built from
// its rows, and a chosen entry runs the command of its own row, whatever its text.
struct MenuRow {
  const char* caption;
  Command command;
};
constexpr MenuRow Separator{nullptr, nullptr};

const MenuRow CopyMenu[] = {
    {"Nettobetrag kopieren",
     [](Window1& w) {
       copyWithNote(w, QStringLiteral("Nettobetrag befindet sich in der Zwischenablage!"),
                    w.txtNetto()->text());
     }},
    {"Zafo.-Anteil kopieren",
     [](Window1& w) {
       copyWithNote(w, QStringLiteral("Zafo.-Anteil befindet sich in der Zwischenablage!"),
                    w.lblZafoAnteil()->text());
     }},
    {"Bruttobetrag kopieren",
     [](Window1& w) {
       copyWithNote(w, QStringLiteral("Bruttobetrag befindet sich in der Zwischenablage!"),
                    w.txtBrutto()->text());
     }},
    Separator,
    {"Berechnung kopieren",
     [](Window1& w) {
       copyWithNote(w, QStringLiteral("Berechnung befindet sich in der Zwischenablage!"),
                    calculationText(w));
     }},
};

const MenuRow MoreMenu[] = {
    {"Homepage",
     [](Window1&) { Zafo::OpenURL(siteAddress(BuildConfig::MakerSite, "/freeware/zafo/")); }},
    Separator,
    {"Finde uns bei Facebook", [](Window1&) { openLink(BuildConfig::SocialPage); }},
    Separator,
    {"Bewerten Sie unser Programm", [](Window1&) { showRatingWindow(); }},
    {"Supportforum",
     [](Window1&) {
       Zafo::OpenURL(siteAddress(BuildConfig::ForumSite, "/forum/index.php?board/46-zafo-2023/"));
     }},
    Separator,
    {"Spende für Zafo. 2024", [](Window1&) { openLink(BuildConfig::DonationPage); }},
};

// The drop-down buttons and their menus.
struct MenuButton {
  ToolbarItem button;
  std::span<const MenuRow> rows;
};
const MenuButton Menus[] = {{&Toolbar1::tbKopieren, CopyMenu}, {&Toolbar1::tbMehr, MoreMenu}};

// One entry per row, in row order: an entry's place in the menu is its row.
QMenu* buildMenu(QWidget* owner, std::span<const MenuRow> rows) {
  auto* menu = new QMenu(owner);
  for (const MenuRow& row : rows) {
    if (row.caption)
      menu->addAction(QString::fromUtf8(row.caption));
    else
      menu->addSeparator();
  }
  return menu;
}

}  // namespace

// ---- Toolbar

void Window1::Toolbar11_Opening(Zafo::Toolbar* toolbar) {
  ::Toolbar1* bar = Toolbar11();
  for (const MenuButton& m : Menus) toolbar->SetMenu(bar->*m.button, buildMenu(toolbar, m.rows));
}

void Window1::Toolbar11_Pressed(Zafo::Toolbar*, Zafo::ToolbarButton* item) {
  // A failing command ends silently, whatever its failure; what it has done so far stays
  // done.
  try {
    ::Toolbar1* bar = Toolbar11();
    for (const ButtonRow& b : Buttons)
      if (item && bar->*b.button == item) {
        b.command(*this);
        return;
      }
  } catch (...) {
  }
}

void Window1::Toolbar11_MenuItemSelected(Zafo::Toolbar*, Zafo::ToolbarButton* item,
                                         QAction* selectedItem) {
  ::Toolbar1* bar = Toolbar11();
  for (const MenuButton& m : Menus) {
    if (!item || bar->*m.button != item) continue;
    const qsizetype row = item->Menu() ? item->Menu()->actions().indexOf(selectedItem) : -1;
    if (row >= 0 && row < qsizetype(m.rows.size()) && m.rows[row].command)
      m.rows[row].command(*this);
    return;
  }
}

// ---- Copying with notes

bool Window1::lblZafoAnteil_MouseDown(Zafo::Label* label, int, int) {
  // Hiding comes before copying, so the tooltip is gone even when the copy throws.
  if (GraffitiTooltipItem* tip = tooltipController()->Item(label)) tip->Hide();
  copyWithNote(*this, QStringLiteral("Zafo.-Anteil befindet sich in der Zwischenablage!"),
               label->text());
  return false;
}

// A press takes the note away at once, before its NoteDisplayTime has run out.
void Window1::controller_NotePressed(GraffitiWindowNotifier* notifier, GraffitiNote* note) {
  notifier->Remove(note);
}
void Window1::controller_NoteShown(GraffitiWindowNotifier*, GraffitiNote*) {}
void Window1::controller_NoteHidden(GraffitiWindowNotifier* n, GraffitiNote* note) {
  controller_NoteShown(n, note);
}

// ---- Tax-amount tooltip and rate-label link

void Window1::lblZafoAnteil_Opening(Zafo::Label* label) {
  // This tooltip shows a tooltipContainerVC instead of a text. It is added once at the label's
  // opening, so the mouse handlers below merely look it up; tooltipController must exist by then.
  tooltipController()->Add(new GraffitiTooltipItem(label, new ::tooltipContainerVC));
}

void Window1::lblZafoAnteil_MouseEnter(Zafo::Label* label) {
  label->setCursor(Qt::PointingHandCursor);
  if (GraffitiTooltipItem* tip = tooltipController()->Item(label)) tip->Show();
}

// The item is looked up by the label passed in, not by lblZafoAnteil(), which is what lets
// Label5_MouseMove forward to this handler.
void Window1::lblZafoAnteil_MouseMove(Zafo::Label* label, int, int) {
  if (GraffitiTooltipItem* tip = tooltipController()->Item(label)) tip->Show();
}

void Window1::lblZafoAnteil_MouseExit(Zafo::Label* label) {
  if (GraffitiTooltipItem* tip = tooltipController()->Item(label)) tip->Hide();
}

// Gives the label the look of a link; Label5_MouseExit takes colour and underline back. The
// tooltip is made on the first entry and reused afterwards, so repeated entries do not pile up
// items for one label.
void Window1::Label5_MouseEnter(Zafo::Label* label) {
  label->setCursor(Qt::PointingHandCursor);
  label->SetTextColor(0x0000FF);
  label->SetUnderline(true);
  const QString text = QStringLiteral("Klicken zum Bearbeiten...");
  GraffitiTooltipItem* tip = tooltipController()->Item(label);
  if (tip) {
    tip->SetText(text);
  } else {
    tip = new GraffitiTooltipItem(label, text, 200);
    tooltipController()->Add(tip);
  }
  tip->Show();
}

void Window1::Label5_MouseMove(Zafo::Label* label, int x, int y) {
  lblZafoAnteil_MouseMove(label, x, y);
}

void Window1::Label5_MouseExit(Zafo::Label* label) {
  // Exit sets fixed values, black and no underline, rather than restoring remembered ones. A
  // different resting colour for this label has to be set here as well.
  if (GraffitiTooltipItem* tip = tooltipController()->Item(label)) tip->Hide();
  label->SetTextColor(0x000000);
  label->SetUnderline(false);
}

bool Window1::Label5_MouseDown(Zafo::Label* label, int, int) {
  // The tooltip goes first so that it is not left standing while the modal settings window is
  // open.
  if (GraffitiTooltipItem* tip = tooltipController()->Item(label)) tip->Hide();
  showSettingsWindow();
  return false;
}

void Window1::tooltipController_ItemHidden(GraffitiTooltip*, GraffitiTooltipItem*) {}

// ---- Rating prompt

void Window1::Bewertung_zufall(bool) {
  // One of eleven values lets the prompt through, about 9 % of the calls. Any other fixed number
  // from 0 to 10 would give the same odds.
  if (Zafo::RandomInRange(0, 10) != 5) return;
  // The star is two code points: U+2B50 and the variation selector U+FE0F, which asks for the
  // coloured emoji form. Repeating the string keeps each pair together.
  const QString star = QString::fromUtf8("\u2B50\uFE0F");
  MessageDialog prompt;
  prompt.Icon = MessageDialog::IconQuestion;
  prompt.Title = star.repeated(5);
  prompt.ActionButton.Caption = star + QStringLiteral(" Bewerten");
  prompt.CancelButton.Visible = true;
  prompt.CancelButton.Caption = QStringLiteral("Abbrechen");
  prompt.AlternateButton.Caption = QStringLiteral("Forum");
  // The "Forum" button has a caption but stays hidden, so the user can choose between rating and
  // cancelling.
  prompt.AlternateButton.Visible = false;
  prompt.Message = QString::fromUtf8(
      "Wir haben viel \u2764\uFE0F in diese Software gesteckt und sind sehr an Ihrer Meinung "
      "dazu interessiert.\r\n\r\n"
      "Wir w\u00FCrden uns \u00FCber eine Bewertung von Ihnen freuen.\r\n\r\n"
      "W\u00FCnsche, Anregungen und Kritiken sind willkommen und helfen uns bei der "
      "Verbesserung der Software.");
  // Whatever other way the prompt ends, nothing is opened and nothing is remembered; a later call
  // draws again.
  if (prompt.ShowModal() == &prompt.ActionButton) showRatingWindow();
}
