/*
 * Builds the about dialog, fills it with version data and removes it again when it closes.
 * Construct() runs four steps in a fixed order: window frame, controls with design texts, each
 * label's own opening, then the opening that replaces design texts and logos with current ones.
 * The controls live in one table under their names, and the accessors, the link handlers and the
 * opening all reach them through it. Positions are written in window coordinates, even for
 * controls on a tab page, and are converted where a page is the parent. Closing takes the window
 * out of the registry and schedules its deletion.
 */
#include "info/frmCopyright.h"

#include <QLocale>
#include <QPainter>
#include <QStringList>
#include <QTextEdit>
#include <QUrl>
#include <QtGlobal>
#include <cmath>

#include "BuildConfig.h"
#include "app/App.h"
#include "app/LinkLabel.h"
#include "app/MailLabel.h"
#include "app/Pictures.h"
#include "core/Exceptions.h"
#include "info/LicenceNotice.h"
#include "platform/kit/DesktopCustomButton.h"
#include "platform/services/Line.h"
#include "platform/services/TabPanel.h"
#include "platform/services/WindowRegistry.h"

namespace {

// Controls sit at absolute positions designed for this size. The tab panel spans x 20 to 642 (20 +
// 622) and the button ends at 642 too (486 + 156), which leaves a margin of 20 on the right.
constexpr int DesignWidth = 662;
constexpr int DesignHeight = 318;

// The values are the tab indexes handed to the tab panel, so their order must stay the same as the
// order of the captions added in _CreateControls0().
enum Page { Entwickler = 0, Lizenzen = 1, Plugins = 2, Sound = 3 };

QString makerHost() { return QUrl(QString::fromUtf8(BuildConfig::MakerSite)).host(); }

}  // namespace

// Creates no controls, so the accessors are of use only after Construct(). Because the building
// happens outside the constructor, the virtual handlers called from it reach the overrides of a
// derived class.
frmCopyright::frmCopyright() = default;
frmCopyright::~frmCopyright() = default;

// The order matters: OpenControls() needs the Open handlers set during creation, and
// Event_Opening() needs the finished labels and the sizes of the canvases.
void frmCopyright::Construct() {
  Layout();
  CreateControls();
  OpenControls();
  Event_Opening();
}

void frmCopyright::Layout() {
  // Background colour white, not painted: the standard window background shows.
  setAutoFillBackground(false);
  setWindowTitle(QStringLiteral("Copyright"));
  // A movable modal dialog of fixed size with a close box only; placed by the platform.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // No layout manager arranges the controls, so a resized window would leave them where they are.
  setFixedSize(DesignWidth, DesignHeight);
  setSizeGripEnabled(false);
}

void frmCopyright::CreateControls() { _CreateControls0(); }

