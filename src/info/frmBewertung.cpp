/*
 * Shows the rating dialog, in which the user sets stars and may write a message to send by e-mail.
 * Construct() builds the window and its controls and then loads the program's rating into the
 * stars. From then on the dialog works on its own controls, and the program's rating is written
 * back only in done(), through Event_Closing(). Sending a mail is independent of that: it reads
 * the controls as they stand and leaves the window open. The controls are kept by name in
 * controls_, and the handlers reach them through the accessors.
 */
#include "info/frmBewertung.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QTextEdit>
#include <exception>

#include "BuildConfig.h"
#include "app/App.h"
#include "app/Pictures.h"
#include "calculator/Window1.h"
#include "core/FeedbackMail.h"
#include "platform/kit/DesktopCustomButton.h"
#include "platform/kit/DesktopCustomCheckBox.h"
#include "platform/pack/GraffitiNote.h"
#include "platform/pack/GraffitiRating.h"
#include "platform/pack/GraffitiWindowNotifier.h"
#include "platform/pack/PackStyle.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WindowPlacement.h"
#include "platform/services/WindowRegistry.h"

// Serves as a switch only: Event_Closing() asks it whether debug output is on but writes the line
// through qDebug(). A logging rule such as zafo.rating.debug=false therefore silences that line.
Q_LOGGING_CATEGORY(lcRating, "zafo.rating")

namespace {

// The control rectangles below are fixed positions within this size. The note, the text field and
// both buttons end at x = 600 (20 + 580, 27 + 573, 252 + 348, 498 + 102), which leaves a margin of
// 20; a new width means moving them too.
constexpr int DesignWidth = 620;
constexpr int DesignHeight = 396;

}  // namespace

frmBewertung::frmBewertung() = default;
frmBewertung::~frmBewertung() = default;

// The order matters: Event_Opening() sets the stars through GraffitiRating1(), which needs the
// control that CreateControls() has made.
void frmBewertung::Construct() {
  Layout();
  CreateControls();
  Event_Opening();
}

void frmBewertung::Layout() {
  // Background colour white, not painted: the backdrop picture covers the window.
  setAutoFillBackground(false);
  // Only fetched here; paintEvent() draws it.
  backdrop_ = Zafo::watercolor1325656_640();

  setWindowTitle(QStringLiteral("Bewertung"));
  // Fixed size, close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(DesignWidth, DesignHeight);
  setSizeGripEnabled(false);
  // Centred on the main screen.
  Zafo::CentreOnPrimaryScreen(this, QSize(DesignWidth, DesignHeight));
}

void frmBewertung::CreateControls() { _CreateControls0(); }

