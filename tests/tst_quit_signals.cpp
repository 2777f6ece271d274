// The ways out where nobody answers a box: SIGTERM, SIGINT, SIGHUP and the end of the
// desktop session (its quit request, and its request to save first). Each runs the program
// as a separate process with its own settings folder, changes the rating in the main window
// (shown or hidden), ends it that way, and finds the rating saved and exit code 0.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "support/ChildProgram.h"
#include "support/Files.h"
#include "testmain.h"

namespace {

const QString helperName = QStringLiteral("zafo_quit_flow");

struct Run {
  int exitCode = -1;
  QProcess::ExitStatus status = QProcess::CrashExit;
  bool ready = false;
  QString output;
  QString afterReady;  // what the program printed once the rating was set
  QString settingsFile;
};

// The rating before the user changes it.
const QByteArray ratedOnce = "<setting namestring=\"AppBewertung\" valuestring=\"1\"/>\n";

// Starts the program with a settings file in folder, waits until the rating is set, sends
// the signal (0: none) and waits for the end.
Run runFlow(const QString& home, int signal, const QStringList& options) {
  Run r;
  r.settingsFile = home + "/config/" + helperName + ".xml";
  if (!ZafoTest::WriteQuietSettings(r.settingsFile, ratedOnce)) return r;
  // In place of the settings file a FIFO that no one ever writes to.
  if (options.contains("settings-fifo") &&
      !(QFile::remove(r.settingsFile) &&
        ::mkfifo(QFile::encodeName(r.settingsFile).constData(), 0600) == 0))
    return r;
  QProcess p;
  p.setProcessEnvironment(ZafoTest::ChildEnvironment(home));
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral(ZAFO_BINARY_DIR "/bin/") + helperName, options);
  QElapsedTimer waited;
  waited.start();
  while (!r.output.contains("ready\n") && waited.elapsed() < 60000 &&
         p.state() != QProcess::NotRunning) {
    p.waitForReadyRead(200);
    r.output += QString::fromLocal8Bit(p.readAll());
  }
  r.ready = r.output.contains("ready\n");
  if (r.ready && signal) ::kill(pid_t(p.processId()), signal);
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
  }
  r.output += QString::fromLocal8Bit(p.readAll());
  r.afterReady = r.output.mid(r.output.indexOf("ready\n"));
  r.exitCode = p.exitCode();
  r.status = p.exitStatus();
  return r;
}

QString savedRating(const QString& file) {
  if (!QFile::exists(file)) return QStringLiteral("(no file)");
  for (const QByteArray& line : ZafoTest::ReadFile(file).split('\n'))
    if (line.contains("\"AppBewertung\"")) return QString::fromUtf8(line.trimmed());
  return QStringLiteral("(no rating)");
}

}  // namespace

class TestQuitSignals : public QObject {
  Q_OBJECT
 private slots:
  void theRatingIsSavedOnEveryWayOut_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<QStringList>("options");
    // clang-format off
    QTest::newRow("SIGTERM") << int(SIGTERM) << QStringList();
    QTest::newRow("SIGINT") << int(SIGINT) << QStringList();
    QTest::newRow("SIGHUP") << int(SIGHUP) << QStringList();
    // A second signal while the first one's shutdown runs: the routine runs once.
    QTest::newRow("SIGTERM twice") << int(SIGTERM) << QStringList{"signal-while-closing"};
    QTest::newRow("session end") << 0 << QStringList{"session-end"};
    QTest::newRow("session's request to save") << 0 << QStringList{"commit-data"};
    // The main window is closed, and so saves, also while it is hidden.
    QTest::newRow("SIGTERM, main window hidden") << int(SIGTERM) << QStringList{"hidden"};
    QTest::newRow("session end, main window hidden") << 0 << QStringList{"hidden", "session-end"};
    // clang-format on
  }
  void theRatingIsSavedOnEveryWayOut() {
    QFETCH(int, signal);
    QFETCH(QStringList, options);
    QTemporaryDir dir;
    const Run r = runFlow(dir.path(), signal, options);
    QVERIFY2(r.ready, qPrintable(r.output));
    QVERIFY2(r.output.contains("rating: 4\n"), qPrintable(r.output));
    QCOMPARE(r.status, QProcess::NormalExit);
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    QVERIFY2(r.output.contains("exit code: 0\n"), qPrintable(r.output));
    QCOMPARE(savedRating(r.settingsFile),
             QStringLiteral("<setting namestring=\"AppBewertung\" valuestring=\"4\"/>"));
    QVERIFY2(!r.output.contains("box:"), qPrintable(r.output));
  }

  // The save at a signal or at the session's end fails: no box waits for an answer that
  // never comes; the failure is in the debug log, once for the whole quit, and the program
  // still ends with 0. With the settings window open, the quit closes it first, and each of
  // its pages saves too.
  void aFailedSaveNobodyAnswersGoesToTheLog_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<QStringList>("options");
    // clang-format off
    QTest::newRow("SIGTERM") << int(SIGTERM) << QStringList{"unwritable"};
    QTest::newRow("SIGTERM, settings window open") << int(SIGTERM) << QStringList{"unwritable", "settings-open"};
    QTest::newRow("session end") << 0 << QStringList{"unwritable", "session-end"};
    QTest::newRow("session's request to save") << 0 << QStringList{"unwritable", "commit-data"};
    // clang-format on
  }
  void aFailedSaveNobodyAnswersGoesToTheLog() {
    QFETCH(int, signal);
    QFETCH(QStringList, options);
    QTemporaryDir dir;
    const Run r = runFlow(dir.path(), signal, options);
    QVERIFY2(r.ready, qPrintable(r.output));
    QCOMPARE(r.status, QProcess::NormalExit);
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    QVERIFY2(!r.afterReady.contains("box:"), qPrintable(r.output));
    QVERIFY2(r.afterReady.count("Fehler mit den Settings.") == 1, qPrintable(r.output));
  }

  // A FIFO in the settings file's place never blocks the start: the window opens on the
  // defaults with one box about the damaged file (kept as "<file>.bad"), and SIGTERM ends
  // the program, which saves a new file.
  void aSettingsFifoOpensTheWindowAndSigtermEndsIt() {
    QTemporaryDir dir;
    const Run r = runFlow(dir.path(), SIGTERM, {"settings-fifo"});
    QVERIFY2(r.ready, qPrintable(r.output));
    QCOMPARE(r.status, QProcess::NormalExit);
    QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    QCOMPARE(r.output.count("box: "), 1);
    QVERIFY2(r.output.contains("box: Fehler mit den Settings.\r \r Could Not Load XML File: " +
                               QDir::toNativeSeparators(r.settingsFile) + "\r \r Error: "),
             qPrintable(r.output));
    QVERIFY(!r.afterReady.contains("box: "));
    QCOMPARE(ZafoTest::FileType(r.settingsFile + ".bad", false), unsigned(S_IFIFO));
    QCOMPARE(savedRating(r.settingsFile),
             QStringLiteral("<setting namestring=\"AppBewertung\" valuestring=\"4\"/>"));
  }
};

ZAFO_TEST_MAIN(TestQuitSignals)
#include "tst_quit_signals.moc"