// Creates the controls in a fixed order that OpenControls() later follows. The tab panel comes
// first because the helpers below use it to find the parent page and to place a control there.
void frmCopyright::_CreateControls0() {
  using Zafo::Label;
  // The helpers capture this pointer by reference, so they see the panel once it is assigned;
  // calling them for a page before that would use a null pointer.
  Zafo::TabPanel* tabs = nullptr;
  auto onPage = [&](QWidget* control, int page, const QRect& windowRect) {
    tabs->PlaceOnPage(control, page, windowRect, this);
  };
  // A control on a page must have that page as its parent, so that it shows and hides with its
  // tab.
  auto pageOf = [&](int page) { return tabs->widget(page); };
  // A plain label: colour first (as the creation sets it), then the design values.
  auto label = [&](const char* name, int page, const QRect& rect, const QString& text,
                   Zafo::Color color, Qt::Alignment align, bool bold, bool italic, bool underline) {
    // The name is the key under which the accessor finds the label later. A negative page makes
    // the window itself the parent, as for Label4 below the tabs.
    auto* l = controls_.Create<Label>(QString::fromLatin1(name),
                                      page < 0 ? static_cast<QWidget*>(this) : pageOf(page));
    l->SetTextColor(color);
    QFont f = Zafo::SystemFont(0, bold);
    f.setItalic(italic);
    l->setFont(f);
    l->SetUnderline(underline);
    l->setText(text);
    // Callers pass the horizontal part only; the text is centred vertically in its rectangle in
    // every case.
    l->setAlignment(align | Qt::AlignVCenter);
    // A direct child of the window takes the rectangle as it stands, while one on a page has to go
    // through the tab panel.
    if (page < 0)
      l->setGeometry(rect);
    else
      onPage(l, page, rect);
    return l;
  };
  // Shared look of the mail and web links; only the normal link colour differs between them. The
  // mail and maker links pass black, the same as their text colour.
  auto linkStyle = [](HyperlinkLabel* l, Zafo::Color linkColor) {
    l->LinkColor = linkColor;
    l->HighlightColor = 0x0080FF;
    l->UnderlineLink = true;
    l->LineMouseover = true;
    l->MousePointer = true;
    l->ShowTooltipURL = false;
  };
  const Qt::Alignment centre = Qt::AlignHCenter;

  // 1 TabPanel1
  tabs = controls_.Add<Zafo::TabPanel>("TabPanel1", this, {20, 20, 622, 241}, this);
  tabs->setFont(Zafo::SystemFont(0));
  // Each caption adds one page, and the position in this list becomes its index in Page.
  for (const char* caption : {"Entwickler", "Lizenzen", "Plugins", "Sound"})
    tabs->AddPage(QString::fromLatin1(caption));
  tabs->setCurrentIndex(Entwickler);

  // 2 Canvas1: the maker's logo
  auto* makerLogo = controls_.Create<Zafo::Canvas>("Canvas1", pageOf(Entwickler));
  // Stands in until Event_Opening() sets a copy scaled to the size of this canvas.
  makerLogo->SetBackdrop(Zafo::Kerbaum_Logo_300px());
  onPage(makerLogo, Entwickler, QRect(49, 62, 250, 38));

  // 3 Label1: the maker's address block
  QStringList address = QString::fromUtf8(BuildConfig::MakerAddress).split(QLatin1Char('|'));
  Label* addressBlock =
      label("Label1", Entwickler, QRect(40, 108, 268, 86), address.join(QLatin1Char('\n')),
            0x000000, centre, false, false, false);
  // The configured address separates its lines with '|', so "Name|Street|Town" becomes three
  // lines, which the label can show only in multiline mode.
  addressBlock->SetMultiline(true);

  // 4 TextArea1: the licence notice
  auto* licence = controls_.Create<QTextEdit>("TextArea1", pageOf(Lizenzen));
  {
    QPalette palette = licence->palette();
    // A palette holds separate colours for each state. Setting all three keeps the notice black on
    // white when the window loses the focus or the control is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, QPalette::Base, Zafo::ToQColor(0xFFFFFF));
      palette.setColor(group, QPalette::Text, Zafo::ToQColor(0x000000));
    }
    licence->setPalette(palette);
  }
  licence->setFont(Zafo::SystemFont(0));
  licence->setAcceptRichText(false);
  // Set as plain text, so characters such as '<' or '&' in the notice appear literally and are not
  // taken for markup.
  licence->setPlainText(Zafo::LicenceNotice());
  licence->setReadOnly(true);
  licence->setFrameShape(QFrame::StyledPanel);
  licence->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Lines wrap at the width of the widget, so the text scrolls only vertically.
  licence->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  licence->setLineWrapMode(QTextEdit::WidgetWidth);
  licence->setAlignment(Qt::AlignLeft);
  onPage(licence, Lizenzen, QRect(40, 58, 582, 183));

  // 5 Line1: divides the maker's column from the program's
  auto* divider = controls_.Create<Zafo::Line>("Line1", pageOf(Entwickler));
  divider->SetLineColor(0xC0C0C0);
  divider->SetThickness(2);
  {
    // The line takes its points relative to its page, so the page's origin is subtracted from the
    // window coordinates. With an origin of (22, 44), for example, the ends (331, 50) and (331,
    // 250) become (309, 6) and (309, 206).
    const QPoint origin = tabs->PageOriginIn(this);
    divider->SetPoints(QPoint(331, 50) - origin, QPoint(331, 250) - origin);
  }

  // 6 Canvas2: the product title
  auto* title = controls_.Create<Zafo::Canvas>("Canvas2", pageOf(Entwickler));
  // This first picture is replaced by a different, smaller one in Event_Opening().
  title->SetBackdrop(Zafo::Zafo2024_gross_300_48());
  onPage(title, Entwickler, QRect(388, 62, 205, 33));

  // 7 .. 13 the program's column
  label("lblVersion", Entwickler, QRect(351, 95, 271, 20), QStringLiteral("Untitled"), 0xFF0000,
        centre, false, true, false);
  label("lblEdition", Entwickler, QRect(351, 133, 271, 20), QStringLiteral("Edition"), 0x000000,
        centre, true, false, false);
  label("lblDatum", Entwickler, QRect(351, 178, 271, 20), QStringLiteral("Stand: 16.11.2022"),
        0x000000, centre, true, false, false);
  label("lblDatum1", Entwickler, QRect(351, 210, 271, 20), QStringLiteral("Verwendete Lizenz:"),
        0x818181, centre, false, false, true);
  // Event_Opening() does not touch this label, so the text given here is the one the user sees.
  label("lblLizenz", Entwickler, QRect(351, 228, 271, 20), QStringLiteral("Free"), 0x000000, centre,
        true, false, false);
  label("lblDatum2", Entwickler, QRect(351, 116, 271, 20), QStringLiteral("Edition (System):"),
        0x818181, centre, false, false, true);
  label("lblDatum3", Entwickler, QRect(351, 160, 271, 20), QStringLiteral("Stand letzte Version:"),
        0x818181, centre, false, false, true);

  // 14, 15 the plug-in's version and its caption
  label("lblPlugin1", Plugins, QRect(40, 84, 582, 20), QStringLiteral("Plugin"), 0x000000, centre,
        true, false, false);
  label("lblPlugins", Plugins, QRect(40, 58, 582, 29), QStringLiteral("Verwendete Plugins:"),
        0x818181, centre, false, false, true);

  // 16 Label2: the maker's e-mail address
  const QString makerMail = QString::fromUtf8(BuildConfig::MakerMail);
  auto* mail = controls_.Create<::MailLabel>("Label2", pageOf(Entwickler));
  mail->SetTextColor(0x000000);
  mail->Mail = makerMail;
  mail->Subject = QStringLiteral("Plixwerk (multi)");
  mail->Message = QString();
  linkStyle(mail, 0x000000);
  mail->setFont(Zafo::SystemFont(0));
  mail->setText(QStringLiteral("E-Mail: ") + makerMail);
  mail->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  // The left edge of 40 is provisional: Label2_Open() moves the label to 100.
  onPage(mail, Entwickler, QRect(40, 200, 268, 20));
  // Has to be set before OpenControls() runs, because that is when the handler places the label.
  mail->Open = [this](HyperlinkLabel* l) { Label2_Open(l); };

  // 17 MailLabel1: the maker's web site (a web link despite its name)
  auto* site = controls_.Create<::LinkLabel>("MailLabel1", pageOf(Entwickler));
  site->SetTextColor(0x000000);
  // Built from the host alone, so a path or port in the configured address is dropped and the link
  // uses plain http.
  site->URL = QStringLiteral("http://") + makerHost();
  linkStyle(site, 0x000000);
  site->setFont(Zafo::SystemFont(0));
  site->setText(QStringLiteral("Internet: ") + makerHost());
  site->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  onPage(site, Entwickler, QRect(40, 221, 268, 20));
  site->Open = [this](HyperlinkLabel* l) { MailLabel1_Open(l); };

  // 18 Label3: the plug-in vendor's web site
  const QString vendor = QString::fromUtf8(BuildConfig::PluginVendorSite);
  auto* vendorLink = controls_.Create<::LinkLabel>("Label3", pageOf(Plugins));
  vendorLink->SetTextColor(0x000000);
  // Used whole and unchanged, both as the target and as the visible text, unlike the maker's site,
  // which is cut down to its host.
  vendorLink->URL = vendor;
  linkStyle(vendorLink, 0x0080FE);
  vendorLink->setToolTip(QStringLiteral("Klicken Sie hier, um die Internetseite zu öffnen."));
  vendorLink->setFont(Zafo::SystemFont(0));
  vendorLink->setText(vendor);
  vendorLink->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  onPage(vendorLink, Plugins, QRect(40, 116, 582, 20));
  vendorLink->Open = [this](HyperlinkLabel* l) { Label3_Open(l); };

  // 19, 20 the sound credit and its caption
  label("lblPlugin2", Sound, QRect(232, 84, 133, 20), QStringLiteral("Sound Effect from"), 0x000000,
        Qt::AlignRight, true, false, false);
  label("lblPlugins1", Sound, QRect(40, 58, 582, 29), QStringLiteral("Verwendete Soundeffekte:"),
        0x818181, centre, false, false, true);

  // 21 LinkLabel1: the sound-effect site
  auto* sounds = controls_.Create<::LinkLabel>("LinkLabel1", pageOf(Sound));
  sounds->SetTextColor(0x000000);
  // No Open handler is set for this link, so no handler of this class moves it away from its place
  // beside the "Sound Effect from" label.
  sounds->URL = QStringLiteral("https://") + QString::fromUtf8(BuildConfig::SoundSiteHost) +
                QStringLiteral(
                    "/sound-effects/?utm_source=link-attribution&utm_medium=referral"
                    "&utm_campaign=music&utm_content=104055");
  linkStyle(sounds, 0x0096FF);
  sounds->setFont(Zafo::SystemFont(0, true));
  sounds->setText(QStringLiteral("Pixabay"));
  sounds->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  onPage(sounds, Sound, QRect(370, 82, 60, 20));

  // 22 lblGSversion: the release in the corner of the plug-in page
  label("lblGSversion", Plugins, QRect(589, 232, 45, 22), QStringLiteral("R50"), 0x818181,
        Qt::AlignRight, false, true, false);

  // 23 Label4: the maker's rights notice, below the tabs
  label("Label4", -1, QRect(20, 273, 456, 22), QString::fromUtf8(BuildConfig::RightsNotice),
        0x818181, Qt::AlignLeft, false, false, false);

  // 24 CustomButton1
  auto* ok = controls_.Add<DesktopCustomButton>("CustomButton1", this, {486, 273, 156, 22}, this);
  ok->SetCaption(QStringLiteral("OK"));
  ok->SetCaptionAlign(2);
  ok->SetCaptionPlacement(0);
  ok->SetCaptionDeltaX(0);
  ok->SetCaptionDeltaY(0);
  ok->SetIcon(Zafo::Picture());
  ok->setFont(Zafo::SystemFont(0));
  // The lambda calls the virtual handler, so an override in a derived class takes effect. With
  // this window as the context object, the connection ends when the window is destroyed.
  connect(ok, &DesktopCustomButton::Pressed, this,
          [this](DesktopCustomButton* b) { CustomButton1_Pressed(b); });
}