void frmBewertung::_CreateControls0() {
  // 1 GraffitiRating1
  auto* rating = controls_.Add<GraffitiRating>("GraffitiRating1", this, {260, 108, 100, 32}, this);
  Zafo::Pack::StarRatingStyle(rating);
  connect(rating, &GraffitiRating::ValueChange, this,
          [this](GraffitiRating* r) { GraffitiRating1_ValueChange(r); });
  connect(rating, &GraffitiRating::Closing, this,
          [this](GraffitiRating* r) { GraffitiRating1_Closing(r); });

  // 2 GraffitiNote1: a fixed note box. Placed last: a note takes a size set from outside as
  // its design size.
  auto* note = controls_.Create<GraffitiNote>("GraffitiNote1", this);
  note->SetBackgroundColor(0x000000);
  note->SetBarColor(0x000000);
  note->SetContentColor(0x000000);
  note->SetTitleColor(0x000000);
  note->SetStyle(3);
  note->SetType(0);
  note->SetCompact(true);
  note->SetCloseButton(false);
  note->SetAnimationTime(500);
  note->SetAutoHeight(false);
  note->SetBarSize(10);
  note->SetBorderSize(1);
  note->SetMargin(10);
  note->SetMaximumHeight(10000);
  note->SetTitle(QString());
  note->SetTitleBold(true);
  note->SetTitleFont(QStringLiteral("System"));
  note->SetTitleSize(0);
  note->SetContent(QStringLiteral(
      "Wir haben uns bei der Entwicklung dieser App sehr viel Mühe gegeben und viel Liebe in "
      "die kleinen Details gesteckt. Wir würden uns sehr über eine Bewertung von Ihnen "
      "freuen."));
  note->SetContentItalic(true);
  note->SetContentFont(QStringLiteral("System"));
  note->SetContentSize(0);
  note->SetAllowFocus(false);
  note->SetWidth(580);
  note->SetHeight(65);
  note->setGeometry(20, 20, 580, 65);

  // 3 TextArea1
  auto* text = controls_.Add<QTextEdit>("TextArea1", this, {27, 197, 573, 71}, this);
  {
    // The colours are set for the Disabled group too, because the field starts disabled and would
    // otherwise take on the style's greyed look.
    QPalette palette = text->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, QPalette::Base, Zafo::ToQColor(0xFFFFFF));
      palette.setColor(group, QPalette::Text, Zafo::ToQColor(0x000000));
    }
    text->setPalette(palette);
  }
  text->setFont(Zafo::SystemFont(0));
  text->setFrameShape(QFrame::StyledPanel);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setLineWrapMode(QTextEdit::WidgetWidth);
  text->setAcceptRichText(true);
  // Tab moves on to the next control instead of putting a tab into the message.
  text->setTabChangesFocus(true);
  text->setReadOnly(false);
  text->setPlainText(QString());
  // Stays off until CheckBox1 is ticked, like Button2 and chkVeroeffentlicht;
  // CheckBox1_ValueChanged() switches the three together.
  text->setEnabled(false);

  auto kitButton = [this](const char* name, const QString& caption, bool enabled,
                          const QRect& rect) {
    auto* button = controls_.Add<DesktopCustomButton>(QString::fromLatin1(name), this, rect, this);
    button->SetCaption(caption);
    button->SetCaptionAlign(2);
    button->setFont(Zafo::SystemFont(0));
    button->setEnabled(enabled);
    return button;
  };
  auto kitCheckBox = [this](const char* name, const QString& caption, bool enabled,
                            const QRect& rect) {
    auto* box = controls_.Add<DesktopCustomCheckBox>(QString::fromLatin1(name), this, rect, this);
    box->SetCaption(caption);
    box->setFont(Zafo::SystemFont(0));
    // The value is set before the caller connects a handler, so CheckBox1_ValueChanged() cannot
    // run while chkVeroeffentlicht is still to be made.
    box->SetValue(false);
    box->setEnabled(enabled);
    return box;
  };

  // 4 CustomButton1
  auto* close =
      kitButton("CustomButton1", QStringLiteral("Schließen"), true, QRect(498, 354, 102, 22));
  connect(close, &DesktopCustomButton::Pressed, this,
          [this](DesktopCustomButton* b) { CustomButton1_Pressed(b); });

  // 5 Button2
  auto* send = kitButton("Button2", QStringLiteral("Bewertung und Nachricht per E-Mail senden..."),
                         false, QRect(252, 312, 348, 22));
  connect(send, &DesktopCustomButton::Pressed, this,
          [this](DesktopCustomButton* b) { Button2_Pressed(b); });

  // 6 CheckBox1
  auto* message =
      kitCheckBox("CheckBox1", QStringLiteral("Ich möchte eine Nachricht dazu verfassen."), true,
                  QRect(161, 163, 312, 22));
  connect(message, &DesktopCustomCheckBox::ValueChanged, this,
          [this](DesktopCustomCheckBox* b, bool byUser) { CheckBox1_ValueChanged(b, byUser); });

  // 7 chkVeroeffentlicht
  kitCheckBox("chkVeroeffentlicht",
              QStringLiteral("Meine Bewertung darf anonymisiert veröffentlicht werden."), false,
              QRect(27, 280, 402, 22));
}

// ---- Control accessors

GraffitiRating* frmBewertung::GraffitiRating1() const {
  // Each accessor looks its control up by the name given in _CreateControls0(), so a name must be
  // changed in both places.
  return controls_.Get<GraffitiRating>(QStringLiteral("GraffitiRating1"));
}
GraffitiNote* frmBewertung::GraffitiNote1() const {
  return controls_.Get<GraffitiNote>(QStringLiteral("GraffitiNote1"));
}
QTextEdit* frmBewertung::TextArea1() const {
  return controls_.Get<QTextEdit>(QStringLiteral("TextArea1"));
}
DesktopCustomButton* frmBewertung::CustomButton1() const {
  return controls_.Get<DesktopCustomButton>(QStringLiteral("CustomButton1"));
}
DesktopCustomButton* frmBewertung::Button2() const {
  return controls_.Get<DesktopCustomButton>(QStringLiteral("Button2"));
}
DesktopCustomCheckBox* frmBewertung::CheckBox1() const {
  return controls_.Get<DesktopCustomCheckBox>(QStringLiteral("CheckBox1"));
}
DesktopCustomCheckBox* frmBewertung::chkVeroeffentlicht() const {
  return controls_.Get<DesktopCustomCheckBox>(QStringLiteral("chkVeroeffentlicht"));
}

// ---- Handlers

