// The small services: sound playback of resource files, the message dialog, the colour
// dialog, the URL opener and the clipboard, each through its test hook and for real.
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include "platform/services/Clipboard.h"
#include "platform/services/ColorSelectionDialog.h"
#include "platform/services/MessageDialog.h"
#include "platform/services/ResourceFolder.h"
#include "platform/services/Sound.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WindowPlacement.h"
#include "support/Files.h"
#include "support/Modal.h"
#include "testmain.h"

namespace {
// A short WAV file of silence (16-bit mono, 8 kHz, 0.1 s).
void writeWav(const QString& path) {
  const quint32 samples = 800;
  QByteArray data;
  // Swaps the value to little-endian before its raw bytes are appended, so the file is the same on
  // any host.
  auto u32 = [&](quint32 v) {
    v = qToLittleEndian(v);
    data.append(reinterpret_cast<const char*>(&v), 4);
  };
  auto u16 = [&](quint16 v) {
    v = qToLittleEndian(v);
    data.append(reinterpret_cast<const char*>(&v), 2);
  };
  data.append("RIFF");
  // The RIFF size leaves out the first eight bytes: 36 bytes of remaining header plus 1600 of
  // samples give 1636, in a file of 1644 bytes.
  u32(36 + samples * 2);
  data.append("WAVEfmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  // Bytes per second: 8000 samples of 2 bytes. It must agree with the rate before it and the block
  // size after it.
  u32(16000);
  u16(2);
  u16(16);
  data.append("data");
  u32(samples * 2);
  data.append(QByteArray(samples * 2, '\0'));
  QVERIFY(ZafoTest::WriteFile(path, data));
}

}  // namespace

// The services normally run against recorders that note each call. A test that wants the real
// service sets its hook to null and calls installRecorders() afterwards, because the hooks are
// shared by all tests.
class TestServices : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs this before each test function and each data row. Without an answer function the
  // dialog recorder picks the cancel button. The other recorder lists are not reset here, so the
  // tests that use them clear them first.
  void init() {
    ZafoTest::playedSounds().clear();
    ZafoTest::shownDialogs().clear();
    ZafoTest::dialogAnswer() = nullptr;
  }

  void soundPlaysOnlyAnExistingResourceFile() {
    const QString folder = Zafo::ResourceFolder();
    QVERIFY(!folder.isEmpty());
    // The process id keeps the name apart from the shipped sounds and from other test runs that
    // use the same folder.
    const QString name =
        QStringLiteral("tst_services-%1.mp3").arg(QCoreApplication::applicationPid());
    const QString path = QDir(folder).filePath(name);
    // The same name succeeds further down, once the file exists, so the refusal here is due to the
    // missing file alone.
    QVERIFY(!Zafo::PlayResourceSound(name));
    QVERIFY(!Zafo::PlayResourceSound(QString()));
    QVERIFY(!Zafo::PlayResourceSound(QStringLiteral("../bin/tst_services")));
    QVERIFY(!Zafo::PlayResourceSound(QStringLiteral(".")));  // a folder is no sound file
    QVERIFY(ZafoTest::playedSounds().isEmpty());

    // An empty file is enough, since the recorder only notes the path and nothing is decoded.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The result is kept until the file is removed: a failing QVERIFY returns at once and would
    // leave the file in the resource folder.
    const bool played = Zafo::PlayResourceSound(name);
    QFile::remove(path);
    QVERIFY(played);
    QCOMPARE(ZafoTest::playedSounds(), QStringList{QFileInfo(path).absoluteFilePath()});
  }

  void realPlaybackIsSilentAndSafe() {
    // Without the recorder: real players, on a machine that may have no audio device.
    Zafo::SetSoundHook(nullptr);
    // Runs on every way out, also when a QVERIFY returns early, so that later tests find the
    // recorders again.
    const auto restore = qScopeGuard([] { ZafoTest::installRecorders(); });
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("ping.wav"));
    writeWav(wav);
    const QString garbage = dir.filePath(QStringLiteral("broken.mp3"));
    QFile g(garbage);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write("this is no sound");
    g.close();

