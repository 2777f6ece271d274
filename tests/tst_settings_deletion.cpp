// Deleting the settings file from the settings window, run as a separate program with its
// own settings folder: the program quits with 0 and leaves no settings file behind, and no
// second main window is built on the way out.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "support/ChildProgram.h"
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

Run runFlow(const QString& home) {
  QProcess p;
  p.setProcessEnvironment(ZafoTest::ChildEnvironment(home));
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QStringLiteral(ZAFO_BINARY_DIR "/bin/") + helperName, {});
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
  void deleteButtonQuitsAndTheFileIsGone() {
    QTemporaryDir dir;
    const QString file = dir.path() + "/config/" + helperName + ".xml";
    QVERIFY(ZafoTest::WriteQuietSettings(file, deletionSettings));
    const Run r = runFlow(dir.path());
    QCOMPARE(r.status, QProcess::NormalExit);
    QVERIFY2(r.output.contains("button enabled: 1"), qPrintable(r.output));
    QVERIFY2(r.output.contains("main windows: 1\n"), qPrintable(r.output));
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(!r.output.contains("message:"), qPrintable(r.output));
    QVERIFY(!QFile::exists(file));
    QVERIFY(QDir(dir.path() + "/config").entryList(QDir::Files).isEmpty());
  }

  // A settings file that cannot be deleted: the failure is reported and the program
  // still ends with 0.
  void eraseFailureIsReportedAndTheProgramStillEnds() {
    QTemporaryDir dir;
    const QString file = dir.path() + "/config/" + helperName + ".xml";
    QVERIFY(ZafoTest::WriteQuietSettings(file, deletionSettings));
    if (QProcess::execute("chattr", {"+i", file}) != 0)
      QSKIP("an undeletable file needs chattr +i (root on a file system that has it)");
    const Run r = runFlow(dir.path());
    QProcess::execute("chattr", {"-i", file});
    QCOMPARE(r.status, QProcess::NormalExit);
    QVERIFY2(r.output.contains("main windows: 1\n"), qPrintable(r.output));
    QCOMPARE(r.output.count("Could Not Delete Settings File"), 1);
    QCOMPARE(r.exitCode, 0);
  }
};

ZAFO_TEST_MAIN(TestSettingsDeletion)
#include "tst_settings_deletion.moc"