// Walks the whole control table and skips whatever is not a label, such as the canvases, the text
// area and the button. Label3 is placed by the width of lblPlugin1, so both must exist before this
// runs.
void frmCopyright::OpenControls() {
  // Each label's own opening, in creation order; the link labels size themselves and then
  // raise Open.
  for (const QString& name : controls_.Names())
    if (auto* l = controls_.Find<Zafo::Label>(name)) l->Open();
}

// ---- Placement in window coordinates

int frmCopyright::LeftInWindow(const QWidget* control) const {
  // The position of a direct child already is a window coordinate. Any other control is taken to
  // sit directly on a page of TabPanel1, so the page's origin is added; a control nested deeper
  // would give a wrong result.
  if (control->parentWidget() == this) return control->x();
  return control->x() + TabPanel1()->PageOriginIn(const_cast<frmCopyright*>(this)).x();
}

void frmCopyright::SetLeftInWindow(QWidget* control, int left) {
  // Moves by the difference, so the same code serves controls on the window and on a page. With a
  // page origin of 24, a label at x 16 has the window position 40; moving it to 100 gives a shift
  // of 60 and a new x of 76.
  const int shift = left - LeftInWindow(control);
  control->move(control->x() + shift, control->y());
}

// Takes half of each width and adds a fixed 45, then cuts the fraction off. Widths of 582 and 201
// give 291 - 100.5 + 45 = 235.5, so the result is 235. It uses no window state and can be called
// without one.
int frmCopyright::LinkLeft(int pluginLabelWidth, int linkWidth) {
  const double left = double(pluginLabelWidth) / 2.0 - double(linkWidth) / 2.0 + 45.0;
  return int(std::trunc(left));
}

