/*
 * Drives the rating window with real mouse and key events and checks what it shows, mails and
 * stores. Each test sets the program's rating, opens the window, and waits until it is destroyed
 * after closing. Mail addresses are caught by a hook instead of reaching a mail program, and debug
 * output is caught by a message handler. The application object, the main window and the list of
 * caught addresses are shared by all tests, so a test that depends on them resets them first.
 */
#include <QFile>
#include <QPointer>
#include <QTextEdit>
#include <QtTest>

#include "BuildConfig.h"
#include "app/App.h"
#include "calculator/Window1.h"
#include "core/GraffitiSettings.h"
#include "info/frmBewertung.h"
#include "platform/kit/DesktopCustomButton.h"
#include "platform/kit/DesktopCustomCheckBox.h"
#include "platform/pack/GraffitiNote.h"
#include "platform/pack/GraffitiRating.h"
#include "platform/pack/GraffitiWindowNotifier.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WindowRegistry.h"
#include "support/SettingsFile.h"
#include "testmain.h"

namespace {

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// Clicks the stars where they give value.
bool clickStars(GraffitiRating* rating, double value) {
  // Scans the star area from the left in half-pixel steps and clicks at the first position that
  // stands for the value. The result is false if no position gives it, or if the control holds
  // another value after the click.
  const QRectF stars = rating->StarsRect();
  for (qreal x = stars.left(); x <= stars.right(); x += 0.5) {
    if (rating->ValueAt(x) == value) {
      // Adding 1 before cutting to whole pixels keeps the click to the right of the position
      // found. For x = 10.5 this gives 11, where plain cutting would give 10 and could fall into
      // the previous half star.
      const QPoint at(int(x + 1), int(stars.center().y()));
      QTest::mouseMove(rating, at);
      QTest::mouseClick(rating, Qt::LeftButton, {}, at);
      return rating->Value() == value;
    }
  }
  return false;
}

// The debug log's lines while it lives, each as the log shows it (formatted by the message
// pattern in force).
class DebugLogCapture {
 public:
  DebugLogCapture() {
    // The list is static and outlives each capture, so lines from an earlier one must go first.
    lines().clear();
    // Qt takes a plain function pointer here, so the lambda can't capture the object; that is why
    // the lines live in a static list.
    previous_ = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
          // Messages of other types are dropped while the capture lives, as the previous handler
          // isn't called.
          if (type == QtDebugMsg) lines() << qFormatLogMessage(type, context, message);
        });
  }
  ~DebugLogCapture() { qInstallMessageHandler(previous_); }
  // A copy would put the previous handler back a second time, possibly while another capture is
  // active.
  DebugLogCapture(const DebugLogCapture&) = delete;
  DebugLogCapture& operator=(const DebugLogCapture&) = delete;
  static QStringList& lines() {
    static QStringList list;
    return list;
  }

 private:
  QtMessageHandler previous_ = nullptr;
};

}  // namespace

class TestFrmBewertung : public QObject {
  Q_OBJECT
  QString settingsFile;
  // Filled by the hook on every opened address. Tests that count entries clear it just before the
  // click they are about.
  QStringList opened;

  // The rating window as its callers get it, shown (without blocking) for the test.
  frmBewertung* openWindow(double appRating) {
    // Set before the window is fetched, because the window takes its starting stars from this
    // value.
    Zafo::App()->Bewertung = appRating;
    frmBewertung* w = Zafo::frmBewertung();
    w->show();
    w->activateWindow();
    return w;
  }
  // The pointer turns null by itself when the window is destroyed. The wait runs the event loop,
  // so a deletion that is put off until later can still take place.
  void closeWindow(QPointer<frmBewertung> w) {
    if (w) w->close();
    QTRY_VERIFY(w.isNull());
  }

 private slots:
  void initTestCase() {
    settingsFile = GraffitiSettings::DefaultFile().absoluteFilePath();
    // The hook holds a pointer to this test object, so it has to be removed again before the
    // object goes away.
    Zafo::SetUrlOpenerHook([this](const QString& a) { opened << a; });
    // The main window must exist before the closing tests, which read its stars.
    QVERIFY(Zafo::Window1());
    // Drops whatever was shown during start-up, so the later check for an empty list covers the
    // tests alone.
    ZafoTest::shownMessages().clear();
  }
  void cleanupTestCase() { Zafo::SetUrlOpenerHook(nullptr); }

  void designState() {
    QPointer<frmBewertung> w = openWindow(-1);
    QCOMPARE(w->windowTitle(), QStringLiteral("Bewertung"));
    QCOMPARE(w->size(), QSize(620, 396));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(w->minimumSize(), QSize(620, 396));
    QCOMPARE(w->maximumSize(), QSize(620, 396));
    QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);