// A click on the stars changes only this window's control; the program's rating changes
// when the window closes.
void frmBewertung::GraffitiRating1_ValueChange(GraffitiRating*) {}
void frmBewertung::GraffitiRating1_Closing(GraffitiRating*) {}

// close() leads through QDialog's close handling and reject() to done(), as the title bar's close
// box does, so the rating is taken over on each of these ways.
void frmBewertung::CustomButton1_Pressed(DesktopCustomButton*) { close(); }

// The rating comes from the stars and not from App, whose Bewertung still holds the old value
// while the window is open. With 3 stored and 5 just clicked, the mail says 5.
void frmBewertung::Button2_Pressed(DesktopCustomButton*) {
  const ::App& a = Zafo::CheckedApp();
  Zafo::FeedbackMail mail;
  mail.address = QString::fromUtf8(BuildConfig::FeedbackAddress);
  mail.publicationAllowed = chkVeroeffentlicht()->Value();
  mail.majorVersion = a.MajorVersion;
  mail.minorVersion = a.MinorVersion;
  mail.bugVersion = a.BugVersion;
  mail.nonReleaseVersion = a.NonReleaseVersion;
  mail.rating = GraffitiRating1()->Value();
  // The field accepts rich text, but only its plain text goes into the mail; pasted formatting is
  // dropped.
  mail.message = TextArea1()->toPlainText();
  Zafo::OpenURL(mail.MailtoAddress());
}

// Unticking only disables the controls: the text and the publication tick are kept and are there
// again after the next tick.
void frmBewertung::CheckBox1_ValueChanged(DesktopCustomCheckBox*, bool) {
  if (CheckBox1()->Value()) {
    TextArea1()->setEnabled(true);
    // The field must be enabled first, since a disabled widget takes no focus. The cursor then
    // goes to the end, so typing continues after text written earlier.
    TextArea1()->setFocus(Qt::OtherFocusReason);
    TextArea1()->moveCursor(QTextCursor::End);
    chkVeroeffentlicht()->setEnabled(true);
    Button2()->setEnabled(true);
  } else {
    TextArea1()->setEnabled(false);
    chkVeroeffentlicht()->setEnabled(false);
    Button2()->setEnabled(false);
  }
}

void frmBewertung::Event_Opening() { GraffitiRating1()->SetValue(Zafo::CheckedApp().Bewertung); }

void frmBewertung::Event_Closing() {
  ::App& a = Zafo::CheckedApp();
  // Stored first, because the main window's stars and the log line both take the value from here.
  // If a later step throws, the program already has the new rating.
  a.Bewertung = GraffitiRating1()->Value();
  // The main window is there while the program runs; at its very end there may be none
  // left to hand the rating to.
  if (::Window1* main = Zafo::Window1()) {
    main->GraffitiRating1()->SetValue(a.Bewertung);
    main->SettingsSpeichern();
  }
  // The bare rating text, as the settings log writes its lines: the message format puts a
  // category's name in front of every line but the default category's. The rating category
  // still decides whether the line is written.
  if (lcRating().isDebugEnabled()) qDebug().noquote() << Zafo::RatingText(a.Bewertung);
}

// The first call does the closing work; a later one only passes its result to QDialog.
void frmBewertung::done(int result) {
  if (closed_) {
    QDialog::done(result);
    return;
  }
  // Set before Event_Closing() runs, so that a nested call of done() from there cannot start the
  // closing work a second time.
  closed_ = true;
  // The window closes also when a step of the closing fails; the failure then goes on to
  // the report of unhandled errors.
  std::exception_ptr failure;
  try {
    Event_Closing();
  } catch (...) {
    failure = std::current_exception();
  }
  QDialog::done(result);
  Zafo::WindowRegistry::Remove(QString::fromLatin1(RegisteredName), this);
  // Deletion waits for the event loop, because this may run inside a handler of one of the
  // window's own buttons, and the rest of this method still needs the object.
  deleteLater();
  // Comes last, so the window is already hidden, taken out of the registry and due for deletion
  // when the exception leaves.
  if (failure) std::rethrow_exception(failure);
}

void frmBewertung::paintEvent(QPaintEvent* event) {
  // The backdrop at its own size at the top-left corner, behind all controls.
  if (!backdrop_.isNull()) {
    // The painter lives only in this block and has ended before QDialog::paintEvent() runs; a
    // widget takes one active painter at a time.
    QPainter p(this);
    p.drawPixmap(QPoint(0, 0), backdrop_.Best(devicePixelRatioF()));
  }
  QDialog::paintEvent(event);
}

namespace Zafo {
::frmBewertung* frmBewertung() { return AccessWindow<::frmBewertung>(); }
}  // namespace Zafo