QString frmCopyright::PluginVersionText() {
  // qVersion() names the Qt library loaded at run time, which can be newer than the one the
  // program was compiled against.
  return QStringLiteral("Qt ") + QString::fromLatin1(qVersion());
}

// Draws the first representation of source into a new picture of exactly the given size and leaves
// source as it is. Proportions are not kept: a 400 x 100 source drawn into 200 x 25 is halved in
// width but quartered in height. An empty source or a side outside 1 to 32767 raises an exception.
Zafo::Picture frmCopyright::ScaledTo(const Zafo::Picture& source, const QSize& size) {
  if (source.isNull())
    throw Zafo::NilObjectException(QStringLiteral("Das Bild fehlt oder ist nicht lesbar."));
  if (size.width() < 1 || size.height() < 1 || size.width() > 32767 || size.height() > 32767)
    throw Zafo::InvalidArgumentException(
        QStringLiteral("Bildgröße außerhalb des gültigen Bereichs: %1 x %2")
            .arg(size.width())
            .arg(size.height()));
  const QPixmap original = source.Representation(0);
  QPixmap scaled(size);
  // A new pixmap starts with undefined content; clearing it first keeps the transparent parts of
  // the source transparent.
  scaled.fill(Qt::transparent);
  {
    // The inner block ends the painter before the pixmap is handed on, since a pixmap should not
    // be copied while a painter is still active on it.
    QPainter p(&scaled);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Each axis by its own factor: the whole source into the whole picture.
    p.drawPixmap(QRect(QPoint(0, 0), size), original, QRect(QPoint(0, 0), original.size()));
  }
  return Zafo::Picture::FromPixmaps({scaled});
}

