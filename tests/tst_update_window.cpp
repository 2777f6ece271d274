// The update window against a loopback HTTPS server: its pages and controls, the version
// poll, the download with progress and signature, refused installers and closing.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "platform/kit/DesktopCustomButton.h"
#include "platform/services/WindowRegistry.h"
#include "support/TestSigner.h"
#include "support/UpdateTestHelpers.h"
#include "testmain.h"
#include "update/UpdateClient.h"
#include "update/frmUpdate.h"

using namespace ZafoTest;

namespace {
// Hands out the shared list itself, not a copy, so init() can empty it and a test then counts just
// its own sounds.
QStringList& sounds() { return ZafoTest::playedSounds(); }
}  // namespace

// Qt Test calls the private slots by name: initTestCase() once, then init() and cleanup() around
// each test and each data row. The server and signer live in fixture_ for the whole run, so
// whatever a test changes in routes, configuration or folder has to be undone by init() or
// cleanup(). A slot ending in _data supplies the rows for the slot of the same name.
class TestUpdateWindow : public QObject {
  Q_OBJECT
  UpdateFixture fixture_;
  std::function<void()> restoreLater_;  // puts a changed update folder back after a test

  static QString folderFile(const QString& name) { return UpdateFixture::FolderFile(name); }
  TestHttpsServer& server() { return fixture_.Server(); }
  TestSigner& signer() { return fixture_.Signer(); }
  // The update configuration as the publisher's build has it, pointed at the test server.
  Zafo::UpdateServerConfig publisherConfig(int transferTimeoutMs = 60000) {
    // Only the signer's public key is listed as publisher key, so a signature made by any other
    // TestSigner has to be refused. The transfer time-out is a parameter because the failed search
    // needs one far below the default of 60 seconds.
    return LoopbackUpdateServer(server(), signer().publicKey, "Zafo Software", transferTimeoutMs);
  }

