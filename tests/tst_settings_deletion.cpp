// Deleting the settings file from the settings window, run as a separate program with its
// own settings folder: the program quits with 0 and leaves no settings file behind, and no
// second main window is built on the way out.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "support/ChildProgram.h"
#include "support/SettingsFile.h"
#include "testmain.h"

namespace {

const QString helperName = QStringLiteral("zafo_settings_deletion_flow");

struct Run {
  int exitCode = -1;
  QProcess::ExitStatus status = QProcess::CrashExit;
  QString output;
};

// Settings beside the quiet start's: a rate list and a panel colour.
const QByteArray deletionSettings =
    "<setting namestring=\"settZafoSatz\" valuestring=\"16;5\"/>\n"
    "<setting namestring=\"FarbeNettoKopf\" valuestring=\"&amp;h00FF0000\"/>\n";

// Runs the flow with these arguments; with traceArguments, under strace with them.
Run runFlow(const QString& home, const QStringList& arguments = {},
            const QStringList& traceArguments = {}) {
  QProcess p;
  const QProcessEnvironment environment = ZafoTest::ChildEnvironment(home);
  const QString program = QStringLiteral(ZAFO_BINARY_DIR "/bin/") + helperName;
  p.setProcessChannelMode(QProcess::MergedChannels);
  if (traceArguments.isEmpty()) {
    p.setProcessEnvironment(environment);
    p.start(program, arguments);
  } else {
    ZafoTest::StartTraced(p, environment, traceArguments, program, arguments);
  }
  Run r;
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
  }
  r.exitCode = p.exitCode();
  r.status = p.exitStatus();
  r.output = QString::fromLocal8Bit(p.readAll());
  return r;
}

}  // namespace

class TestSettingsDeletion : public QObject {
  Q_OBJECT
 private slots:
  // Opened from the main window, or from the compact window's "+%" link while the main
  // window is hidden.
  void deleteButtonQuitsAndTheFileIsGone_data() {
    QTest::addColumn<QStringList>("arguments");
    // clang-format off
    QTest::newRow("from the main window") << QStringList();
    QTest::newRow("from the compact window's link") << QStringList{"compact"};
    // clang-format on
  }
  void deleteButtonQuitsAndTheFileIsGone() {
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const QString file = dir.path() + "/config/" + helperName + ".xml";
    QVERIFY(ZafoTest::WriteQuietSettings(file, deletionSettings));
    const Run r = runFlow(dir.path(), arguments);
    QCOMPARE(r.status, QProcess::NormalExit);
    if (!arguments.isEmpty())
      QVERIFY2(r.output.contains("compact window shown: 1, main window shown: 0\n"),
               qPrintable(r.output));
    QVERIFY2(r.output.contains("settings window modal: 1\n"), qPrintable(r.output));
    QVERIFY2(r.output.contains("button enabled: 1"), qPrintable(r.output));
    QVERIFY2(r.output.contains("main windows: 1\n"), qPrintable(r.output));
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(!r.output.contains("message:"), qPrintable(r.output));
    QVERIFY(!QFile::exists(file));
    QVERIFY(QDir(dir.path() + "/config").entryList(QDir::Files).isEmpty());
  }

  // A settings file that cannot be deleted: the failure is reported once and the program
  // still ends with 0, the file as the last save left it. The deletion fails for every user,
  // root too, because the tracer makes every unlink of that file fail.
  void eraseFailureIsReportedAndTheProgramStillEnds() {
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty(),
             "strace is missing (./zafo test installs it)");
    QTemporaryDir dir;
    const QString file = dir.path() + "/config/" + helperName + ".xml";
    QVERIFY(ZafoTest::WriteQuietSettings(file, deletionSettings));
    const Run r = runFlow(dir.path(), {},
                          {"-f", "-qq", "-o", "/dev/null", "-P", file, "-e",
                           "trace=unlink,unlinkat", "-e", "inject=unlink,unlinkat:error=EPERM"});
    QCOMPARE(r.status, QProcess::NormalExit);
    QVERIFY2(r.output.contains("main windows: 1\n"), qPrintable(r.output));
    QCOMPARE(r.output.count("Could Not Delete Settings File"), 1);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(ZafoTest::SettingsValue(file, "settZafoSatz"), QStringLiteral("16;5"));
  }
};

ZAFO_TEST_MAIN(TestSettingsDeletion)
#include "tst_settings_deletion.moc"
