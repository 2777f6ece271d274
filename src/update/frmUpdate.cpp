#include "update/frmUpdate.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <cmath>
#include <exception>

#include "app/App.h"
#include "platform/kit/DesktopCustomButton.h"
#include "platform/services/EventLoop.h"
#include "platform/services/Exceptions.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Shutdown.h"
#include "platform/services/Sound.h"
#include "platform/services/WindowRegistry.h"
#include "update/InstallerStart.h"
#include "update/UpdateClient.h"
#include "update/UpdateServer.h"
#include "update/VersionFile.h"
#include "update/VersionRule.h"

namespace {

constexpr qint64 MaxInstallerBytes = qint64(512) * 1024 * 1024;
constexpr qint64 MaxSignatureBytes = 4096;
const char* const DesignProgressText = "Download Fortschritt";

QLabel* makeLabel(QWidget* page, const char* name, const QRect& geometry, const QString& text) {
  auto* label = new QLabel(page);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(geometry);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  label->setText(text);
  return label;
}

void makeHeading(QLabel* label) {
  QFont f = label->font();
  f.setPointSize(20);
  label->setFont(f);
  label->setWordWrap(true);
}

DesktopCustomButton* makeButton(QWidget* page, const char* name, const QRect& geometry,
                                const QString& caption) {
  auto* b = new DesktopCustomButton(page);
  b->setObjectName(QString::fromLatin1(name));
  b->SetButtonColor(0xF26B3A);
  b->SetButtonDownColor(0xF68962);
  b->SetButtonHoverColor(0xF85C24);
  b->SetHasHoverColor(false);
  b->SetTextColor(0xFFFFFF);
  b->SetDisabledButtonColor(0xB0B0B0);
  b->SetDisabledTextColor(0xE0E0E0);
  b->SetArcSize(8);
  b->SetButtonShape(0);
  b->SetCaptionAlign(2);
  b->SetIconAlign(2);
  b->SetCaptionPlacement(0);
  b->SetCaptionDeltaX(0);
  b->SetCaptionDeltaY(0);
  b->SetIconDeltaX(0);
  b->SetIconDeltaY(0);
  b->SetCaption(caption);
  b->setGeometry(geometry);
  return b;
}

}  // namespace

frmUpdate::frmUpdate() = default;
frmUpdate::~frmUpdate() = default;

void frmUpdate::Construct() {
  Layout();
  CreateControls();
  Event_Opening();
}

void frmUpdate::ShowModal() { exec(); }