  // The window as the accessor makes it, shown (not modally), for a server answer.
  frmUpdate* open() {
    // The accessor returns the window that is already open, if there is one; a new window
    // therefore depends on closeAll() having run. Closing deletes the window, so the returned
    // pointer must not be used after that.
    frmUpdate* w = Zafo::frmUpdate();
    w->show();
    return w;
  }
  // Waits for the version file, then runs the poll once (the window's own timer would do
  // the same within a second).
  static bool poll(frmUpdate* w) {
    // The wait runs the event loop, which the request needs to make progress. False means that no
    // version file came within 10 seconds, and callers have to check for it.
    if (!QTest::qWaitFor([] { return QFile::exists(folderFile(WindowVersionFile)); }, 10000))
      return false;
    // Calling the tick directly makes its result available as soon as poll() returns, instead of
    // up to a second later.
    w->Timer1_Action(w->Timer1());
    return true;
  }
  static void closeAll() {
    // Does nothing when no window is registered. The short wait afterwards lets a pending deletion
    // run, so that the next test does not get the old window back from the accessor.
    if (QWidget* w = Zafo::WindowRegistry::Find(frmUpdate::RegisteredName)) w->close();
    QTest::qWait(10);
  }
  static bool isOpen() { return Zafo::WindowRegistry::Find(frmUpdate::RegisteredName); }
  static void click(DesktopCustomButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

  // A window on page 1 (a newer version), with the installer route set.
  frmUpdate* windowWithNewVersion() {
    server().Set(VersionFilePath, QByteArray("22.1.3.0"));
    frmUpdate* w = open();
    // A missing answer and a wrong page both give nullptr, so a test needs a single QVERIFY on the
    // result before it uses the window.
    if (!poll(w) || w->PagePanel1()->currentIndex() != 1) return nullptr;
    return w;
  }
  // Serves content as the installer, with a signature by signer (none: the publisher's
  // key; no signature when sign is false) over comment; alter is served in place of the
  // signed content when given.
  void serveInstaller(const QByteArray& content, bool sign = true, const QByteArray& alter = {},
                      const QString& comment = InstallerComment("22.1.3.0"),
                      const TestSigner* signer = nullptr) {
    // The folder is needed only while signing. Both files are read back into memory for the routes
    // before it is removed at the end of the function.
    QTemporaryDir dir;
    const QString file = dir.filePath("zafo_setup.exe");
    WriteFile(file, content);
    if (sign) {
      // The parameter hides the member function of the same name, hence this->. The signature is
      // always made over content, never over alter, so serving alter gives a file that does not
      // match its signature.
      QVERIFY((signer ? signer : &this->signer())->Sign(file, comment));
      // Without signing this route is not set, and the test for a missing signature expects the
      // server to answer 404 for it.
      server().Set("/zafo_setup.exe.minisig", ReadFile(file + ".minisig"));
    }
    server().Set("/zafo_setup.exe", alter.isEmpty() ? content : alter);
  }
  // A window whose installer is downloaded and ready for pbInstall.
  frmUpdate* windowWithInstallerReady() {
    frmUpdate* w = windowWithNewVersion();
    if (!w) return nullptr;
    // Install is enabled once the download has finished, so its state serves as the end signal
    // here. Nothing has been judged about the signature yet: the refusal tests get past this point
    // and fail only on the click on pbInstall.
    click(w->pbDownload());
    if (!QTest::qWaitFor([w] { return w->pbInstall()->isEnabled(); }, 10000)) return nullptr;
    return w;
  }
  static QByteArray installerFixture() {
    // Content that can be started, in contrast to the plain text used where the start has to fail.
    // Without the fixture file, a script that consists of its first line only takes its place.
    return QFile(ZAFO_INSTALLER_FIXTURE).exists() ? ReadFile(ZAFO_INSTALLER_FIXTURE)
                                                  : QByteArray("#!/bin/sh\n");
  }

 private slots:
  void initTestCase() { fixture_.SetUp({.server = true, .signer = true}); }

  void init() {
    fixture_.Reset();
    // Set again before each test, since several tests install their own configuration with other
    // keys, names or time limits. The message and sound lists are emptied for the same reason:
    // tests compare their exact sizes.
    Zafo::SetUpdateServer(publisherConfig());
    ZafoTest::shownMessages().clear();
    sounds().clear();
  }

  void cleanup() {
    // Runs after a failed or skipped test too. The window goes first, so it is no longer there
    // when the folder is put back; the function is then cleared so that a later cleanup() does not
    // restore a second time.
    closeAll();
    if (restoreLater_) restoreLater_();
    restoreLater_ = nullptr;
  }

  void newWindowIsTheDesignedSearchingPage() {
    // An answer would move the window on to another page, so the server accepts the request and
    // stays silent. This keeps page 0 in place for all the checks that follow.
    server().Set(VersionFilePath,
                 TestResponse{200, "OK", "", "text/plain", TestResponse::NeverAnswer});
    frmUpdate* w = open();
    QCOMPARE(Zafo::frmUpdate(), w);  // one window, one timer
    QCOMPARE(w->findChildren<QTimer*>("Timer1").size(), 1);
    QCOMPARE(w->windowTitle(), "Online-Update");
    QCOMPARE(w->size(), QSize(638, 355));
    // Equal limits mean that the user cannot resize the window, which the fixed positions checked
    // below rely on.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(w->PagePanel1()->currentIndex(), 0);
    QCOMPARE(w->PagePanel1()->count(), 3);
    QVERIFY(w->Label5()->isVisible());
    QCOMPARE(w->Label5()->text(), "Nach neuer Version wird gesucht...");
    for (DesktopCustomButton* b : {w->pbDownload(), w->pbInstall(), w->pbAbbrechen(), w->pbOK()}) {
      QVERIFY(!b->isVisible());
      QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    }
    QVERIFY(w->Timer1()->isActive());
    QCOMPARE(w->Timer1()->interval(), 1000);
    QCOMPARE(w->lblVersionLokal()->text(), Zafo::App()->ShortVersion);
    QCOMPARE(w->lblVersionServer()->text(), "Untitled");
    QVERIFY(!w->pbInstall()->isEnabled());
    QVERIFY(w->pbDownload()->isEnabled());
    QCOMPARE(w->DownloadProgress()->value(), 0);
    QVERIFY(!w->lblPfad()->isVisibleTo(w));

    // The design of the other pages.
    QCOMPARE(w->lblVersionServer()->geometry(), QRect(156, 108, 76, 20));
    QVERIFY(w->lblVersionServer()->font().bold());
    QCOMPARE(w->lblVersionServer()->palette().color(QPalette::WindowText),
             QColor(0x00, 0x80, 0x80));
    // The text comes from the server. As plain text, any markup in it would be shown as it is and
    // not rendered.
    QCOMPARE(w->lblVersionServer()->textFormat(), Qt::PlainText);
    QVERIFY(!w->lblVersionServer()->wordWrap());
    QCOMPARE(w->Label4()->text(),
             "Sie verwenden die aktuellste Version.\r\n\r\n"
             "Es gibt momentan keine Aktualisierung.");
    // The right edges line up at 618: 437 + 181 here, 505 + 113 for pbOK and 20 + 598 for the
    // progress bar. pbInstall ends at 244 + 181 = 425, which leaves a gap of 12 before pbDownload.
    QCOMPARE(w->pbDownload()->geometry(), QRect(437, 313, 181, 22));
    QCOMPARE(w->pbInstall()->geometry(), QRect(244, 313, 181, 22));
    QCOMPARE(w->pbAbbrechen()->geometry(), QRect(20, 313, 95, 22));
    QCOMPARE(w->pbOK()->geometry(), QRect(505, 313, 113, 22));
    QCOMPARE(w->pbInstall()->Caption(), "Installieren");
    QCOMPARE(w->DownloadProgress()->geometry(), QRect(20, 244, 598, 20));

    // Closed, the next request makes a new window.
    QPointer<frmUpdate> first(w);
    w->close();
    QTRY_VERIFY(first.isNull());
    QVERIFY(!QFile::exists(folderFile(WindowVersionFile)));
    frmUpdate* second = open();
    QCOMPARE(second->PagePanel1()->currentIndex(), 0);
    QVERIFY(!second->pbInstall()->isEnabled());
  }

  void versionAnswerChoosesThePage_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("newer") << QByteArray("22.1.3.0") << 1 << "22.1.3.0";
    QTest::newRow("newer, numbers not text") << QByteArray("22.1.10.0") << 1 << "22.1.10.0";
    QTest::newRow("newer major") << QByteArray("23.0.0.0") << 1 << "23.0.0.0";
    QTest::newRow("same") << QByteArray("22.1.2.0") << 2 << "22.1.2.0";
    QTest::newRow("same with a line break") << QByteArray("22.1.2.0\r\n") << 2 << "22.1.2.0";
    // The reverse trap: as text "3" sorts after "22", as numbers 3 is below 22, so this is an
    // older version and leads to page 2.
    QTest::newRow("older by numbers") << QByteArray("3.0.0.0") << 2 << "3.0.0.0";
    // A missing fourth part counts as 0, so 22.1.2 equals 22.1.2.0. The label still shows the text
    // as it was sent, without the added part.
    QTest::newRow("shorter, same") << QByteArray("22.1.2") << 2 << "22.1.2";
    // clang-format on
  }