    // Counted relative to this value, because players made earlier in the process may still exist.
    const int before = Zafo::SoundPlayerCount();
    QVERIFY(!Zafo::PlaySoundFile(dir.filePath(QStringLiteral("missing.mp3"))));
    QCOMPARE(Zafo::SoundPlayerCount(), before);
    QVERIFY(Zafo::PlaySoundFile(wav));
    // True means that playback was started, not that the content can be decoded.
    QVERIFY(Zafo::PlaySoundFile(garbage));
    QCOMPARE(Zafo::SoundPlayerCount(), before + 2);
    // The shipped sounds, as the windows play them.
    for (const char* name :
         {"mech-keyboard-02-102918.mp3", "announcement-sound-21466.mp3", "sonar-ping-95840.mp3"})
      QVERIFY(Zafo::PlayResourceSound(QString::fromLatin1(name)));
    // Each file played for the first time adds one player: two from above and three here.
    QCOMPARE(Zafo::SoundPlayerCount(), before + 5);
    // Lets the event loop run while the temporary files still exist, so that late player events,
    // such as the error for the broken file, fall within this test.
    QTest::qWait(300);
  }

  void aSoundPlayedAgainOverlapsItself() {
    // A sound played again while it plays starts on a further player; only when all of a
    // file's players play is the one that started first cut off and started over.
    Zafo::SetSoundHook(nullptr);
    const auto restore = qScopeGuard([] { ZafoTest::installRecorders(); });
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("click.wav"));
    writeWav(wav);
    ZafoTest::soundPlayerEvents().clear();
    for (int i = 0; i < 6; ++i) QVERIFY(Zafo::PlaySoundFile(wav));
    // A file gets at most four players. Starts one to four use players 0 to 3, the fifth stops and
    // restarts player 0, and the sixth does the same with player 1, by then the oldest.
    QCOMPARE(ZafoTest::soundPlayerEvents(),
             (QStringList{"start click.wav 0", "start click.wav 1", "start click.wav 2",
                          "start click.wav 3", "stop click.wav 0", "start click.wav 0",
                          "stop click.wav 1", "start click.wav 1"}));
    QTest::qWait(300);
  }

  void messageDialogHookSeesTheSetupAndAnswers() {
    MessageDialog d;
    QCOMPARE(d.ActionButton.Caption, QStringLiteral("OK"));
    QVERIFY(d.ActionButton.Visible);
    QVERIFY(!d.CancelButton.Visible);
    QVERIFY(!d.AlternateButton.Visible);

    d.Icon = MessageDialog::IconQuestion;
    d.Title = QStringLiteral("Programm beenden");
    d.ActionButton.Caption = QStringLiteral("Ja");
    d.CancelButton.Visible = true;
    d.CancelButton.Caption = QStringLiteral("Nein");
    d.Message = QStringLiteral("Wollen Sie das Programm komplett beenden?");
    // By default the recorder answers with the cancel button.
    QCOMPARE(d.ShowModal(), &d.CancelButton);
    QCOMPARE(ZafoTest::shownDialogs().size(), 1);
    const MessageDialog& shown = ZafoTest::shownDialogs().first();
    QCOMPARE(shown.Title, d.Title);
    QCOMPARE(shown.Message, d.Message);
    // The number behind IconQuestion; the test of the real dialog sets it directly.
    QCOMPARE(shown.Icon, 3);
    QCOMPARE(shown.CancelButton.Caption, QStringLiteral("Nein"));

    // The answer is a pointer to one of the dialog's own buttons, and callers tell the buttons
    // apart by address.
    ZafoTest::dialogAnswer() = [](MessageDialog& m) { return &m.ActionButton; };
    QCOMPARE(d.ShowModal(), &d.ActionButton);
    // A hook that returns null counts as cancelling.
    ZafoTest::dialogAnswer() = [](MessageDialog&) { return nullptr; };
    QCOMPARE(d.ShowModal(), &d.CancelButton);
  }

  void realMessageDialogShowsOnlyVisibleButtons_data() {
    // Caption of the button to press; an empty one stands for the Escape key.
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("answer");  // 0 action, 1 cancel, 2 alternate
    // clang-format off
    QTest::newRow("action") << QStringLiteral("⭐️ Bewerten") << 0;
    QTest::newRow("cancel") << QStringLiteral("Abbrechen") << 1;
    QTest::newRow("escape") << QString() << 1;
    // clang-format on
  }
  void realMessageDialogShowsOnlyVisibleButtons() {
    QFETCH(QString, press);
    QFETCH(int, answer);
    Zafo::SetMessageDialogHook(nullptr);
    const auto restore = qScopeGuard([] { ZafoTest::installRecorders(); });
    MessageDialog d;
    d.Icon = 3;
    d.Title = QStringLiteral("⭐️⭐️⭐️⭐️⭐️");
    d.ActionButton.Caption = QStringLiteral("⭐️ Bewerten");
    d.CancelButton.Visible = true;
    d.CancelButton.Caption = QStringLiteral("Abbrechen");
    // This button gets a caption but stays invisible, so "Forum" must not turn up among the
    // captions collected below.
    d.AlternateButton.Caption = QStringLiteral("Forum");
    d.Message = QStringLiteral("Wir haben viel ❤️ in diese Software gesteckt.");
    QStringList captions;
    QString title, text;
    // Registered before ShowModal(), which blocks until the box is closed; the callback then reads
    // and operates the open box.
    ZafoTest::WhenModal<QMessageBox>([&](QMessageBox* box) {
      for (QAbstractButton* b : box->buttons()) captions << b->text();
      title = box->windowTitle();
      text = box->text();
      if (press.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
      }
      for (QAbstractButton* b : box->buttons())
        if (b->text() == press) return b->click();
      box->done(-1);  // no such button: end the dialog, the comparison below fails
    });
    MessageDialogButton* result = d.ShowModal();
    // The order of buttons in a message box depends on the platform, so the captions are compared
    // sorted.
    captions.sort();
    QCOMPARE(captions,
             (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("⭐️ Bewerten")}));
    QCOMPARE(title, d.Title);
    QCOMPARE(text, d.Message);
    // In the order of the answer column's numbers, so that the address of the returned button can
    // be checked.
    MessageDialogButton* expected[] = {&d.ActionButton, &d.CancelButton, &d.AlternateButton};
    QCOMPARE(result, expected[answer]);
  }

  void colourDialogReportsBeforeItReturns() {
    QWidget page;
    auto* picker = new ColorSelectionDialog(&page);
    picker->SetAllowAlpha(true);
    QCOMPARE(picker->Owner(), &page);
    QStringList events;
    connect(picker, &ColorSelectionDialog::ColorSelected, this,
            [&](ColorSelectionDialog* s, Zafo::Color c) {
              // Writes the sender check as 1 or 0 and the colour as eight hex digits with leading
              // zeros, so the transparency byte shows even when it is 0.
              events << QStringLiteral("selected %1 %2").arg(s == picker).arg(c, 8, 16, QChar('0'));
            });
    connect(picker, &ColorSelectionDialog::Closed, this, [&](ColorSelectionDialog* s) {
      events << QStringLiteral("closed %1").arg(s == picker);
    });

    ZafoTest::shownColorSelections().clear();
    ZafoTest::colorAnswer() = Zafo::Color(0x7F000000);  // black, half transparent
    picker->Show(0x4682B4, QStringLiteral("7984605883"));
    // Both signals are checked right after Show() without running the event loop: they must have
    // been raised before it returned, the selection first.
    QCOMPARE(events, (QStringList{"selected 1 7f000000", "closed 1"}));
    QCOMPARE(ZafoTest::shownColorSelections().size(), 1);
    QCOMPARE(ZafoTest::shownColorSelections()[0].start, Zafo::Color(0x4682B4));
    QCOMPARE(ZafoTest::shownColorSelections()[0].prompt, QStringLiteral("7984605883"));
    QVERIFY(ZafoTest::shownColorSelections()[0].allowAlpha);

    events.clear();
    ZafoTest::colorAnswer().reset();  // cancelled
    picker->Show(0x4682B4, QStringLiteral("7984605883"));
    // Cancelling still raises Closed, but no ColorSelected.
    QCOMPARE(events, (QStringList{"closed 1"}));

    // The real dialog: starts at the colour, returns the chosen one with its transparency.
    Zafo::SetColorSelectionHook(nullptr);
    const auto restore = qScopeGuard([] { ZafoTest::installRecorders(); });
    events.clear();
    QColor startShown;
    QString titleShown;
    ZafoTest::WhenModal<QColorDialog>([&](QColorDialog* d) {
      startShown = d->currentColor();
      titleShown = d->windowTitle();
      // QColor counts opacity and Zafo::Color transparency: alpha 0xC0 becomes 0xFF - 0xC0 = 0x3F,
      // which gives the 3f102030 expected below.
      d->setCurrentColor(QColor(0x10, 0x20, 0x30, 0xC0));
      d->accept();
    });
    picker->Show(0xADD8E6, QStringLiteral("7984605883"));
    // The second run is rejected, so it adds only the last "closed 1" to the events.
    ZafoTest::WhenModal<QColorDialog>([](QColorDialog* d) { d->reject(); });
    picker->Show(0xADD8E6, QStringLiteral("7984605883"));
    QCOMPARE(startShown, QColor(0xAD, 0xD8, 0xE6));
    QCOMPARE(titleShown, QStringLiteral("7984605883"));
    QCOMPARE(events, (QStringList{"selected 1 3f102030", "closed 1", "closed 1"}));
  }

  void urlsAndClipboardAreRecorded() {
    ZafoTest::openedURLs().clear();
    QVERIFY(Zafo::OpenURL(QStringLiteral("mailto:a@example.org?subject=A%20B")));
    // The escaped blank must arrive as %20, neither decoded nor escaped again.
    QCOMPARE(ZafoTest::openedURLs(), QStringList{"mailto:a@example.org?subject=A%20B"});

    // Without the recorder, an address that nothing on the system opens gets a message
    // that shows the whole address, its query included.
    Zafo::SetUrlOpenerHook(nullptr);
    ZafoTest::shownMessages().clear();
    // The scheme is made up so that no program is registered for it and opening fails.
    QVERIFY(!Zafo::OpenURL(QStringLiteral("zafo-no-handler:a@example.org?subject=A%20B")));
    QCOMPARE(ZafoTest::shownMessages(),
             QStringList{"Die Adresse konnte nicht geöffnet werden:\r\n\r\n"
                         "zafo-no-handler:a@example.org?subject=A%20B"});
    ZafoTest::installRecorders();

    ZafoTest::clipboardWrites().clear();
    const QString calc = QStringLiteral("100,00 (Netto)\r\n19,00 (19% Zafo.)\r\n119,00 (Brutto)");
    Zafo::SetClipboardText(calc);
    // Writing an empty text is a write like the others and must be recorded, not skipped.
    Zafo::SetClipboardText(QString());
    Zafo::SetClipboardText(QStringLiteral("0,00"));
    QCOMPARE(ZafoTest::clipboardWrites(), (QStringList{calc, QString(), "0,00"}));
    QCOMPARE(Zafo::ClipboardText(), QStringLiteral("0,00"));
  }

  // A window placed for its frame size has that frame's middle on the middle of the primary
  // screen's free area, for odd and even sizes and for a window larger than the screen.
  void windowCentresOnThePrimaryScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRect available = screen->availableGeometry();
    // One even size, one odd, and one twice the free area, for which the window's top left corner
    // lies outside that area.
    for (const QSize& size : {QSize(690, 432), QSize(241, 117), available.size() * 2}) {
      QWidget window;
      window.resize(size);
      Zafo::CentreOnPrimaryScreen(&window, size);
      // Built from the position and the requested frame size, not from the window's geometry,
      // which leaves the frame out.
      const QRect placed(window.pos(), size);
      // QRect::center() rounds to whole pixels: a width of 690 from 0 has its centre at 344, one
      // of 241 at 120. One pixel of difference is therefore allowed.
      QVERIFY2(std::abs(placed.center().x() - available.center().x()) <= 1 &&
                   std::abs(placed.center().y() - available.center().y()) <= 1,
               qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    }
  }
};

ZAFO_TEST_MAIN(TestServices)
#include "tst_services.moc"
