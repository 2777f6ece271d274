#include "info/frmHilfe.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QTimer>

#include "BuildConfig.h"
#include "core/Exceptions.h"
#include "core/HelpViewerProtocol.h"
#include "platform/services/MessageBox.h"
#include "platform/services/ResourceFolder.h"
#include "platform/services/Shutdown.h"
#include "platform/services/WindowRegistry.h"

namespace P = Zafo::HelpViewerProtocol;

namespace {

struct Addresses {
  QUrl start = QUrl(QString::fromUtf8(BuildConfig::HelpSite) + QStringLiteral("/hilfe/zafo/"));
  QUrl home = QUrl(QString::fromUtf8(BuildConfig::PlixSite) + QStringLiteral("/hilfe"));
};

Addresses& addresses() {
  static Addresses a;
  return a;
}

// How long the viewer may take to close its window and end before it is killed.
constexpr int ViewerEndMilliseconds = 5000;

}  // namespace

frmHilfe::frmHilfe() : process_(new QProcess(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_DontShowOnScreen);
}

// A viewer still running here (the window never closed) goes with the process object.
frmHilfe::~frmHilfe() = default;

QUrl frmHilfe::StartPage() { return addresses().start; }
QUrl frmHilfe::HomePage() { return addresses().home; }
void frmHilfe::SetAddresses(const QUrl& startPage, const QUrl& homePage) {
  addresses().start = startPage;
  addresses().home = homePage;
}

namespace {
QString& viewerProgramSet() {
  static QString path;
  return path;
}
}  // namespace

void frmHilfe::SetViewerProgram(const QString& path) { viewerProgramSet() = path; }

QString frmHilfe::ViewerProgram() {
  if (!viewerProgramSet().isEmpty()) return viewerProgramSet();
#ifdef Q_OS_WIN
  const QString name = QStringLiteral("ZafoHilfe.exe");
#else
  const QString name = QStringLiteral("ZafoHilfe");
#endif
  return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

void frmHilfe::Construct() {
  setWindowTitle(QStringLiteral("Hilfe"));
  connect(process_, &QProcess::readyReadStandardOutput, this, &frmHilfe::ReadViewer);
  connect(process_, &QProcess::finished, this, &frmHilfe::ViewerEnded);
  // The viewer's warnings join the program's own.
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_->setProgram(ViewerProgram());
  process_->setArguments({});
  process_->start(QIODevice::ReadWrite);
  if (!process_->waitForStarted()) {
    // The main toolbar ends a failed command silently: the user is told here.
    const QString message =
        QStringLiteral("Die Hilfe konnte nicht gestartet werden (%1): %2")
            .arg(QDir::toNativeSeparators(ViewerProgram()), process_->errorString());
    Zafo::MsgBox(message);
    throw Zafo::RuntimeException(message);
  }
  Send(P::Open, {{QLatin1String("start"), StartPage().toString()},
                 {QLatin1String("home"), HomePage().toString()},
                 {QLatin1String("resources"), Zafo::ResourceFolder()}});
}

void frmHilfe::Show() { Send(P::Show); }

void frmHilfe::setVisible(bool visible) {
  // This object only stands for the viewer's window; it never maps a window of its own.
  if (visible) Show();
}

void frmHilfe::Send(const char* command, const QJsonObject& arguments) {
  if (process_->state() != QProcess::Running) return;
  QJsonObject message = arguments;
  message.insert(QLatin1String("do"), QLatin1String(command));
  process_->write(P::Line(message));
}

void frmHilfe::ReadViewer() {
  pending_ += process_->readAllStandardOutput();
  qsizetype end;
  while ((end = pending_.indexOf('\n')) >= 0) {
    const QJsonObject event = P::Parse(pending_.left(end));
    pending_.remove(0, end + 1);
    const QString what = event.value(QLatin1String("event")).toString();
    if (what == QLatin1String(P::Title)) {
      setWindowTitle(event.value(QLatin1String("text")).toString());
      emit StateChanged();
    } else if (what == QLatin1String(P::Navigation)) {
      backEnabled_ = event.value(QLatin1String("back")).toBool();
      forwardEnabled_ = event.value(QLatin1String("forward")).toBool();
      currentAddress_ = QUrl(event.value(QLatin1String("url")).toString());
      emit StateChanged();
    } else if (what == QLatin1String(P::Quit)) {
      Zafo::Quit();
      return;
    } else if (what == QLatin1String(P::Closed)) {
      // The viewer's window was closed there: this window is gone as well.
      close();
      return;
    }
  }
}

void frmHilfe::ViewerEnded() {
  // The viewer ended (its window closed, or it failed): this window closes too. A viewer
  // that failed says so, so that a help window that never appears is not a silent loss.
  if (finished_) return;
  const bool failed = process_->exitStatus() == QProcess::CrashExit || process_->exitCode() != 0;
  close();
  if (failed)
    Zafo::MsgBox(QStringLiteral("Die Hilfe wurde unerwartet beendet (%1).")
                     .arg(process_->exitStatus() == QProcess::CrashExit
                              ? QStringLiteral("abgestürzt")
                              : QStringLiteral("Code %1").arg(process_->exitCode())));
}

void frmHilfe::closeEvent(QCloseEvent* event) {
  event->accept();
  Finish();
}

void frmHilfe::Finish() {
  if (finished_) return;
  finished_ = true;
  if (process_->state() != QProcess::NotRunning) {
    // The viewer is asked to close and then left to end by itself: the program never
    // waits for it, also when it hangs. One that has not ended in time is killed.
    Send(P::Close);
    process_->closeWriteChannel();
    QProcess* viewer = process_;
    viewer->disconnect(this);
    viewer->setParent(QCoreApplication::instance());
    connect(viewer, &QProcess::finished, viewer, &QObject::deleteLater);
    QTimer::singleShot(ViewerEndMilliseconds, viewer, [viewer] { viewer->kill(); });
  }
  Zafo::WindowRegistry::Remove(QString::fromLatin1(RegisteredName), this);
}

namespace Zafo {
::frmHilfe* frmHilfe() { return AccessWindow<::frmHilfe>(); }
}  // namespace Zafo