  void versionAnswerChoosesThePage() {
    QFETCH(QByteArray, body);
    QFETCH(int, page);
    QFETCH(QString, shown);
    server().Set(VersionFilePath, body);
    frmUpdate* w = open();
    QVERIFY(poll(w));
    QCOMPARE(w->PagePanel1()->currentIndex(), page);
    QCOMPARE(w->lblVersionServer()->text(), shown);
    // A usable answer ends the polling and uses up the file, whichever page it leads to. The sound
    // belongs to page 1 alone.
    QVERIFY(!w->Timer1()->isActive());
    QVERIFY(!QFile::exists(folderFile(WindowVersionFile)));
    QCOMPARE(sounds().size(), page == 1 ? 1 : 0);
    if (page == 1) QVERIFY(sounds().first().endsWith("/sonar-ping-95840.mp3"));
    QVERIFY(ZafoTest::shownMessages().isEmpty());
    QVERIFY(!QFile::exists(folderFile(StartCheckVersionFile)));  // the check at start's file
  }

  // Leaves out poll() on purpose, so the page can change only through the window's running timer.
  // Five seconds leave room for several ticks of 1000 ms.
  void theWindowsOwnTimerPolls() {
    server().Set(VersionFilePath, QByteArray("22.1.2.0"));
    frmUpdate* w = open();
    QTRY_COMPARE_WITH_TIMEOUT(w->PagePanel1()->currentIndex(), 2, 5000);
    QVERIFY(w->pbOK()->isVisible());
    click(w->pbOK());
    QTRY_VERIFY(!isOpen());
  }

