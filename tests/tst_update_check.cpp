// The automatic update check at start against a loopback HTTPS server: the request, the
// poll with the version rule, the title mark and the update window shown once.
#include <QDir>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "app/MainWindowTitle.h"
#include "calculator/Toolbar1.h"
#include "calculator/Window1.h"
#include "core/GraffitiSettings.h"
#include "platform/services/MessageDialog.h"
#include "platform/services/WindowRegistry.h"
#include "support/UpdateTestHelpers.h"
#include "testmain.h"
#include "update/UpdateCheck.h"
#include "update/UpdateClient.h"
#include "update/frmUpdate.h"

using namespace ZafoTest;

class TestUpdateCheck : public QObject {
  Q_OBJECT
  UpdateFixture fixture_;
  std::unique_ptr<QWidget> window_;
  std::unique_ptr<QTimer> timer_;
  int updateWindowsShown_ = 0;
  bool updateWindowWasModal_ = false;
  bool waitingForWindow_ = false;

  static QString checkFile() { return UpdateFixture::FolderFile(StartCheckVersionFile); }
  TestHttpsServer& server() { return fixture_.Server(); }

  // Hidden first: a visible main window is not meant to be deleted.
  struct HideAndDelete {
    void operator()(QWidget* w) const {
      w->hide();
      delete w;
    }
  };

  // Runs the check as the main window does: the request, then polls until the timer stops
  // or the time is up. The update window, when it opens, is closed again at once.
  void runCheck(int waitMs = 5000) {
    Zafo::StartUpdateCheck(window_.get());
    QElapsedTimer t;
    t.start();
    while (timer_->isActive() && t.elapsed() < waitMs) {
      QTest::qWait(20);
      if (QFile::exists(checkFile())) {
        waitingForWindow_ = true;
        QTimer::singleShot(0, this, &TestUpdateCheck::closeUpdateWindowWhenShown);
        Zafo::PollUpdateCheck(window_.get(), timer_.get());
        waitingForWindow_ = false;
      }
    }
  }

  // The update window is closed once it is shown and its own version request has ended:
  // cut off by the close, that request may already be on its way, and the server (which
  // reads only while the event loop runs) would count it in a later test.
  void closeUpdateWindowWhenShown() {
    if (!waitingForWindow_) return;
    auto* w = static_cast<frmUpdate*>(Zafo::WindowRegistry::Find(frmUpdate::RegisteredName));
    const auto busy = [](const UpdateClient* c) { return c->IsBusy(); };
    if (!w || !w->isVisible() || std::ranges::any_of(w->findChildren<UpdateClient*>(), busy)) {
      QTimer::singleShot(10, this, &TestUpdateCheck::closeUpdateWindowWhenShown);
      return;
    }
    ++updateWindowsShown_;
    updateWindowWasModal_ = w->isModal() && !w->parentWidget();
    w->close();
  }

 private slots:
  void initTestCase() { fixture_.SetUp({.server = true}); }

  void init() {
    fixture_.Reset();
    fixture_.UseServer(QString(), QString(), 500);
    ZafoTest::shownMessages().clear();
    updateWindowsShown_ = 0;
    window_ = std::make_unique<QWidget>();
    window_->setWindowTitle("Zafo. 2024 V22.1.2.0  (Windows)");
    timer_ = std::make_unique<QTimer>();
    timer_->setInterval(3000);
    timer_->start();
  }

  void newerVersionMarksTheTitleAndOpensTheUpdateWindowOnce() {
    server().Set(VersionFilePath, QByteArray("22.1.10.0"));
    runCheck();
    QVERIFY(!timer_->isActive());
    QCOMPARE(window_->windowTitle(), "Zafo. 2024 V22.1.2.0  (Windows)  - Update vorhanden!");
    QCOMPARE(updateWindowsShown_, 1);
    QVERIFY(updateWindowWasModal_);
    QVERIFY(!QFile::exists(checkFile()));
    Zafo::PollUpdateCheck(window_.get(), timer_.get());  // a late tick finds nothing
    QCOMPARE(updateWindowsShown_, 1);
    QVERIFY(ZafoTest::shownMessages().isEmpty());
    QVERIFY(server().RequestedPaths().contains(VersionFilePath));
  }

  void otherAnswersOnlyStopTheTimer_data() {
    QTest::addColumn<QByteArray>("body");
    // clang-format off
    QTest::newRow("same") << QByteArray("22.1.2.0");
    QTest::newRow("same with a line break") << QByteArray("22.1.2.0\n");
    QTest::newRow("older") << QByteArray("22.1.1.9");
    QTest::newRow("higher first digit, older") << QByteArray("3.0.0.0");
    QTest::newRow("HTML page") << QByteArray("<html><body>Wartung</body></html>");
    QTest::newRow("malformed") << QByteArray("22.1.3.0.0");
    QTest::newRow("empty") << QByteArray("");
    // clang-format on
  }