void frmUpdate::Layout() {
  setWindowTitle(QStringLiteral("Online-Update"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(638, 355);
  setSizeGripEnabled(false);
}

void frmUpdate::CreateControls() { _CreateControls0(); }

void frmUpdate::_CreateControls0() {
  auto* downloader = new UpdateClient(Zafo::UpdateServer(), this);
  downloader->setObjectName(QStringLiteral("FileDownloader"));
  connect(downloader, &UpdateClient::FileReceived, this,
          [this, downloader](const QUrl&, int, const QString& path) {
            if (pendingInstaller_.isEmpty()) {
              // The installer is complete; its signature comes from beside it.
              pendingInstaller_ = path;
              try {
                downloader->Get(QUrl(installerAddress_ + QStringLiteral(".minisig")),
                                QFileInfo(path).fileName() + QStringLiteral(".minisig"),
                                MaxSignatureBytes, Zafo::UpdateServer().requestDeadlineMs);
              } catch (const Zafo::RuntimeException& e) {
                FileDownloader_Failed(downloader, e.Message());
              }
              return;
            }
            const QString installer = pendingInstaller_;
            pendingInstaller_.clear();
            FileDownloader_FileReceived(downloader, installer);
          });
  connect(downloader, &UpdateClient::ReceivingProgressed, this,
          [this, downloader](qint64 received, qint64 total) {
            if (pendingInstaller_.isEmpty())
              FileDownloader_ReceivingProgressed(downloader, received, total);
          });
  connect(downloader, &UpdateClient::Failed, this,
          [this, downloader](const QUrl&, const QString& message) {
            FileDownloader_Failed(downloader, message);
          });

  auto* pages = new QStackedWidget(this);
  pages->setObjectName(QStringLiteral("PagePanel1"));
  pages->setGeometry(0, 0, 638, 355);
  pages->setFocusPolicy(Qt::NoFocus);
  QWidget* searching = new QWidget(pages);
  QWidget* found = new QWidget(pages);
  QWidget* none = new QWidget(pages);
  pages->addWidget(searching);
  pages->addWidget(found);
  pages->addWidget(none);
  pages->setCurrentIndex(0);

  QLabel* serverVersion =
      makeLabel(found, "lblVersionServer", {156, 108, 76, 20}, QStringLiteral("Untitled"));
  QFont bold = serverVersion->font();
  bold.setBold(true);
  serverVersion->setFont(bold);
  QPalette teal = serverVersion->palette();
  teal.setColor(QPalette::WindowText, Zafo::ToQColor(0x008080));
  serverVersion->setPalette(teal);
  makeLabel(found, "Label1", {20, 108, 130, 20}, QStringLiteral("Neue Version:"));
  makeLabel(found, "lblVersionLokal", {156, 76, 76, 20}, QStringLiteral("Untitled"));
  makeLabel(found, "Label2", {20, 76, 130, 20}, QStringLiteral("Verwendete Version:"));
  makeLabel(found, "lblPfad", {20, 153, 598, 20}, QStringLiteral("Pfad"))->setVisible(false);

  auto* progress = new QProgressBar(found);
  progress->setObjectName(QStringLiteral("DownloadProgress"));
  progress->setGeometry(20, 244, 598, 20);
  progress->setRange(0, 100);
  progress->setValue(0);
  progress->setTextVisible(false);

  makeLabel(found, "lblFortschritt", {20, 212, 180, 20}, QString::fromLatin1(DesignProgressText));
  makeHeading(
      makeLabel(found, "Label3", {20, 20, 598, 33}, QStringLiteral("Neue Version gefunden.")));
  makeLabel(none, "Label4", {20, 72, 598, 142},
            QStringLiteral("Sie verwenden die aktuellste Version.\r\n\r\n"
                           "Es gibt momentan keine Aktualisierung."))
      ->setWordWrap(true);
  makeHeading(makeLabel(searching, "Label5", {20, 20, 598, 33},
                        QStringLiteral("Nach neuer Version wird gesucht...")));
  makeHeading(makeLabel(none, "Label6", {20, 20, 598, 33},
                        QStringLiteral("Keine Aktualisierung vorhanden.")));

  DesktopCustomButton* download =
      makeButton(found, "pbDownload", {437, 313, 181, 22}, QStringLiteral("Download"));
  connect(download, &DesktopCustomButton::Pressed, this, &frmUpdate::pbDownload_Pressed);
  DesktopCustomButton* install =
      makeButton(found, "pbInstall", {244, 313, 181, 22}, QStringLiteral("Installieren"));
  install->setEnabled(false);
  connect(install, &DesktopCustomButton::Pressed, this, &frmUpdate::pbInstall_Pressed);
  DesktopCustomButton* cancel =
      makeButton(found, "pbAbbrechen", {20, 313, 95, 22}, QStringLiteral("Abbrechen"));
  connect(cancel, &DesktopCustomButton::Pressed, this, &frmUpdate::pbAbbrechen_Pressed);
  DesktopCustomButton* ok = makeButton(none, "pbOK", {505, 313, 113, 22}, QStringLiteral("OK"));
  connect(ok, &DesktopCustomButton::Pressed, this, &frmUpdate::pbOK_Pressed);

  auto* timer = new QTimer(this);
  timer->setObjectName(QStringLiteral("Timer1"));
  timer->setInterval(1000);
  connect(timer, &QTimer::timeout, this, [this, timer] { Timer1_Action(timer); });
  timer->start();
}

template <class T>
T* frmUpdate::control(const char* name) const {
  T* c = findChild<T*>(QString::fromLatin1(name));
  if (!c)
    throw Zafo::NilObjectException(
        QStringLiteral("Das Steuerelement %1 fehlt.").arg(QString::fromLatin1(name)));
  return c;
}

UpdateClient* frmUpdate::FileDownloader() const { return control<UpdateClient>("FileDownloader"); }
QStackedWidget* frmUpdate::PagePanel1() const { return control<QStackedWidget>("PagePanel1"); }
QLabel* frmUpdate::lblVersionServer() const { return control<QLabel>("lblVersionServer"); }
QLabel* frmUpdate::lblVersionLokal() const { return control<QLabel>("lblVersionLokal"); }
QLabel* frmUpdate::lblPfad() const { return control<QLabel>("lblPfad"); }
QProgressBar* frmUpdate::DownloadProgress() const {
  return control<QProgressBar>("DownloadProgress");
}
QLabel* frmUpdate::lblFortschritt() const { return control<QLabel>("lblFortschritt"); }
QLabel* frmUpdate::Label3() const { return control<QLabel>("Label3"); }
QLabel* frmUpdate::Label4() const { return control<QLabel>("Label4"); }
QLabel* frmUpdate::Label5() const { return control<QLabel>("Label5"); }
QLabel* frmUpdate::Label6() const { return control<QLabel>("Label6"); }
DesktopCustomButton* frmUpdate::pbDownload() const {
  return control<DesktopCustomButton>("pbDownload");
}
DesktopCustomButton* frmUpdate::pbInstall() const {
  return control<DesktopCustomButton>("pbInstall");
}
DesktopCustomButton* frmUpdate::pbAbbrechen() const {
  return control<DesktopCustomButton>("pbAbbrechen");
}
DesktopCustomButton* frmUpdate::pbOK() const { return control<DesktopCustomButton>("pbOK"); }
QTimer* frmUpdate::Timer1() const { return control<QTimer>("Timer1"); }
QLabel* frmUpdate::Label1() const { return control<QLabel>("Label1"); }
QLabel* frmUpdate::Label2() const { return control<QLabel>("Label2"); }

// ---- Opening and the version poll

void frmUpdate::Event_Opening() {
  try {
    PagePanel1()->setCurrentIndex(0);
    lblVersionLokal()->setText(Zafo::CheckedApp().ShortVersion);
    const Zafo::UpdateServerConfig& server = Zafo::UpdateServer();
    delete versionRequest_;
    auto* request = new UpdateClient(server, this);
    versionRequest_ = request;
    connect(request, &UpdateClient::Failed, this,
            [this](const QUrl&, const QString& message) { VersionRequest_Failed(message); });
    connect(request, &UpdateClient::FileReceived, request, &QObject::deleteLater);
    Zafo::GetVersionFile(*request, QString::fromLatin1(VersionFileName), server.requestDeadlineMs);
  } catch (const Zafo::RuntimeException& e) {
    if (versionRequest_ && !versionRequest_->IsBusy()) delete versionRequest_;
    Zafo::MsgBox(e.Message());
  }
}

void frmUpdate::VersionRequest_Failed(const QString& message) {
  if (versionRequest_) versionRequest_->deleteLater();
  if (closed_) return;
  Timer1()->stop();
  Zafo::MsgBox(QStringLiteral("Die Suche nach einer neuen Version ist fehlgeschlagen.\n\n") +
               message);
  close();
}

void frmUpdate::Timer1_Action(QTimer* timer) {
  if (inTick_ || closed_) return;
  inTick_ = true;
  QPointer<frmUpdate> self(this);
  try {
    QFile file(UpdateClient::FilePath(QString::fromLatin1(VersionFileName)));
    if (const std::optional<QString> text = Zafo::ReadVersionFile(file)) {
      const Zafo::VersionAnswer answer =
          Zafo::CompareVersionAnswer(*text, Zafo::CheckedApp().ShortVersion);
      if (answer.kind == Zafo::VersionAnswer::Invalid) {
        file.remove();
        timer->stop();
        Zafo::MsgBox(
            QStringLiteral("Die Suche nach einer neuen Version ist fehlgeschlagen.\n\n"
                           "Der Update-Server hat keine gültige Versionsangabe geliefert."));
        if (self) close();
      } else {
        lblVersionServer()->setText(answer.version);
        Zafo::DoEvents();
        if (self && !closed_) {
          const bool newer = answer.kind == Zafo::VersionAnswer::Newer;
          // Only an installer signed for this very version will be started.
          if (newer) announcedVersion_ = answer.version;
          PagePanel1()->setCurrentIndex(newer ? 1 : 2);
          if (file.remove()) {
            Zafo::DoEvents();
            if (self) {
              timer->stop();
              if (newer) Zafo::PlayResourceSound(QStringLiteral("sonar-ping-95840.mp3"));
            }
          }
        }
      }
    }
  } catch (const std::exception&) {
    // A failing tick ends silently; the next one tries again.
  }
  if (self) inTick_ = false;
}

// ---- Download

void frmUpdate::pbDownload_Pressed(DesktopCustomButton*) {
  Download(Zafo::UpdateServer().Address(QStringLiteral("/zafo_setup.exe")).toString());
}

void frmUpdate::Download(const QString& address) {
  UpdateClient* downloader = FileDownloader();
  if (downloader->IsBusy()) return;  // a second press while the download runs changes nothing
  const QString name = address.mid(address.lastIndexOf(QLatin1Char('/')) + 1);
  pendingInstaller_.clear();
  // The signature of a new download replaces any older one.
  const QString oldSignature = UpdateClient::FilePath(name + QStringLiteral(".minisig"));
  if (QFileInfo::exists(oldSignature) && !QFile::remove(oldSignature))
    throw Zafo::IOException(QStringLiteral("Die alte Datei \"%1\" kann nicht gelöscht werden.")
                                .arg(QDir::toNativeSeparators(oldSignature)));
  installerAddress_ = address;
  downloader->Get(QUrl(address), name, MaxInstallerBytes);
}

void frmUpdate::FileDownloader_ReceivingProgressed(UpdateClient*, qint64 bytesReceived,
                                                   qint64 totalBytes) {
  if (totalBytes <= 0) return;  // no size announced: the bar keeps its value
  const double percent = double(bytesReceived) / double(totalBytes) * 100;
  QProgressBar* bar = DownloadProgress();
  bar->setValue(int(std::lround(std::clamp(percent, 0.0, 100.0))));
  const int shown = bar->value();
  lblFortschritt()->setText((shown == 0 ? QString() : QString::number(shown)) +
                            QStringLiteral("%"));
}

void frmUpdate::FileDownloader_FileReceived(UpdateClient*, const QString& filePath) {
  DownloadProgress()->setValue(DownloadProgress()->maximum());
  lblPfad()->setText(QDir::toNativeSeparators(filePath));
  pbInstall()->setEnabled(true);
  pbDownload()->setEnabled(false);
}

void frmUpdate::FileDownloader_Failed(UpdateClient*, const QString& message) {
  if (!pendingInstaller_.isEmpty()) {
    QFile::remove(pendingInstaller_);  // an installer without its signature is no use
    pendingInstaller_.clear();
  }
  if (closed_) return;
  resetDownload();
  Zafo::MsgBox(QStringLiteral("Der Download ist fehlgeschlagen.\n\n") + message);
}

void frmUpdate::resetDownload() {
  DownloadProgress()->setValue(0);
  lblFortschritt()->setText(QString::fromLatin1(DesignProgressText));
  lblPfad()->setText(QStringLiteral("Pfad"));
  pbInstall()->setEnabled(false);
  pbDownload()->setEnabled(true);
}

// ---- Install and close

void frmUpdate::pbInstall_Pressed(DesktopCustomButton*) {
  const QString path = QDir::fromNativeSeparators(lblPfad()->text());
  const Zafo::UpdateServerConfig& server = Zafo::UpdateServer();
  Zafo::InstallerTrust trust;
  trust.publisherKeys = server.publisherKeys;
  trust.publisherName = server.publisherName;
  trust.fileName = QFileInfo(path).fileName();  // the name it was published under
  trust.announcedVersion = announcedVersion_;
  trust.ownVersion = Zafo::CheckedApp().ShortVersion;
  const Zafo::InstallerStartResult result = Zafo::VerifyAndStartInstaller(path, trust);
  if (result.started) {
    Zafo::Quit();
    return;
  }
  resetDownload();  // the refused file is gone; a new download may follow
  Zafo::MsgBox(result.message);
}

void frmUpdate::pbAbbrechen_Pressed(DesktopCustomButton*) {
  if (::frmUpdate* w = Zafo::frmUpdate()) w->close();
}

void frmUpdate::pbOK_Pressed(DesktopCustomButton* button) { pbAbbrechen_Pressed(button); }

void frmUpdate::closeEvent(QCloseEvent* event) {
  // Also a window that is not shown (yet) closes through done().
  if (!closed_) done(QDialog::Rejected);
  event->accept();
}

void frmUpdate::done(int result) {
  if (!closed_) {
    closed_ = true;
    // Closing ends what is still running: the poll, the version request and a download.
    if (QTimer* t = findChild<QTimer*>(QStringLiteral("Timer1"))) t->stop();
    if (versionRequest_) versionRequest_->Abort();
    if (auto* d = findChild<UpdateClient*>(QStringLiteral("FileDownloader"))) d->Abort();
    if (!pendingInstaller_.isEmpty()) QFile::remove(pendingInstaller_);
    Zafo::WindowRegistry::Remove(QString::fromLatin1(RegisteredName), this);
    deleteLater();
  }
  QDialog::done(result);
}

namespace Zafo {
::frmUpdate* frmUpdate() { return AccessWindow<::frmUpdate>(); }
}  // namespace Zafo