  void failedSearchIsShownAndClosesTheWindow_data() {
    QTest::addColumn<TestResponse>("response");
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("404") << TestResponse{404, "Not Found", "<html>nix</html>", "text/html"} << "HTTP-Status 404";
    QTest::newRow("HTML error page with 200") << TestResponse{200, "OK", "<html><body>Wartung</body></html>", "text/html"} << "keine gültige Versionsangabe";
    QTest::newRow("empty answer") << TestResponse{200, "OK", ""} << "keine gültige Versionsangabe";
    QTest::newRow("malformed") << TestResponse{200, "OK", "22.1.x"} << "keine gültige Versionsangabe";
    // Digits alone, so that the size is what gets this answer refused, with a reason of its own
    // instead of the one for an invalid version.
    QTest::newRow("too long") << TestResponse{200, "OK", QByteArray(5000, '1')} << "zu groß";
    QTest::newRow("no answer in time") << TestResponse{200, "OK", "", "text/plain", TestResponse::NeverAnswer} << "nicht innerhalb";
    TestResponse drip{200, "OK", "22.1.3.0", "text/plain", TestResponse::Drip};
    // The test sets a transfer time-out of 300 ms and a deadline of 1000 ms. Pauses of 200 ms
    // never reach the first limit, so only the deadline for the whole request can end this one.
    drip.dripMs = 200;  // each pause shorter than the time-out, the whole past the deadline
    QTest::newRow("dripping past the deadline") << drip << "nicht innerhalb";
    // clang-format on
  }

  void failedSearchIsShownAndClosesTheWindow() {
    QFETCH(TestResponse, response);
    QFETCH(QString, reason);
    // Has to be in place before open(), which starts the search with the configuration it finds.
    Zafo::UpdateServerConfig config = publisherConfig(300);
    config.requestDeadlineMs = 1000;
    Zafo::SetUpdateServer(config);
    server().Set(VersionFilePath, response);
    frmUpdate* w = open();
    QTRY_VERIFY_WITH_TIMEOUT(!isOpen(), 5000);  // the own timer polls a valid but bad file
    // The window is closed and may be deleted by now, so w is not touched again; the checks use
    // the recorded messages and the folder.
    Q_UNUSED(w);
    // Exactly one message: neither a further tick nor a late network event may report the same
    // failure again.
    QCOMPARE(ZafoTest::shownMessages().size(), 1);
    QVERIFY2(ZafoTest::shownMessages().first().startsWith(
                 "Die Suche nach einer neuen Version ist fehlgeschlagen."),
             qPrintable(ZafoTest::shownMessages().first()));
    QVERIFY2(ZafoTest::shownMessages().first().contains(reason),
             qPrintable(ZafoTest::shownMessages().first()));
    QVERIFY(!QFile::exists(folderFile(WindowVersionFile)));
    QVERIFY(sounds().isEmpty());
  }

  void untrustedServerIsRefused_data() {
    QTest::addColumn<int>("which");
    // clang-format off
    QTest::newRow("unknown authority") << 0;
    QTest::newRow("other host name") << 1;
    // clang-format on
  }

  void untrustedServerIsRefused() {
    QFETCH(int, which);
    // Row 0 presents a certificate from an unknown authority, row 1 one for another host name.
    // Both must end with the same message about the secure connection.
    TestHttpsServer other(which == 0 ? TestPki::Get().untrusted : TestPki::Get().wrongHost);
    QVERIFY(other.Listen());
    // A high version number, which would open page 1 if this server's answer were accepted.
    other.Set(VersionFilePath, QByteArray("99.0.0.0"));
    Zafo::SetUpdateServer(LoopbackUpdateServer(other, signer().publicKey, "Zafo Software"));
    open();
    QTRY_VERIFY_WITH_TIMEOUT(!isOpen(), 5000);
    QCOMPARE(ZafoTest::shownMessages().size(), 1);
    QVERIFY(ZafoTest::shownMessages().first().contains("sichere Verbindung"));
  }

  void oldVersionFileIsNotTaken() {
    QVERIFY(WriteFile(folderFile(WindowVersionFile), "99.0.0.0"));
    server().Set(VersionFilePath, QByteArray("22.1.2.0"));
    frmUpdate* w = open();
    QVERIFY(!QFile::exists(folderFile(WindowVersionFile)));  // removed before the request
    QVERIFY(poll(w));
    QCOMPARE(w->PagePanel1()->currentIndex(), 2);
  }