  void otherAnswersOnlyStopTheTimer() {
    QFETCH(QByteArray, body);
    server().Set(VersionFilePath, body);
    runCheck();
    QVERIFY(!timer_->isActive());
    QCOMPARE(window_->windowTitle(), "Zafo. 2024 V22.1.2.0  (Windows)");
    QCOMPARE(updateWindowsShown_, 0);
    QCOMPARE(ReadFile(checkFile()), body);  // the file stays
    QVERIFY(ZafoTest::shownMessages().isEmpty());
  }

  void failedRequestIsSilentAndTheTimerPollsOn_data() {
    QTest::addColumn<int>("which");
    // clang-format off
    QTest::newRow("404") << 0;
    QTest::newRow("500") << 1;
    QTest::newRow("no answer in time") << 2;
    QTest::newRow("untrusted certificate") << 3;
    QTest::newRow("nobody listening") << 4;
    QTest::newRow("dripping past the deadline") << 5;
    // clang-format on
  }

  void failedRequestIsSilentAndTheTimerPollsOn() {
    QFETCH(int, which);
    std::unique_ptr<TestHttpsServer> other;
    if (which == 1) server().Set(VersionFilePath, TestResponse{500, "Error", "<html>x</html>"});
    if (which == 2)
      server().Set(VersionFilePath,
                   TestResponse{200, "OK", "", "text/plain", TestResponse::NeverAnswer});
    if (which == 3) {
      other = std::make_unique<TestHttpsServer>(TestPki::Get().untrusted);
      QVERIFY(other->Listen());
      other->Set(VersionFilePath, QByteArray("99.0"));
      Zafo::SetUpdateServer(LoopbackUpdateServer(*other));
    }
    if (which == 4) {
      Zafo::UpdateServerConfig c = LoopbackUpdateServer(server());
      c.baseAddress = QUrl("https://127.0.0.1:1");
      Zafo::SetUpdateServer(c);
    }
    if (which == 5) {  // never a pause long enough for the time-out between bytes
      TestResponse drip{200, "OK", "99.0.0.0", "text/plain", TestResponse::Drip};
      drip.dripMs = 300;
      server().Set(VersionFilePath, drip);
      Zafo::UpdateServerConfig c = LoopbackUpdateServer(server(), QString(), QString(), 500);
      c.requestDeadlineMs = 800;
      Zafo::SetUpdateServer(c);
    }
    runCheck(1500);
    QVERIFY(timer_->isActive());
    QCOMPARE(window_->windowTitle(), "Zafo. 2024 V22.1.2.0  (Windows)");
    QVERIFY(!QFile::exists(checkFile()));
    QVERIFY(ZafoTest::shownMessages().isEmpty());
    QCOMPARE(updateWindowsShown_, 0);
    // No connection is left behind once the transfer has ended.
    QTRY_VERIFY(window_->findChildren<UpdateClient*>().isEmpty() || which == 2);
    QVERIFY(!QFile::exists(checkFile()));
  }

  void fileOfAnEarlierRunIsNotTaken() {
    QVERIFY(WriteFile(checkFile(), "99.0.0.0"));
    server().Set(VersionFilePath, QByteArray("22.1.2.0"));
    runCheck();
    QCOMPARE(updateWindowsShown_, 0);
    QCOMPARE(ReadFile(checkFile()), QByteArray("22.1.2.0"));
  }