    struct Row {
      QWidget* control;
      QRect geometry;
      bool enabled;
    };
    // Positions count from the window's top left corner, since the loop also requires the window
    // to be each control's direct parent. The three disabled controls are the ones that wait for
    // the tick in CheckBox1.
    const Row rows[] = {{w->GraffitiRating1(), {260, 108, 100, 32}, true},
                        {w->GraffitiNote1(), {20, 20, 580, 65}, true},
                        {w->TextArea1(), {27, 197, 573, 71}, false},
                        {w->CustomButton1(), {498, 354, 102, 22}, true},
                        {w->Button2(), {252, 312, 348, 22}, false},
                        {w->CheckBox1(), {161, 163, 312, 22}, true},
                        {w->chkVeroeffentlicht(), {27, 280, 402, 22}, false}};
    for (const Row& r : rows) {
      QCOMPARE(r.control->geometry(), r.geometry);
      QCOMPARE(r.control->isEnabled(), r.enabled);
      QCOMPARE(r.control->parentWidget(), w.data());
    }
    QCOMPARE(w->CustomButton1()->Caption(), QStringLiteral("Schließen"));
    QCOMPARE(w->Button2()->Caption(),
             QStringLiteral("Bewertung und Nachricht per E-Mail senden..."));
    QCOMPARE(w->CheckBox1()->Caption(),
             QStringLiteral("Ich möchte eine Nachricht dazu verfassen."));
    QCOMPARE(w->chkVeroeffentlicht()->Caption(),
             QStringLiteral("Meine Bewertung darf anonymisiert veröffentlicht werden."));
    QVERIFY(!w->CheckBox1()->Value() && !w->chkVeroeffentlicht()->Value());
    QCOMPARE(w->GraffitiNote1()->Content(),
             QStringLiteral("Wir haben uns bei der Entwicklung dieser App sehr viel Mühe gegeben "
                            "und viel Liebe in die kleinen Details gesteckt. Wir würden uns sehr "
                            "über eine Bewertung von Ihnen freuen."));
    QVERIFY(w->GraffitiNote1()->ContentItalic());
    QCOMPARE(w->GraffitiNote1()->Style(), 3);
    QVERIFY(w->TextArea1()->toPlainText().isEmpty());
    QVERIFY(w->TextArea1()->tabChangesFocus());
    QCOMPARE(w->GraffitiRating1()->DisplayText(), QStringLiteral("Bewerten"));
    QCOMPARE(Zafo::frmBewertung(), w.data());  // one window at a time
    closeWindow(w);
  }

  void openingLoadsTheRating_data() {
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("never rated") << 0.0 << 0.0 << QStringLiteral("0 Sterne");
    QTest::newRow("no rating") << -1.0 << -1.0 << QStringLiteral("Bewerten");
    QTest::newRow("half star") << 4.5 << 4.5 << QStringLiteral("4,5 Sterne");
    // Stored numbers outside -1 to 5 are pulled to the nearer end: 7 becomes 5, and -3 becomes -1,
    // which reads as no rating.
    QTest::newRow("edited file, too high") << 7.0 << 5.0 << QStringLiteral("5 Sterne");
    QTest::newRow("edited file, too low") << -3.0 << -1.0 << QStringLiteral("Bewerten");
    // clang-format on
  }
  void openingLoadsTheRating() {
    QFETCH(double, stored);
    QFETCH(double, shown);
    QFETCH(QString, text);
    QPointer<frmBewertung> w = openWindow(stored);
    QCOMPARE(w->GraffitiRating1()->Value(), shown);
    QCOMPARE(w->GraffitiRating1()->DisplayText(), text);
    closeWindow(w);
    QCOMPARE(Zafo::App()->Bewertung, shown);  // closing stores the clamped number
  }

  void messageControlsFollowTheTick() {
    QPointer<frmBewertung> w = openWindow(3);
    click(w->CheckBox1());
    QVERIFY(w->CheckBox1()->Value());
    QVERIFY(w->TextArea1()->isEnabled() && w->chkVeroeffentlicht()->isEnabled() &&
            w->Button2()->isEnabled());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->TextArea1()));
    QTest::keyClicks(w->TextArea1(), QStringLiteral("Hallo"));
    // Puts the cursor at the front on purpose, so that finding it at position 5 later proves that
    // ticking again moved it to the end.
    w->TextArea1()->moveCursor(QTextCursor::Start);
    click(w->chkVeroeffentlicht());
    QVERIFY(w->chkVeroeffentlicht()->Value());

    // Taking the tick away only disables the controls; the text and the consent have to survive
    // it.
    click(w->CheckBox1());
    QVERIFY(!w->TextArea1()->isEnabled() && !w->chkVeroeffentlicht()->isEnabled() &&
            !w->Button2()->isEnabled());
    QCOMPARE(w->TextArea1()->toPlainText(), QStringLiteral("Hallo"));
    QVERIFY(w->chkVeroeffentlicht()->Value());

    click(w->CheckBox1());
    QVERIFY(w->TextArea1()->isEnabled());
    QCOMPARE(w->TextArea1()->textCursor().position(), 5);  // after the last character
    closeWindow(w);
  }

  void emailCarriesRatingMessageAndConsent() {
    QPointer<frmBewertung> w = openWindow(1);
    // The window starts at 1 and is clicked to 4.5, so the mail shows whether it uses the window's
    // stars or the program's rating.
    QVERIFY(clickStars(w->GraffitiRating1(), 4.5));
    click(w->CheckBox1());
    QTest::keyClicks(w->TextArea1(), QStringLiteral("Tolles Programm!"));
    QTest::keyClick(w->TextArea1(), Qt::Key_Return);
    QTest::keyClicks(w->TextArea1(), QStringLiteral("Danke"));
    click(w->chkVeroeffentlicht());
    opened.clear();
    click(w->Button2());
    const QString expected =
        QStringLiteral("mailto:") + QString::fromUtf8(BuildConfig::FeedbackAddress) +
        QStringLiteral(
            "?subject=Bewertung%20Zafo.%202024%20(4.5%20%E2%AD%90%EF%B8%8F)"
            "&body=Tolles%20Programm!%0D%0ADanke%0D%0A%0D%0A%0D%0A"
            "Ver%C3%B6ffentlichung:%20Anonymisierte%20Ver%C3%B6ffentlichung%20genehmigt."
            "%0D%0AVersion:%20" ZAFO_VERSION_TEXT
            "%0D%0AEdition:%20Freeware%0D%0ASystem:%20Windows"
            "%0D%0ASterne:%204.5");
    QCOMPARE(opened, QStringList{expected});

    // Twice: handed over twice; the window stays and the program's rating waits.
    click(w->Button2());
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.at(1), expected);
    QVERIFY(w->isVisible());
    // Sending must not store anything: the mail says 4.5 while the program still holds the 1 it
    // was opened with.
    QCOMPARE(Zafo::App()->Bewertung, 1.0);
    closeWindow(w);
  }

  void closingHandsTheRatingToTheMainWindow_data() {
    QTest::addColumn<bool>("byCloseBox");
    // clang-format off
    QTest::newRow("Schließen") << false;
    QTest::newRow("close box") << true;
    // clang-format on
  }
  void closingHandsTheRatingToTheMainWindow() {
    QFETCH(bool, byCloseBox);
    ::Window1* main = Zafo::Window1();
    // Differs from both the opening value 0 and the clicked 3.5, so any handover shows, whether
    // too early or with the wrong number.
    main->GraffitiRating1()->SetValue(-1);
    QPointer<frmBewertung> w = openWindow(0);
    QVERIFY(clickStars(w->GraffitiRating1(), 3.5));
    QCOMPARE(Zafo::App()->Bewertung, 0.0);  // the window's own until it closes
    QCOMPARE(main->GraffitiRating1()->Value(), -1.0);
    // With the old file gone, the value read back below can only come from the save on closing.
    QFile::remove(settingsFile);

    {
      // The capture has to span the wait as well, since the line may be logged at any time until
      // the window is gone.
      DebugLogCapture log;
      if (byCloseBox)
        w->close();
      else
        click(w->CustomButton1());
      QTRY_VERIFY(w.isNull());
      // A point is expected even though the window itself shows the number with a comma.
      QCOMPARE(DebugLogCapture::lines(), QStringList{"3.5"});  // the text alone
    }
    QCOMPARE(Zafo::App()->Bewertung, 3.5);
    QCOMPARE(main->GraffitiRating1()->Value(), 3.5);
    QCOMPARE(ZafoTest::SettingsValue(settingsFile, QStringLiteral("AppBewertung")).toDouble(), 3.5);
    QVERIFY(!Zafo::WindowRegistry::Find(QString::fromLatin1(frmBewertung::RegisteredName)));
    QVERIFY(ZafoTest::shownMessages().isEmpty());
  }

  void neverRatedClosesWithZero() {
    ::Window1* main = Zafo::Window1();
    // Starting the main window at -1 makes the handover of a plain 0 visible: its text goes from
    // "Bewerten" to "0 Sterne".
    main->GraffitiRating1()->SetValue(-1);
    QCOMPARE(main->GraffitiRating1()->DisplayText(), QStringLiteral("Bewerten"));
    QPointer<frmBewertung> w = openWindow(0);
    opened.clear();
    click(w->CheckBox1());
    click(w->Button2());
    QCOMPARE(opened.size(), 1);
    // Zero is sent as an ordinary number, both in the subject and in the last line of the body.
    QVERIFY(opened.at(0).contains(QStringLiteral("(0%20%E2%AD%90%EF%B8%8F)&body=")));
    QVERIFY(opened.at(0).endsWith(QStringLiteral("Sterne:%200")));
    QVERIFY(opened.at(0).contains(
        QStringLiteral("&body=%0D%0A%0D%0A%0D%0AVer%C3%B6ffentlichung:%20KEINE")));
    {
      DebugLogCapture log;
      w->reject();  // Escape
      QTRY_VERIFY(w.isNull());
      QCOMPARE(DebugLogCapture::lines(), QStringList{"0"});
    }
    QCOMPARE(main->GraffitiRating1()->Value(), 0.0);
    QCOMPARE(main->GraffitiRating1()->DisplayText(), QStringLiteral("0 Sterne"));
  }
};

ZAFO_TEST_MAIN(TestFrmBewertung)
#include "tst_frmbewertung.moc"