// ---- Control accessors

Zafo::TabPanel* frmCopyright::TabPanel1() const {
  // Name and type in each accessor must match those used in _CreateControls0(); renaming a control
  // means changing both places.
  return controls_.Get<Zafo::TabPanel>(QStringLiteral("TabPanel1"));
}
Zafo::Canvas* frmCopyright::Canvas1() const {
  return controls_.Get<Zafo::Canvas>(QStringLiteral("Canvas1"));
}
Zafo::Label* frmCopyright::Label1() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("Label1"));
}
QTextEdit* frmCopyright::TextArea1() const {
  return controls_.Get<QTextEdit>(QStringLiteral("TextArea1"));
}
Zafo::Line* frmCopyright::Line1() const {
  return controls_.Get<Zafo::Line>(QStringLiteral("Line1"));
}
Zafo::Canvas* frmCopyright::Canvas2() const {
  return controls_.Get<Zafo::Canvas>(QStringLiteral("Canvas2"));
}
Zafo::Label* frmCopyright::lblVersion() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("lblVersion"));
}
Zafo::Label* frmCopyright::lblEdition() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("lblEdition"));
}
Zafo::Label* frmCopyright::lblDatum() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("lblDatum"));
}
Zafo::Label* frmCopyright::lblDatum1() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("lblDatum1"));
}
Zafo::Label* frmCopyright::lblLizenz() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("lblLizenz"));
}
Zafo::Label* frmCopyright::lblDatum2() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("lblDatum2"));
}
Zafo::Label* frmCopyright::lblDatum3() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("lblDatum3"));
}
Zafo::Label* frmCopyright::lblPlugin1() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("lblPlugin1"));
}
Zafo::Label* frmCopyright::lblPlugins() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("lblPlugins"));
}
Zafo::Label* frmCopyright::lblPlugin2() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("lblPlugin2"));
}
Zafo::Label* frmCopyright::lblPlugins1() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("lblPlugins1"));
}
Zafo::Label* frmCopyright::lblGSversion() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("lblGSversion"));
}
Zafo::Label* frmCopyright::Label4() const {
  return controls_.Get<Zafo::Label>(QStringLiteral("Label4"));
}
::MailLabel* frmCopyright::Label2() const {
  return controls_.Get<::MailLabel>(QStringLiteral("Label2"));
}
::LinkLabel* frmCopyright::MailLabel1() const {
  return controls_.Get<::LinkLabel>(QStringLiteral("MailLabel1"));
}
::LinkLabel* frmCopyright::Label3() const {
  return controls_.Get<::LinkLabel>(QStringLiteral("Label3"));
}
::LinkLabel* frmCopyright::LinkLabel1() const {
  return controls_.Get<::LinkLabel>(QStringLiteral("LinkLabel1"));
}
DesktopCustomButton* frmCopyright::CustomButton1() const {
  return controls_.Get<DesktopCustomButton>(QStringLiteral("CustomButton1"));
}

