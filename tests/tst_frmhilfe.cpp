#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include "core/Exceptions.h"
#include "core/HelpViewerProtocol.h"
#include "info/frmHilfe.h"
#include "platform/services/ResourceFolder.h"
#include "platform/services/Shutdown.h"
#include "platform/services/WindowRegistry.h"
#include "support/OpenedFiles.h"
#include "support/PageServer.h"
#include "testmain.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

namespace {
constexpr int LoadTimeout = 30000;

bool processAlive(qint64 pid) {
#ifdef Q_OS_UNIX
  return pid > 0 && ::kill(pid_t(pid), 0) == 0;
#else
  Q_UNUSED(pid);
  return false;
#endif
}

}  // namespace

class TestFrmHilfe : public QObject {
  Q_OBJECT

  ZafoTest::PageServer server;

 private slots:
  void initTestCase() {
    server.SetPage(QStringLiteral("/hilfe/zafo/"),
                   "<html><head><title>Zafo Hilfe</title></head><body>Hallo</body></html>");
    frmHilfe::SetAddresses(server.Url(QStringLiteral("/hilfe/zafo/")),
                           server.Url(QStringLiteral("/hilfe")));
  }

  void oneWindowShownAgainWithoutLoading() {
    QPointer<frmHilfe> help = Zafo::frmHilfe();
    QVERIFY(help);
    QCOMPARE(help->Title(), QStringLiteral("Hilfe"));
    QVERIFY(!help->BackEnabled() && !help->ForwardEnabled());
    help->Show();
    QTRY_COMPARE_WITH_TIMEOUT(help->Title(), QStringLiteral("Zafo Hilfe"), LoadTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(help->CurrentAddress(), frmHilfe::StartPage(), LoadTimeout);
    QVERIFY(!help->BackEnabled() && !help->ForwardEnabled());
    QCOMPARE(server.RequestCount(QStringLiteral("/hilfe/zafo/")), 1);

    // Asking again gives the same window; showing it again loads nothing.
    QCOMPARE(Zafo::frmHilfe(), help.data());
    Zafo::frmHilfe()->show();
    QTest::qWait(500);
    QCOMPARE(server.RequestCount(QStringLiteral("/hilfe/zafo/")), 1);
    QCOMPARE(help->Title(), QStringLiteral("Zafo Hilfe"));
    QVERIFY(processAlive(help->ProcessId()));

    // Closing ends the viewer and unregisters the window, without a word.
    const qint64 pid = help->ProcessId();
    ZafoTest::shownMessages().clear();
    help->close();
    QTRY_VERIFY(help.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(pid), LoadTimeout);
    QVERIFY(!Zafo::WindowRegistry::Find(QString::fromLatin1(frmHilfe::RegisteredName)));
    QVERIFY(ZafoTest::shownMessages().isEmpty());

    // The next one starts afresh at the start page.
    QPointer<frmHilfe> next = Zafo::frmHilfe();
    QCOMPARE(next->Title(), QStringLiteral("Hilfe"));
    QVERIFY(next->ProcessId() != pid);
    QTRY_COMPARE_WITH_TIMEOUT(next->Title(), QStringLiteral("Zafo Hilfe"), LoadTimeout);
    QCOMPARE(server.RequestCount(QStringLiteral("/hilfe/zafo/")), 2);
    next->close();
    QTRY_VERIFY(next.isNull());
  }

  void viewerTakesItsPicturesFromTheProgramsFolder() {
#ifndef Q_OS_LINUX
    QSKIP("watches file openings with inotify");
#else
    // The program's folder is "<program> Resources" beside the program (the program here is
    // this test); the viewer beside it has a name of its own and must not look for one
    // named after itself, nor fall back to "Resources" while the program has its own.
    // (Other tests may read the shared folder meanwhile, so only the program's is watched.)
    const QString shared = Zafo::ResourceFolder();
    QVERIFY(!shared.isEmpty());
    const QString programs =
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                      QStringLiteral(" Resources"));
    QDir(programs).removeRecursively();  // left over from an interrupted run
    QVERIFY(QDir().mkpath(programs));
    const auto removeFolder = qScopeGuard([&] { QDir(programs).removeRecursively(); });
    const QStringList icons = {
        "arrowcircleleft2x", "arrowcircleright2x", "home2x", "loopcircular2x", "print2x", "x2x"};
    for (const QString& icon : icons)
      for (const char* suffix : {".png", "@2x.png", "@3x.png"})
        QVERIFY(QFile::copy(shared + "/" + icon + suffix, programs + "/" + icon + suffix));
    QCOMPARE(Zafo::ResourceFolder(), QFileInfo(programs).absoluteFilePath());

    ZafoTest::OpenedFiles programsFolder(programs);
    QVERIFY(programsFolder.Watching());
    QPointer<frmHilfe> help = Zafo::frmHilfe();
    QTRY_COMPARE_WITH_TIMEOUT(help->CurrentAddress(), frmHilfe::StartPage(), LoadTimeout);
    const QStringList read = programsFolder.Names();
    for (const QString& icon : icons) QVERIFY2(read.contains(icon + ".png"), qPrintable(icon));
    help->close();
    QTRY_VERIFY(help.isNull());
#endif
  }