  void undeletableVersionFileKeepsTheTimer() {
    server().Set(VersionFilePath, QByteArray("22.1.3.0"));
    frmUpdate* w = open();
    QTRY_VERIFY(QFile::exists(folderFile(WindowVersionFile)));
    // While the tick handles the answer it has read, the file is replaced by a folder with
    // something in it: a path that no one, root included, deletes as a file.
    const QString file = folderFile(WindowVersionFile);
    bool replaced = false;
    // The zero timer can fire only while events are being processed, so the swap happens inside
    // the Timer1_Action() call below. The check of replaced proves that it did; otherwise the test
    // would not have reached the case it is meant for.
    QTimer::singleShot(0, this, [&] {
      replaced = QFile::rename(file, file + ".kept") && QDir().mkdir(file) &&
                 WriteFile(QDir(file).filePath("inside"), "x");
    });
    w->Timer1_Action(w->Timer1());
    QVERIFY(replaced);
    QVERIFY(QFileInfo(file).isDir());
    // The folder has to go first, because it occupies the path the kept answer is renamed back to.
    QVERIFY(QDir(file).removeRecursively());
    QVERIFY(QFile::rename(file + ".kept", file));
    // The page has already changed, but the timer runs on and no sound was played: both wait until
    // the file is really gone. The second tick then finishes the work, and the sound is heard
    // once, not twice.
    QCOMPARE(w->PagePanel1()->currentIndex(), 1);
    QVERIFY(w->Timer1()->isActive());
    QVERIFY(sounds().isEmpty());
    w->Timer1_Action(w->Timer1());  // deletion works again
    QVERIFY(!w->Timer1()->isActive());
    QCOMPARE(sounds().size(), 1);
  }

  void progressText_data() {
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("nothing yet") << qint64(0) << qint64(1000) << 0 << "%";
    QTest::newRow("half") << qint64(500) << qint64(1000) << 50 << "50%";
    QTest::newRow("all") << qint64(1000) << qint64(1000) << 100 << "100%";
    // 4 of 1000 is 0.4 percent and rounds to 0, 6 of 1000 is 0.6 and rounds to 1. At 0 the text is
    // a bare "%" without a number, while the bar stands at 0.
    QTest::newRow("0.4 rounds down") << qint64(4) << qint64(1000) << 0 << "%";
    QTest::newRow("0.6 rounds up") << qint64(6) << qint64(1000) << 1 << "1%";
    QTest::newRow("more than announced") << qint64(1500) << qint64(1000) << 100 << "100%";
    // No percentage can be worked out from a total of -1 or 0, so bar and text keep what they
    // showed before: the 7 that the test sets first.
    QTest::newRow("no size announced") << qint64(500) << qint64(-1) << 7 << "7%";
    QTest::newRow("size zero") << qint64(0) << qint64(0) << 7 << "7%";
    // clang-format on
  }

  void progressText() {
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(int, bar);
    QFETCH(QString, text);
    server().Set(VersionFilePath,
                 TestResponse{200, "OK", "", "text/plain", TestResponse::NeverAnswer});
    frmUpdate* w = open();
    // Gives the display a known earlier state. Without it, a row that must leave the display alone
    // could not be told from one that sets it to 0.
    w->FileDownloader_ReceivingProgressed(w->FileDownloader(), 70, 1000);  // 7 %
    w->FileDownloader_ReceivingProgressed(w->FileDownloader(), received, total);
    QCOMPARE(w->DownloadProgress()->value(), bar);
    QCOMPARE(w->lblFortschritt()->text(), text);
  }

  void downloadArrivesWithItsSignature() {
    const QByteArray installer = QByteArray(300000, 'I');
    serveInstaller(installer);
    frmUpdate* w = windowWithNewVersion();
    QVERIFY(w);
    QCOMPARE(w->lblFortschritt()->text(), "Download Fortschritt");
    click(w->pbDownload());
    // Comes before the event loop has had a chance to finish the first download. The request count
    // of 1 further down shows that no second one was started.
    click(w->pbDownload());  // a second press while it runs changes nothing
    QTRY_VERIFY(w->pbInstall()->isEnabled());
    QVERIFY(!w->pbDownload()->isEnabled());
    QCOMPARE(w->DownloadProgress()->value(), 100);
    QCOMPARE(w->lblFortschritt()->text(), "100%");
    const QString path = folderFile("zafo_setup.exe");
    QCOMPARE(w->lblPfad()->text(), QDir::toNativeSeparators(path));
    QCOMPARE(ReadFile(path), installer);
    QVERIFY(QFile::exists(path + ".minisig"));
    QCOMPARE(server().RequestedPaths().count("/zafo_setup.exe"), 1);
    QVERIFY(ZafoTest::shownMessages().isEmpty());
  }

  void failedDownloadIsShownAndLeavesNoInstaller_data() {
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("installer missing (404)") << "404" << "HTTP-Status 404";
    QTest::newRow("connection closed early") << "truncated" << "";
    QTest::newRow("no signature beside it") << "unsigned" << "HTTP-Status 404";
    QTest::newRow("signature over 4 KiB") << "big signature" << "zu groß";
    QTest::newRow("signature dripping past the deadline") << "slow signature" << "nicht innerhalb von 1 Sekunden vollständig geliefert";
    // clang-format on
  }