// ---- Handlers

void frmCopyright::Label2_Open(HyperlinkLabel* label) { SetLeftInWindow(label, 100); }

// Replaces the design position of 40 with a fixed left edge of 106, whatever width the link has
// given itself.
void frmCopyright::MailLabel1_Open(HyperlinkLabel* label) { SetLeftInWindow(label, 106); }

void frmCopyright::Label3_Open(HyperlinkLabel* label) {
  // Unlike the two handlers above, this position depends on the link's own width, so it can be
  // worked out only after the label has sized itself.
  SetLeftInWindow(label, LinkLeft(lblPlugin1()->width(), Label3()->width()));
}

void frmCopyright::CustomButton1_Pressed(DesktopCustomButton*) {
  // The lookup returns null during shutdown, hence the test. Closing ends in done(), where the
  // clean-up happens.
  if (::frmCopyright* w = Zafo::frmCopyright()) w->close();
}

// Runs last in Construct() and overwrites the design values from creation. An exception from
// ScaledTo() leaves the method before the texts are set.
void frmCopyright::Event_Opening() {
  // 1, 2: the logos, scaled to their canvases.
  Canvas1()->SetBackdrop(ScaledTo(Zafo::Kerbaum_Logo_300px(), Canvas1()->size()));
  Canvas2()->SetBackdrop(ScaledTo(Zafo::Zafo2024__klein205_33(), Canvas2()->size()));
  // 3 .. 7: the texts.
  const ::App& a = Zafo::CheckedApp();
  lblVersion()->setText(QStringLiteral("V%1.%2.%3.%4")
                            .arg(a.MajorVersion)
                            .arg(a.MinorVersion)
                            .arg(a.BugVersion)
                            .arg(a.NonReleaseVersion));
  lblEdition()->setText(QStringLiteral("Windows"));
  // Replaces the fixed design date with the build date, written out in the long form of the
  // program's default locale.
  lblDatum()->setText(QLocale().toString(a.Erstellungsdatum().date(), QLocale::LongFormat));
  lblPlugin1()->setText(PluginVersionText());
  // Overwrites the "R50" given at creation, so a new release number has to be entered here to be
  // seen.
  lblGSversion()->setText(QStringLiteral("R52"));
}

// Ends the modal loop first, then cleans up once.
void frmCopyright::done(int result) {
  QDialog::done(result);
  // A second call still reaches QDialog::done(), but must not remove the window from the registry
  // or schedule its deletion again.
  if (closed_) return;
  closed_ = true;
  // Once the window is out of the registry, the next request for it builds a new one instead of
  // returning this closed one.
  Zafo::WindowRegistry::Remove(QString::fromLatin1(RegisteredName), this);
  // Deletion waits for the event loop, because the button's handler and exec() may still be
  // running on this object.
  deleteLater();
}

namespace Zafo {
::frmCopyright* frmCopyright() { return AccessWindow<::frmCopyright>(); }
}  // namespace Zafo
