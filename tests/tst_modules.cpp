// The modules beside the program: the loader takes a module only when it was built for the
// program's version of its interface, and a service whose module is of another version
// goes on as without it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/modules/ModuleLoader.h"
#include "platform/modules/NetworkModuleInterface.h"
#include "platform/modules/SoundModuleInterface.h"
#include "support/Files.h"
#include "testmain.h"

namespace {

// The file name of the module of that base name on this platform.
QString moduleFileName(const QString& module) {
#ifdef Q_OS_WIN
  return module + ".dll";
#else
  return "lib" + module + ".so";
#endif
}

}  // namespace

class TestModules : public QObject {
  Q_OBJECT

  // Runs the sound probe at program (beside whatever module lies there) on a file that is
  // no sound; returns what it printed.
  static QString runSoundProbe(const QString& program, const QString& folder) {
    const QString file = QDir(folder).filePath("click.mp3");
    if (!ZafoTest::WriteFile(file, "this is no sound")) return "cannot write " + file;
    QProcess child;
    child.start(program, {file});
    if (!child.waitForFinished(30000)) return "probe did not end";
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
      return out + QString::fromUtf8(child.readAllStandardError()) + "(probe failed)";
    return out;
  }

 private slots:
  void theBuiltModulesAreTaken() {
    QString problem;
    QVERIFY2(Zafo::LoadModuleFileAs<Zafo::NetworkModule>(ZAFO_NETWORK_MODULE, &problem),
             qPrintable(problem));
    QVERIFY2(Zafo::LoadModuleFileAs<Zafo::SoundModule>(ZAFO_SOUND_MODULE, &problem),
             qPrintable(problem));
  }

  // A module of another version is refused before anything of it but its version is used
  // (the test module ends the process on any other use), with a reason that names it.
  void aModuleOfAnotherVersionIsRefused() {
    QString problem;
    QVERIFY(!Zafo::LoadModuleFileAs<Zafo::NetworkModule>(ZAFO_STALE_MODULE, &problem));
    QVERIFY2(problem.contains("zafo_stale_module") && problem.contains("anderen Programmversion"),
             qPrintable(problem));
    problem.clear();
    QVERIFY(!Zafo::LoadModuleFileAs<Zafo::SoundModule>(ZAFO_STALE_MODULE, &problem));
    QVERIFY2(problem.contains("zafo_stale_module"), qPrintable(problem));
  }

  // Without a usable sound module no sound plays, and nothing else changes: the program
  // goes on. A module of another version counts as none.
  void aSoundModuleOfAnotherVersionPlaysNothing_data() {
    QTest::addColumn<QString>("module");  // copied beside the probe as the sound module
    QTest::addColumn<QString>("printed");
    // clang-format off
    QTest::newRow("the built module") << QString(ZAFO_SOUND_MODULE) << "played 1\nplayers 1\n";
    QTest::newRow("none") << QString() << "played 0\nplayers 0\n";
    QTest::newRow("another version") << QString(ZAFO_STALE_MODULE) << "played 0\nplayers 0\n";
    // clang-format on
  }
  void aSoundModuleOfAnotherVersionPlaysNothing() {
    QFETCH(QString, module);
    QFETCH(QString, printed);
    QTemporaryDir dir;
    const QString program = dir.filePath(QFileInfo(ZAFO_SOUND_PROBE).fileName());
    QVERIFY(QFile::copy(ZAFO_SOUND_PROBE, program));
    if (!module.isEmpty()) QVERIFY(QFile::copy(module, dir.filePath(moduleFileName("zafo_sound"))));
    QCOMPARE(runSoundProbe(program, dir.path()), printed);
  }
};

ZAFO_TEST_MAIN(TestModules)
#include "tst_modules.moc"