  void failedDownloadIsShownAndLeavesNoInstaller() {
    QFETCH(QString, caseName);
    QFETCH(QString, reason);
    const QByteArray installer = QByteArray(200000, 'I');
    if (caseName == "truncated") {
      // Sets up the signature as well; only the installer route is then replaced, so that the
      // broken transfer is the sole cause of the failure.
      serveInstaller(installer);
      server().Set("/zafo_setup.exe", TestResponse{200, "OK", installer, "application/octet-stream",
                                                   TestResponse::CloseEarly});
    } else if (caseName == "unsigned") {
      serveInstaller(installer, false);
    } else if (caseName == "big signature") {
      serveInstaller(installer);
      QByteArray signature = server().Route("/zafo_setup.exe.minisig").body;
      // Lengthens the first line until the whole is 4097 bytes, one more than 4 KiB. A signature
      // of 300 bytes, for example, would get 3797 added.
      signature.insert(signature.indexOf('\n'), QByteArray(4097 - signature.size(), 'x'));
      server().Set("/zafo_setup.exe.minisig", signature);
    } else if (caseName == "slow signature") {
      serveInstaller(installer);
      // Works on a copy of the route, which takes effect only with Set(). At 50 ms a pause, 20
      // pauses use up the deadline of 1000 ms, while the transfer time-out stays at its long
      // default and cannot strike first.
      TestResponse drip = server().Route("/zafo_setup.exe.minisig");
      drip.mode = TestResponse::Drip;
      drip.dripMs = 50;
      server().Set("/zafo_setup.exe.minisig", drip);
      Zafo::UpdateServerConfig config = publisherConfig();
      config.requestDeadlineMs = 1000;
      Zafo::SetUpdateServer(config);
    }
    frmUpdate* w = windowWithNewVersion();
    QVERIFY(w);
    click(w->pbDownload());
    QTRY_COMPARE(ZafoTest::shownMessages().size(), 1);
    const QString message = ZafoTest::shownMessages().first();
    QVERIFY2(message.startsWith("Der Download ist fehlgeschlagen."), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    // Holds in the signature rows too, where the installer itself is served in full: without a
    // usable signature it must not stay in the folder.
    QVERIFY(!QFile::exists(folderFile("zafo_setup.exe")));
    QVERIFY(!w->pbInstall()->isEnabled());
    // Buttons, bar and text are back at their starting state and the window stays open, so the
    // user can try the download again.
    QVERIFY(w->pbDownload()->isEnabled());
    QCOMPARE(w->DownloadProgress()->value(), 0);
    QCOMPARE(w->lblFortschritt()->text(), "Download Fortschritt");
    QVERIFY(isOpen());
  }

  void refusedInstallerIsDeletedAndTheProgramRunsOn_data() {
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("changed after signing") << "tampered" << "verändert";
    QTest::newRow("unconfigured build") << "nokey" << "keinen Herausgeber-Schlüssel";
    QTest::newRow("another publisher expected") << "publisher" << "nicht als Programm";
    QTest::newRow("older version signed (replay)") << "older" << "nicht die angekündigte Version";
    QTest::newRow("newer version than announced") << "later" << "nicht die angekündigte Version";
    QTest::newRow("signed for another file") << "otherfile" << "nicht für die Datei \"zafo_setup.exe\"";
    QTest::newRow("signed by a key not listed") << "otherkey" << "nicht mit dem Schlüssel";
    // clang-format on
  }

  void refusedInstallerIsDeletedAndTheProgramRunsOn() {
    QFETCH(QString, caseName);
    QFETCH(QString, reason);
    const QByteArray installer = installerFixture();
    QByteArray served = installer;
    // Flips the lowest bit of the middle byte and keeps the size, so only a check of the content
    // can notice. With the script "#!/bin/sh\n" of 10 bytes, index 5 turns from 'n' into 'o'.
    if (caseName == "tampered") served[served.size() / 2] = served[served.size() / 2] ^ 1;
    QString comment = InstallerComment("22.1.3.0");  // the version the window is told of
    if (caseName == "older") comment = InstallerComment("22.1.1.0");
    if (caseName == "later") comment = InstallerComment("22.1.4.0");
    if (caseName == "otherfile") comment = InstallerComment("22.1.3.0", "zafo_tool.exe");
    TestSigner unlisted;
    serveInstaller(installer, true, served, comment, caseName == "otherkey" ? &unlisted : nullptr);
    Zafo::UpdateServerConfig config = publisherConfig();
    // With no key to check against, the installer has to be refused; the check must not be
    // skipped.
    if (caseName == "nokey") config.publisherKeys.clear();
    if (caseName == "publisher") config.publisherName = "Jemand Anderes";
    Zafo::SetUpdateServer(config);
    frmUpdate* w = windowWithInstallerReady();
    QVERIFY(w);
    // The click is handled before it returns, so message, deletion and button states can be
    // checked at once without waiting.
    click(w->pbInstall());
    QCOMPARE(ZafoTest::shownMessages().size(), 1);
    QVERIFY2(ZafoTest::shownMessages().first().contains(reason),
             qPrintable(ZafoTest::shownMessages().first()));
    QVERIFY(ZafoTest::shownMessages().first().contains("gelöscht"));
    QVERIFY(!QFile::exists(folderFile("zafo_setup.exe")));
    QVERIFY(!QFile::exists(folderFile("zafo_setup.exe.minisig")));
    QVERIFY(!Zafo::WindowRegistry::ShuttingDown());
    QVERIFY(isOpen());
    QVERIFY(!w->pbInstall()->isEnabled());
    QVERIFY(w->pbDownload()->isEnabled());
    // Gives a process that was started after all some time to leave a trace beside the installer
    // before its absence is checked.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(folderFile("zafo_setup.exe.ran")));
  }

  void unsafeUpdateFolderIsRefusedAndLeftUnchanged_data() {
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("a symbolic link") << "link" << "symbolischer Link";
    QTest::newRow("another user's folder") << "foreign" << "gehört einem anderen Benutzer";
    QTest::newRow("a folder above writable by others") << "parent" << "für andere Benutzer beschreibbar";
    // clang-format on
  }

  void unsafeUpdateFolderIsRefusedAndLeftUnchanged() {
    QFETCH(QString, caseName);
    QFETCH(QString, reason);
    const QString folder = Zafo::UpdateFolder();
    const QString parent = QFileInfo(folder).path();
    const QString elsewhere = folder + ".elsewhere";
    const auto open755 = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                         QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                         QFileDevice::ExeOther;
    const auto everyone = open755 | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QString changed = folder;  // the folder whose rights must stay as they are
    // A reference to the member, so cleanup() puts the folder back even if a later check ends this
    // test early.
    std::function<void()>& restore = restoreLater_;  // run by cleanup()
    if (caseName == "link") {
      // An empty function means that the swap failed. The link points to the folder called
      // elsewhere, so that is the one whose rights have to stay unchanged.
      restore = ReplaceFolderWithLink(folder, elsewhere);
      QVERIFY(restore);
      changed = elsewhere;
    } else if (caseName == "foreign") {
      if (::geteuid() != 0) QSKIP("only root can give a folder to another user");
      QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
      // Captures by value, because the function runs in cleanup(), when the locals of this test
      // are gone. The owner goes back to root, the only user who gets this far in this row.
      restore = [=] { (void)::chown(QFile::encodeName(folder).constData(), 0, 0); };
    } else {
      QVERIFY(QFile::setPermissions(parent, everyone));
      restore = [=] { QFile::setPermissions(parent, open755); };
    }
    // Starts from rights that are open for reading. Had the folder been private already, a window
    // that wrongly tightened it would leave no difference between before and after.
    QVERIFY(QFile::setPermissions(changed, open755));
    const struct stat before = StatOf(changed);
    // Forgets earlier requests, so the empty list below speaks for this window alone: the folder
    // is refused before anything is asked of the server.
    server().ClearRequests();

    frmUpdate* w = open();
    QCOMPARE(ZafoTest::shownMessages().size(), 1);
    QVERIFY2(ZafoTest::shownMessages().first().contains(reason),
             qPrintable(ZafoTest::shownMessages().first()));
    w->Timer1_Action(w->Timer1());  // a tick finds nothing and changes nothing either
    QCOMPARE(w->PagePanel1()->currentIndex(), 0);
    QVERIFY(server().RequestedPaths().isEmpty());
    const struct stat after = StatOf(changed);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(QFileInfo(folder).isSymLink(), caseName == "link");
  }

  void updateFolderOpenedBeforeTheInstallIsRefused() {
    serveInstaller(installerFixture());
    frmUpdate* w = windowWithInstallerReady();
    QVERIFY(w);
    const QString folder = Zafo::UpdateFolder();
    const auto othersWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ExeOwner | QFileDevice::WriteOther |
                             QFileDevice::ExeOther;
    // The folder was acceptable during the download and is opened to others only now, so the
    // refusal shows that it is checked again at install time.
    QVERIFY(QFile::setPermissions(folder, othersWrite));
    click(w->pbInstall());
    QCOMPARE(ZafoTest::shownMessages().size(), 1);
    QVERIFY2(ZafoTest::shownMessages().first().contains("nicht privat"),
             qPrintable(ZafoTest::shownMessages().first()));
    QVERIFY(!Zafo::WindowRegistry::ShuttingDown());
    QTest::qWait(200);
    QVERIFY(!QFile::exists(QDir(folder).filePath("zafo_setup.exe.ran")));
    // Nothing in a folder that others could change is touched: not the file, not the rights.
    QVERIFY(QFile::exists(QDir(folder).filePath("zafo_setup.exe")));
    // Besides the owner's rights, QFileInfo reports those of the current user in separate flags.
    // They were not part of the value set above and are masked out before comparing.
    QCOMPARE(QFileInfo(folder).permissions() &
                 ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
             othersWrite);
  }

  void installerThatCannotStartKeepsTheProgramRunning() {
    serveInstaller(QByteArray("kein Programm, nur Text\n"));  // signed, but nothing to run
    frmUpdate* w = windowWithNewVersion();
    QVERIFY(w);
    click(w->pbDownload());
    QTRY_VERIFY(w->pbInstall()->isEnabled());
    click(w->pbInstall());
    QCOMPARE(ZafoTest::shownMessages(),
             QStringList{"Das Installationsprogramm konnte nicht gestartet werden."});
    // The shutdown that goes with an install must not begin when the process could not be started,
    // or the user would be left with neither the old program nor the new one.
    QVERIFY(!Zafo::WindowRegistry::ShuttingDown());
    QVERIFY(isOpen());
  }

  // The install takes the file that arrived; the hidden path label only shows its path.
  void installTakesTheFileThatArrivedNotTheLabelsText() {
    serveInstaller(QByteArray("kein Programm, nur Text\n"));  // signed, but nothing to run
    frmUpdate* w = windowWithInstallerReady();
    QVERIFY(w);
    // The label now names a file that was never served and has no signature. The message about the
    // failed start still comes, so the file that arrived was the one that was checked and tried.
    w->lblPfad()->setText(QDir::toNativeSeparators(folderFile("anderes.exe")));
    click(w->pbInstall());
    QCOMPARE(ZafoTest::shownMessages(),
             QStringList{"Das Installationsprogramm konnte nicht gestartet werden."});
  }

  void cancelDuringDownloadClosesAndLeavesNothing() {
    server().Set("/zafo_setup.exe", TestResponse{200, "OK", "", "application/octet-stream",
                                                 TestResponse::NeverAnswer});
    frmUpdate* w = windowWithNewVersion();
    QVERIFY(w);
    click(w->pbDownload());
    // Waits until the request has reached the server, so that the cancel meets a running transfer
    // and not one still to be sent.
    QTRY_VERIFY(server().RequestedPaths().contains("/zafo_setup.exe"));
    click(w->pbAbbrechen());
    QTRY_VERIFY(!isOpen());
    QTest::qWait(50);
    // Hidden files are listed too, so a partial download under a dot name would also be found. A
    // cancel by the user is no failure, hence no message either.
    QCOMPARE(QDir(Zafo::UpdateFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(ZafoTest::shownMessages().isEmpty());
  }

  void pagesRender() {
    // Pictures of the three pages for people to look at (build/screenshots).
    const QString dir = QStringLiteral(ZAFO_BINARY_DIR) + "/screenshots";
    QDir().mkpath(dir);
    server().Set(VersionFilePath,
                 TestResponse{200, "OK", "", "text/plain", TestResponse::NeverAnswer});
    frmUpdate* w = open();
    QVERIFY(w->grab().save(dir + "/frmUpdate-0-searching.png"));
    // The server stays silent, so label, page and progress are set by hand; 420 of 1000 gives a
    // bar at 42 percent. Only the saving of each picture is checked, not its look.
    w->lblVersionServer()->setText("22.1.3.0");
    w->PagePanel1()->setCurrentIndex(1);
    w->FileDownloader_ReceivingProgressed(w->FileDownloader(), 420, 1000);
    QVERIFY(w->grab().save(dir + "/frmUpdate-1-found.png"));
    w->PagePanel1()->setCurrentIndex(2);
    QVERIFY(w->grab().save(dir + "/frmUpdate-2-none.png"));
  }
};

// The test class is defined in this source file and not in a header, so the moc output has to be
// included below. It holds the meta-object through which Qt Test finds the slots.
ZAFO_TEST_MAIN(TestUpdateWindow)
#include "tst_update_window.moc"