  void viewerClosedThereClosesTheWindowHere() {
    QPointer<frmHilfe> help = Zafo::frmHilfe();
    QTRY_COMPARE_WITH_TIMEOUT(help->Title(), QStringLiteral("Zafo Hilfe"), LoadTimeout);
    const qint64 pid = help->ProcessId();
    ZafoTest::shownMessages().clear();
#ifdef Q_OS_UNIX
    ::kill(pid_t(pid), SIGKILL);  // the viewer goes away without a word
#endif
    QTRY_VERIFY_WITH_TIMEOUT(help.isNull(), LoadTimeout);
    QVERIFY(!Zafo::WindowRegistry::Find(QString::fromLatin1(frmHilfe::RegisteredName)));
    QCOMPARE(ZafoTest::shownMessages(),
             QStringList{QStringLiteral("Die Hilfe wurde unerwartet beendet (abgestürzt).")});
  }

  void closingNeverWaitsForTheViewer() {
    // A viewer that does not answer (stopped) neither holds the closing nor outlives it.
    QPointer<frmHilfe> help = Zafo::frmHilfe();
    QTRY_COMPARE_WITH_TIMEOUT(help->Title(), QStringLiteral("Zafo Hilfe"), LoadTimeout);
    const qint64 pid = help->ProcessId();
#ifdef Q_OS_UNIX
    ::kill(pid_t(pid), SIGSTOP);
#endif
    help->close();
    // Closed at once, with the stopped viewer still there.
    QVERIFY(!Zafo::WindowRegistry::Find(QString::fromLatin1(frmHilfe::RegisteredName)));
    QVERIFY(processAlive(pid));
    QTRY_VERIFY(help.isNull());
    // Killed once it has had its time to end.
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(pid), LoadTimeout);
  }

  void aViewerThatCannotStartIsReported() {
    frmHilfe::SetViewerProgram(QDir::temp().filePath(QStringLiteral("zafo-no-such-viewer")));
    const auto restore = qScopeGuard([] { frmHilfe::SetViewerProgram(QString()); });
    ZafoTest::shownMessages().clear();
    QVERIFY_THROWS_EXCEPTION(Zafo::RuntimeException, Zafo::frmHilfe());
    QCOMPARE(ZafoTest::shownMessages().size(), 1);
    QVERIFY(ZafoTest::shownMessages().first().startsWith(
        QStringLiteral("Die Hilfe konnte nicht gestartet werden (")));
    QVERIFY(!Zafo::WindowRegistry::Find(QString::fromLatin1(frmHilfe::RegisteredName)));
  }

  void quittingTheProgramEndsTheViewer() {
    QPointer<frmHilfe> help = Zafo::frmHilfe();
    QTRY_COMPARE_WITH_TIMEOUT(help->Title(), QStringLiteral("Zafo Hilfe"), LoadTimeout);
    const qint64 pid = help->ProcessId();
    Zafo::Quit();
    QTRY_VERIFY(help.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(pid), LoadTimeout);
    QVERIFY(!Zafo::frmHilfe());  // no new window while the program ends
    Zafo::WindowRegistry::SetShuttingDown(false);
  }

  void viewerEndsWhenTheProgramGoes() {
    // The program's end (also a kill) closes the viewer's input; the viewer then ends.
    QProcess viewer;
    viewer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    viewer.start(frmHilfe::ViewerProgram(), {});
    QVERIFY(viewer.waitForStarted());
    namespace P = Zafo::HelpViewerProtocol;
    viewer.write(P::Line({{QLatin1String("do"), QLatin1String(P::Open)},
                          {QLatin1String("start"), frmHilfe::StartPage().toString()},
                          {QLatin1String("home"), frmHilfe::HomePage().toString()}}));
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += viewer.readAllStandardOutput()).contains("\"navigation\""),
                             LoadTimeout);
    viewer.closeWriteChannel();
    QVERIFY(viewer.waitForFinished(10000));
    QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
    output += viewer.readAllStandardOutput();
    QVERIFY(output.contains("\"closed\""));
  }
};

ZAFO_TEST_MAIN(TestFrmHilfe)
#include "tst_frmhilfe.moc"
