#include "app/App.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QThreadPool>
#include <QTranslator>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

#include "BuildConfig.h"
#include "app/MainMenuBar.h"
#include "core/Exceptions.h"
#include "platform/services/ApplicationStyle.h"
#include "platform/services/EventLoop.h"
#include "platform/services/FontPreload.h"
#include "platform/services/MessageBox.h"
#include "platform/services/ProgramIcon.h"

namespace {
::App* runningApp = nullptr;
}

App::App(int& argc, char** argv) : QApplication(argc, argv) {
#ifdef Q_OS_UNIX
  // A file-size limit (`ulimit -f`) must fail the write, not end the program: with SIGXFSZ
  // at its default the first save beyond the limit would kill the process and lose the
  // session's changes. Ignored, the write fails with EFBIG, which the saves and downloads
  // report as any other refused write.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  // The font configuration loads while the rest of the application object and the main
  // window's toolbar are made; the first text field waits for it.
  Zafo::StartFontConfigurationPreload();
  Constructor();
  MajorVersion = BuildConfig::VersionMajor;
  MinorVersion = BuildConfig::VersionMinor;
  BugVersion = BuildConfig::VersionPatch;
  NonReleaseVersion = BuildConfig::VersionTweak;
  StageCode = 0;
  ShortVersion = QString::fromLatin1(BuildConfig::VersionText);
  LongVersion = QString::fromUtf8(BuildConfig::CompanyName);
  PackageInfo = QString::fromUtf8(BuildConfig::FileDescription);

  setApplicationName(QStringLiteral("Zafo"));
  // No application display name: Qt would append it to every window title, and the
  // windows set their titles themselves.
  setApplicationVersion(ShortVersion);
  setOrganizationName(LongVersion);
  // Every window carries the program's icon; task bars match them to zafo.desktop.
  Zafo::UseProgramIcon();
  // The main window is only hidden while the compact window is open; quitting always goes
  // through the shutdown routine.
  setQuitOnLastWindowClosed(false);

  // German captions for Qt's standard buttons ("Abbrechen", "Ja").
  auto* translator = new QTranslator(this);
  if (translator->load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(translator);

  // Before the first widget: every widget takes the application's style.
  setStyle(new Zafo::ApplicationStyle);
  // Qt's raster engine hands a fill of more than 96 spans (a one-pixel line across a
  // toolbar is one already) to Qt's thread pool in pieces, and the pool starts a thread for
  // each piece on first use, up to one per processor core: during the main window's first
  // paint, six threads on a machine with 15 cores, four with four, two with two, about
  // 3 ms. One pool thread draws the same pixels for windows of this size.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  MenuBar = Zafo::MainMenuBar();
  runningApp = this;
}

App::~App() {
  Zafo::AwaitFontConfiguration();
  if (runningApp == this) runningApp = nullptr;
  delete MenuBar.data();  // nullptr once a window has taken and destroyed it
}

void App::Constructor() {}

QDateTime App::Erstellungsdatum() const {
  // 3795407686 seconds after 1 January 1904, 00:00:00: Monday, 8 April 2024, 07:54:46.
  const QDateTime epoch(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC);
  const QDateTime built = epoch.addSecs(3795407686LL);
  return QDateTime(built.date(), built.time());
}

void App::DoEvents() { Zafo::DoEvents(); }

QFileInfo App::ExecutableFile() const { return QFileInfo(applicationFilePath()); }

bool App::IsEventImplemented(const QString&) const { return false; }

bool App::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    Zafo::ReportCurrentException();
  }
  return false;
}

namespace Zafo {
::App* App() { return runningApp; }

::App& CheckedApp() {
  if (!runningApp) throw NilObjectException(QStringLiteral("Kein Anwendungsobjekt"));
  return *runningApp;
}
}  // namespace Zafo