  // Armed for the first paint, the request waits while the window is not painted, then
  // goes out once.
  void requestWaitsForTheWindowsFirstPaint() {
    server().Set(VersionFilePath, QByteArray("22.1.2.0"));
    Zafo::StartUpdateCheckAfterFirstPaint(window_.get());
    QWidget otherWindow;  // another window's paint does not count
    otherWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&otherWindow));
    QTest::qWait(100);
    QVERIFY(server().RequestedPaths().isEmpty());
    QVERIFY(window_->findChildren<UpdateClient*>().isEmpty());
    window_->show();
    QTRY_VERIFY(QFile::exists(checkFile()));
    window_->repaint();
    QTest::qWait(100);
    QCOMPARE(server().RequestedPaths(), QStringList{VersionFilePath});
    QVERIFY(ZafoTest::shownMessages().isEmpty());
  }

  // The main window's opening arms the request; it goes out after the window's first paint.
  void mainWindowSendsTheRequestAfterItsFirstPaint() {
    QTemporaryDir settings;
    GraffitiSettings::SetDefaultFolder(settings.path());
    server().Set(VersionFilePath, QByteArray("22.1.2.0"));
    std::unique_ptr<::Window1, HideAndDelete> w(new ::Window1);  // as the accessor makes it
    w->Construct();
    QVERIFY(Zafo::App()->settAutoUpdate);
    QVERIFY(w->findChildren<UpdateClient*>().isEmpty());  // not sent inside the opening
    QTRY_VERIFY(QFile::exists(checkFile()));
    QCOMPARE(server().RequestedPaths(), QStringList{VersionFilePath});
  }

  // A version file left by an earlier run is never acted on, not even while the rating
  // prompt of the opening holds the start (the main window is not painted, so the request
  // has not gone out yet, but its timer is already polling): a leftover newer version
  // opens no update window, and a leftover older one does not stop the timer before this
  // start's own answer announces the new version.
  void leftoverVersionFileWithAHeldRatingPrompt_data() {
    QTest::addColumn<QByteArray>("leftover");
    // clang-format off
    QTest::newRow("newer") << QByteArray("99.0.0.0");
    QTest::newRow("not newer") << QByteArray("22.1.2.0");
    // clang-format on
  }

  void leftoverVersionFileWithAHeldRatingPrompt() {
    QFETCH(QByteArray, leftover);
    QTemporaryDir settings;
    GraffitiSettings::SetDefaultFolder(settings.path());
    server().Set(VersionFilePath, QByteArray("22.1.3.0"));
    QVERIFY(WriteFile(checkFile(), leftover));
    int shownDuringPrompt = -1;
    ZafoTest::randomAnswer() = [](int, int) { return 5; };  // the rating prompt comes up
    ZafoTest::dialogAnswer() = [this, &shownDuringPrompt](MessageDialog& d) {
      QTest::qWait(3500);  // longer than one tick of the main window's timer
      shownDuringPrompt = updateWindowsShown_;
      return &d.CancelButton;
    };
    waitingForWindow_ = true;
    QTimer::singleShot(0, this, &TestUpdateCheck::closeUpdateWindowWhenShown);
    std::unique_ptr<::Window1, HideAndDelete> w(new ::Window1);  // as the accessor makes it
    w->Construct();
    ZafoTest::randomAnswer() = nullptr;
    ZafoTest::dialogAnswer() = nullptr;
    QCOMPARE(shownDuringPrompt, 0);
    QVERIFY(server().RequestedPaths().isEmpty());  // the window was not painted yet
    QTRY_COMPARE_WITH_TIMEOUT(updateWindowsShown_, 1, 10000);
    waitingForWindow_ = false;
    QCOMPARE(w->windowTitle(), Zafo::UpdateFoundTitle());
    QVERIFY(!w->Timer1()->isActive());
    QVERIFY(server().RequestedPaths().contains(VersionFilePath));
  }

  // The main window's opening decides: with the check off no request is made and its
  // timer stops; with it on, the timer's poll marks the title. (The window stays open for
  // the rest of this test run: closing it would quit.)
  void mainWindowRunsTheCheckOnlyWhenItIsOn() {
    QTemporaryDir settings;
    GraffitiSettings::SetDefaultFolder(settings.path());
    server().Set(VersionFilePath, QByteArray("22.1.3.0"));
    QVERIFY(WriteFile(GraffitiSettings::DefaultFile().absoluteFilePath(),
                      "<settings><setting namestring=\"settAutoUpdateCheck\" "
                      "valuestring=\"False\"/></settings>"));
    auto* off = new ::Window1;  // as the accessor makes it, without registering
    off->Construct();
    QTest::qWait(300);
    QVERIFY(server().RequestedPaths().isEmpty());
    QVERIFY(!Zafo::App()->settAutoUpdate);
    QVERIFY(!off->Timer1()->isActive());
    QCOMPARE(off->windowTitle(), Zafo::MainWindowTitle());
    off->hide();  // hidden first: a visible main window is not meant to be deleted
    delete off;

    QFile settingsFile(GraffitiSettings::DefaultFile().absoluteFilePath());
    QVERIFY(settingsFile.remove());  // the next opening loads the check's default, on
    ::Window1* w = Zafo::Window1();
    QVERIFY(Zafo::App()->settAutoUpdate);
    QTRY_VERIFY(QFile::exists(checkFile()));
    QVERIFY(w->Timer1()->isActive());
    waitingForWindow_ = true;
    QTimer::singleShot(0, this, &TestUpdateCheck::closeUpdateWindowWhenShown);
    w->Timer1_Action(w->Timer1());
    waitingForWindow_ = false;
    QCOMPARE(updateWindowsShown_, 1);
    QCOMPARE(w->windowTitle(), "Zafo. 2024 V22.1.2.0  (Windows)  - Update vorhanden!");
    QVERIFY(!w->Timer1()->isActive());
    QVERIFY(!QFile::exists(checkFile()));

    // The toolbar's Update button opens the update window too, modally, each time.
    waitingForWindow_ = true;
    QTimer::singleShot(0, this, &TestUpdateCheck::closeUpdateWindowWhenShown);
    w->Toolbar11_Pressed(w->Toolbar11(), w->Toolbar11()->tbUpdate);
    waitingForWindow_ = false;
    QCOMPARE(updateWindowsShown_, 2);
    QVERIFY(updateWindowWasModal_);
  }

  void requestThatCannotStartIsShown() {
    Zafo::UpdateServerConfig c = LoopbackUpdateServer(server());
    c.baseAddress = QUrl("http://127.0.0.1:8080");
    Zafo::SetUpdateServer(c);
    Zafo::StartUpdateCheck(window_.get());
    QCOMPARE(ZafoTest::shownMessages().size(), 1);
    QVERIFY(ZafoTest::shownMessages().first().contains("keine HTTPS-Adresse"));
    QVERIFY(timer_->isActive());
    QVERIFY(window_->findChildren<UpdateClient*>().isEmpty());
  }
};

ZAFO_TEST_MAIN(TestUpdateCheck)
#include "tst_update_check.moc"
