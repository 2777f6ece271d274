// The main sequence: application object, start callback, event loop, shutdown, exit code.
// Each test runs the whole sequence, so this suite makes its own application objects and
// has its own main().
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "BuildConfig.h"
#include "app/App.h"
#include "app/Startup.h"
#include "core/Exceptions.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Shutdown.h"
#include "platform/services/WindowRegistry.h"
#include "support/ChildProgram.h"
#include "support/OpenedFiles.h"
#include "support/TestHome.h"

namespace {

QStringList& events() {
  static QStringList list;
  return list;
}

QStringList& shown() {
  static QStringList list;
  return list;
}

// Stands for the main window: takes the application's menu bar, quits from its close box
// and records its closing (where the real one saves).
class Main : public QMainWindow {
 public:
  static constexpr const char* RegisteredName = Zafo::MainWindowName;
  void Construct() {
    if (Zafo::App()->MenuBar) setMenuBar(Zafo::App()->MenuBar);
    show();
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (!Zafo::WindowRegistry::ShuttingDown()) {
      event->ignore();
      Zafo::Quit();
      return;
    }
    events() << QStringLiteral("Main closed");
    event->accept();
    Zafo::WindowRegistry::Remove(QString::fromLatin1(RegisteredName), this);
  }
};

}  // namespace

class TestStartup : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The font library's configuration file (Debian's, unless the environment names one),
    // watched before any application object of this process exists.
    QByteArray file = qgetenv("FONTCONFIG_FILE");
    if (file.isEmpty()) file = "/etc/fonts/fonts.conf";
    const QFileInfo configuration(QFile::decodeName(file));
    fontConfigurationName_ = configuration.fileName();
    fontConfigurationFolder_ =
        std::make_unique<ZafoTest::OpenedFiles>(configuration.absolutePath());
  }

  void init() {
    events().clear();
    shown().clear();
  }

  // Declared first, so that it makes the process's first application object: the font
  // configuration is read beside the application object's making, not later when the
  // main window lays out its first text (here there is none).
  void theFontConfigurationIsReadyWhenTheDefaultWindowOpens() {
    if (!fontConfigurationFolder_->Watching())
      QSKIP("The font configuration's folder cannot be watched here.");
    auto read = [this] {
      return fontConfigurationFolder_->Names().contains(fontConfigurationName_);
    };
    QVERIFY2(!read(), "read before the application object existed");
    bool readyAtStart = false;
    const int code = Zafo::RunMainSequence([&] {
      // The preload runs beside the start; its first step reads that file.
      QElapsedTimer waited;
      waited.start();
      while (!(readyAtStart = read()) && waited.elapsed() < 5000) QThread::msleep(5);
      Zafo::AccessWindow<Main>();
      QTimer::singleShot(0, [] { Zafo::Quit(); });
    });
    QCOMPARE(code, 0);
    QVERIFY(readyAtStart);
  }

  void theDefaultWindowOpensAfterTheApplicationObject() {
    QStringList before;
    const int code = Zafo::RunMainSequence([&] {
      ::App* app = Zafo::App();
      if (!app)
        before << "no application object";
      else {
        if (app->ShortVersion != QLatin1String(BuildConfig::VersionText))
          before << "no version data";
        if (!app->MenuBar) before << "no menu bar";
      }
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
          before << QStringLiteral("a window is open: ") +
                        QString::fromLatin1(w->metaObject()->className());
      Zafo::AccessWindow<Main>();
      QTimer::singleShot(0, [] { Zafo::Quit(); });
    });
    QCOMPARE(code, 0);
    QCOMPARE(before, QStringList());
    QCOMPARE(events(), QStringList{"Main closed"});
    QVERIFY(!Zafo::App());  // gone, together with its menu bar and the windows
    QVERIFY(shown().isEmpty());
  }

  void closingTheMainWindowEndsTheProgram() {
    const int code = Zafo::RunMainSequence([] {
      Main* main = Zafo::AccessWindow<Main>();
      QTimer::singleShot(0, main, [main] { main->close(); });
    });
    QCOMPARE(code, 0);
    QCOMPARE(events(), QStringList{"Main closed"});
  }

  void aFailingStartIsReportedAndEndsTheProgram() {
    const int code = Zafo::RunMainSequence([] {
      QTimer::singleShot(20000, [] { QCoreApplication::exit(99); });  // should it run on
      throw Zafo::NilObjectException(QStringLiteral("the opening failed"));
    });
    QCOMPARE(code, 1);
    QCOMPARE(shown().size(), 1);
    QVERIFY(shown().first().contains("the opening failed"));
  }

  // However the event loop ends, the main window's closing still runs.
  void anEventLoopEndedWithoutQuitStillClosesTheMainWindow() {
    const int code = Zafo::RunMainSequence([] {
      Zafo::AccessWindow<Main>();
      QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    });
    QCOMPARE(code, 0);
    QCOMPARE(events(), QStringList{"Main closed"});
  }

  // The program reads no command line: options Qt would act on change nothing. The probe
  // is the program's own main() with a report of the main window's layout direction.
  void theCommandLineChangesNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    // clang-format off
    QTest::newRow("no command line") << QStringList();
    QTest::newRow("-reverse") << QStringList{"-reverse"};
    QTest::newRow("a platform that does not exist") << QStringList{"-platform", "zafo-none"};
    // clang-format on
  }

  void theCommandLineChangesNothing() {
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    QVERIFY(ZafoTest::WriteQuietSettings(folder.filePath("config/zafo_start_probe.xml")));
    QProcess probe;
    probe.setProcessEnvironment(ZafoTest::ChildEnvironment(folder.path()));
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(ZAFO_BINARY_DIR "/bin/zafo_start_probe"), arguments);
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(probe.readAllStandardOutput(), QByteArray("direction: LeftToRight LeftToRight\n"));
  }

 private:
  QString fontConfigurationName_;
  std::unique_ptr<ZafoTest::OpenedFiles> fontConfigurationFolder_;
};

int main(int argc, char** argv) {
  ZafoTest::UseTemporaryHome();
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Zafo::SetMsgBoxHook([](const QString& m) { shown().append(m); });
  TestStartup tc;
  return QTest::qExec(&tc, argc, argv);
}

#include "tst_startup.moc"
