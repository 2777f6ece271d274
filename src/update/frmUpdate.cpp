/*
 * Takes an update from the search to the start of the installer in one modal dialog. Opening
 * requests the version file, and a timer reads that file each second until an answer picks the
 * page to show. The download button then fetches the installer and, through the same client, its
 * signature; only with both present can the install button hand them to verification, which ends
 * the program once the installer has started. pendingInstaller_ tells the two transfers apart, and
 * closed_ silences whatever arrives after closing. Controls are found by name, so Construct() must
 * run before anything else touches the window.
 */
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
#include "core/Exceptions.h"
#include "core/InstallerTrust.h"
#include "core/VersionRule.h"
#include "platform/kit/DesktopCustomButton.h"
#include "platform/kit/KitStyle.h"
#include "platform/services/EventLoop.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Shutdown.h"
#include "platform/services/Sound.h"
#include "platform/services/WindowRegistry.h"
#include "update/InstallerStart.h"
#include "update/UpdateClient.h"
#include "update/UpdateServer.h"
#include "update/VersionFile.h"

namespace {

// 536,870,912 bytes. UpdateClient refuses a larger body, announced or not.
constexpr qint64 MaxInstallerBytes = qint64(512) * 1024 * 1024;
// Shared by the first layout and resetDownload(), so a failed download brings back the very text
// that the percentages replaced.
const char* const DesignProgressText = "Download Fortschritt";

}  // namespace

frmUpdate::frmUpdate() = default;
frmUpdate::~frmUpdate() = default;

// The order matters: Event_Opening() looks up controls that CreateControls() has to register
// first.
void frmUpdate::Construct() {
  Layout();
  CreateControls();
  Event_Opening();
}

// Blocks in the dialog's own event loop, in which the timer and the transfers go on, until done()
// ends it. done() also schedules the deletion of the window, so a caller must not rely on it
// afterwards.
void frmUpdate::ShowModal() { exec(); }

void frmUpdate::Layout() {
  setWindowTitle(QStringLiteral("Online-Update"));
  // CustomizeWindowHint drops the default decorations, so the window has just the ones listed
  // here.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // The controls have absolute positions and the page stack has this same size, so a change here
  // has to be made there as well.
  setFixedSize(638, 355);
  setSizeGripEnabled(false);
}

void frmUpdate::CreateControls() { _CreateControls0(); }

void frmUpdate::_CreateControls0() {
  // The pages lie at the window's top-left corner: page and window coordinates are the same.
  auto label = [this](QWidget* page, const char* name, const QRect& rect, const QString& text) {
    // The name is the key under which the accessors below find the control again.
    auto* l = controls_.Add<QLabel>(QString::fromLatin1(name), page, rect, this);
    // The server's version text ends up in one of these labels; as plain text, markup in it is
    // shown and not interpreted.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(palette);
    l->setText(text);
    return l;
  };
  auto heading = [](QLabel* l) {
    QFont f = l->font();
    f.setPointSize(20);
    l->setFont(f);
    l->setWordWrap(true);
  };
  auto button = [this](QWidget* page, const char* name, const QRect& rect, const QString& caption) {
    auto* b = controls_.Add<DesktopCustomButton>(QString::fromLatin1(name), page, rect, this);
    Zafo::Kit::OrangeButtonStyle(b);
    b->SetButtonShape(0);
    b->SetCaptionAlign(2);
    b->SetIconAlign(2);
    b->SetCaptionPlacement(0);
    b->SetCaptionDeltaX(0);
    b->SetCaptionDeltaY(0);
    b->SetIconDeltaX(0);
    b->SetIconDeltaY(0);
    b->SetCaption(caption);
    return b;
  };

  // One client serves the installer and then the signature. It runs one transfer at a time, but it
  // has already let go of the finished one when it emits FileReceived, so the handler can start
  // the next Get() directly.
  auto* downloader = controls_.Create<UpdateClient>("FileDownloader", Zafo::UpdateServer(), this);
  connect(downloader, &UpdateClient::FileReceived, this,
          [this, downloader](const QUrl&, int, const QString& path) {
            // Empty means that the file just received is the installer; otherwise it is the
            // signature belonging to the installer remembered here.
            if (pendingInstaller_.isEmpty()) {
              // The installer is complete; its signature comes from beside it.
              pendingInstaller_ = path;
              // Get() throws when the request cannot be started. That takes the same way as a
              // failed transfer, which deletes the installer, so pendingInstaller_ has to be set
              // before.
              try {
                // The suffix goes on both the address and the file name: "zafo_setup.exe" is
                // followed by "zafo_setup.exe.minisig".
                downloader->Get(QUrl(installerAddress_ + QStringLiteral(".minisig")),
                                QFileInfo(path).fileName() + QStringLiteral(".minisig"),
                                Zafo::MaxSignatureFileBytes,
                                Zafo::UpdateServer().requestDeadlineMs);
              } catch (const Zafo::RuntimeException& e) {
                FileDownloader_Failed(downloader, e.Message());
              }
              return;
            }
            // path now names the signature, so the installer's path comes from the member.
            // Clearing the member also keeps done() from deleting the finished installer.
            const QString installer = pendingInstaller_;
            pendingInstaller_.clear();
            FileDownloader_FileReceived(downloader, installer);
          });
  connect(downloader, &UpdateClient::ReceivingProgressed, this,
          [this, downloader](qint64 received, qint64 total) {
            // The signature's few bytes would otherwise send the full bar back and through its
            // range again.
            if (pendingInstaller_.isEmpty())
              FileDownloader_ReceivingProgressed(downloader, received, total);
          });
  connect(downloader, &UpdateClient::Failed, this,
          [this, downloader](const QUrl&, const QString& message) {
            FileDownloader_Failed(downloader, message);
          });

  auto* pages = controls_.Add<QStackedWidget>("PagePanel1", this, {0, 0, 638, 355}, this);
  pages->setFocusPolicy(Qt::NoFocus);
  QWidget* searching = new QWidget(pages);
  QWidget* found = new QWidget(pages);
  QWidget* none = new QWidget(pages);
  // The order of adding fixes the page numbers that Timer1_Action() uses: 0 searching, 1 newer
  // version found, 2 nothing newer.
  pages->addWidget(searching);
  pages->addWidget(found);
  pages->addWidget(none);
  pages->setCurrentIndex(0);

  QLabel* serverVersion =
      label(found, "lblVersionServer", {156, 108, 76, 20}, QStringLiteral("Untitled"));
  QFont bold = serverVersion->font();
  bold.setBold(true);
  serverVersion->setFont(bold);
  QPalette teal = serverVersion->palette();
  teal.setColor(QPalette::WindowText, Zafo::ToQColor(0x008080));
  serverVersion->setPalette(teal);
  label(found, "Label1", {20, 108, 130, 20}, QStringLiteral("Neue Version:"));
  label(found, "lblVersionLokal", {156, 76, 76, 20}, QStringLiteral("Untitled"));
  label(found, "Label2", {20, 76, 130, 20}, QStringLiteral("Verwendete Version:"));
  // Never made visible here; the install step reads installerPath_, not this text.
  label(found, "lblPfad", {20, 153, 598, 20}, QStringLiteral("Pfad"))->setVisible(false);

  auto* progress = controls_.Add<QProgressBar>("DownloadProgress", found, {20, 244, 598, 20}, this);
  // With this range the bar's value is a whole percentage, which the progress handler also reads
  // back for its label.
  progress->setRange(0, 100);
  progress->setValue(0);
  progress->setTextVisible(false);

  label(found, "lblFortschritt", {20, 212, 180, 20}, QString::fromLatin1(DesignProgressText));
  heading(label(found, "Label3", {20, 20, 598, 33}, QStringLiteral("Neue Version gefunden.")));
  label(none, "Label4", {20, 72, 598, 142},
        QStringLiteral("Sie verwenden die aktuellste Version.\r\n\r\n"
                       "Es gibt momentan keine Aktualisierung."))
      ->setWordWrap(true);
  heading(label(searching, "Label5", {20, 20, 598, 33},
                QStringLiteral("Nach neuer Version wird gesucht...")));
  heading(
      label(none, "Label6", {20, 20, 598, 33}, QStringLiteral("Keine Aktualisierung vorhanden.")));

  DesktopCustomButton* download =
      button(found, "pbDownload", {437, 313, 181, 22}, QStringLiteral("Download"));
  connect(download, &DesktopCustomButton::Pressed, this, &frmUpdate::pbDownload_Pressed);
  DesktopCustomButton* install =
      button(found, "pbInstall", {244, 313, 181, 22}, QStringLiteral("Installieren"));
  // Stays disabled until the installer and its signature have both arrived.
  install->setEnabled(false);
  connect(install, &DesktopCustomButton::Pressed, this, &frmUpdate::pbInstall_Pressed);
  DesktopCustomButton* cancel =
      button(found, "pbAbbrechen", {20, 313, 95, 22}, QStringLiteral("Abbrechen"));
  connect(cancel, &DesktopCustomButton::Pressed, this, &frmUpdate::pbAbbrechen_Pressed);
  DesktopCustomButton* ok = button(none, "pbOK", {505, 313, 113, 22}, QStringLiteral("OK"));
  connect(ok, &DesktopCustomButton::Pressed, this, &frmUpdate::pbOK_Pressed);

  auto* timer = controls_.Create<QTimer>("Timer1", this);
  timer->setInterval(1000);
  connect(timer, &QTimer::timeout, this, [this, timer] { Timer1_Action(timer); });
  // Runs before the request goes out; a tick that finds no version file changes nothing and waits
  // for the next.
  timer->start();
}

// The name and type in each accessor must match those used in _CreateControls0().
UpdateClient* frmUpdate::FileDownloader() const {
  return controls_.Get<UpdateClient>("FileDownloader");
}
QStackedWidget* frmUpdate::PagePanel1() const {
  return controls_.Get<QStackedWidget>("PagePanel1");
}
QLabel* frmUpdate::lblVersionServer() const { return controls_.Get<QLabel>("lblVersionServer"); }
QLabel* frmUpdate::lblVersionLokal() const { return controls_.Get<QLabel>("lblVersionLokal"); }
QLabel* frmUpdate::lblPfad() const { return controls_.Get<QLabel>("lblPfad"); }
QProgressBar* frmUpdate::DownloadProgress() const {
  return controls_.Get<QProgressBar>("DownloadProgress");
}
QLabel* frmUpdate::lblFortschritt() const { return controls_.Get<QLabel>("lblFortschritt"); }
QLabel* frmUpdate::Label3() const { return controls_.Get<QLabel>("Label3"); }
QLabel* frmUpdate::Label4() const { return controls_.Get<QLabel>("Label4"); }
QLabel* frmUpdate::Label5() const { return controls_.Get<QLabel>("Label5"); }
QLabel* frmUpdate::Label6() const { return controls_.Get<QLabel>("Label6"); }
DesktopCustomButton* frmUpdate::pbDownload() const {
  return controls_.Get<DesktopCustomButton>("pbDownload");
}
DesktopCustomButton* frmUpdate::pbInstall() const {
  return controls_.Get<DesktopCustomButton>("pbInstall");
}
DesktopCustomButton* frmUpdate::pbAbbrechen() const {
  return controls_.Get<DesktopCustomButton>("pbAbbrechen");
}
DesktopCustomButton* frmUpdate::pbOK() const { return controls_.Get<DesktopCustomButton>("pbOK"); }
QTimer* frmUpdate::Timer1() const { return controls_.Get<QTimer>("Timer1"); }
QLabel* frmUpdate::Label1() const { return controls_.Get<QLabel>("Label1"); }
QLabel* frmUpdate::Label2() const { return controls_.Get<QLabel>("Label2"); }

// ---- Opening and the version poll

void frmUpdate::Event_Opening() {
  try {
    PagePanel1()->setCurrentIndex(0);
    lblVersionLokal()->setText(Zafo::CheckedApp().ShortVersion);
    const Zafo::UpdateServerConfig& server = Zafo::UpdateServer();
    // Deleting a client ends its running transfer without a signal, so an earlier request cannot
    // report into this one.
    delete versionRequest_;
    auto* request = new UpdateClient(server, this);
    versionRequest_ = request;
    connect(request, &UpdateClient::Failed, this,
            [this](const QUrl&, const QString& message) { VersionRequest_Failed(message); });
    // Success is not handled here: the timer finds the file. The client is still emitting the
    // signal, so its deletion is deferred.
    connect(request, &UpdateClient::FileReceived, request, &QObject::deleteLater);
    Zafo::GetVersionFile(*request, QString::fromLatin1(VersionFileName), server.requestDeadlineMs);
  } catch (const Zafo::RuntimeException& e) {
    // A client that never started sends no Failed signal that would lead to its deletion, so it is
    // deleted here.
    if (versionRequest_ && !versionRequest_->IsBusy()) delete versionRequest_;
    Zafo::MsgBox(e.Message());
  }
}

void frmUpdate::VersionRequest_Failed(const QString& message) {
  // Called from the client's own signal, so the client must outlive this call.
  if (versionRequest_) versionRequest_->deleteLater();
  if (closed_) return;
  // Stopped before the message box, so that no tick acts on the window while the failure is shown.
  Timer1()->stop();
  Zafo::MsgBox(QStringLiteral("Die Suche nach einer neuen Version ist fehlgeschlagen.\n\n") +
               message);
  close();
}

void frmUpdate::Timer1_Action(QTimer* timer) {
  // DoEvents() or a message box inside a tick can let the timer fire again; inTick_ turns that
  // nested call away.
  if (inTick_ || closed_) return;
  inTick_ = true;
  // The window can be deleted while events are processed below. After each such point self is
  // tested before a member is touched.
  QPointer<frmUpdate> self(this);
  try {
    QFile file(UpdateClient::FilePath(QString::fromLatin1(VersionFileName)));
    // No text means that the file is not there yet or cannot be opened, and the next tick tries
    // again. UpdateClient gives the file its name only when it is complete, so a tick cannot meet
    // half of an answer.
    if (const std::optional<QString> text = Zafo::ReadVersionFile(file)) {
      const Zafo::VersionAnswer answer =
          Zafo::CompareVersionAnswer(*text, Zafo::CheckedApp().ShortVersion);
      if (answer.kind == Zafo::VersionAnswer::Invalid) {
        // Removing the file and stopping the timer come before the box, so the same bad answer is
        // not reported twice.
        file.remove();
        timer->stop();
        Zafo::MsgBox(
            QStringLiteral("Die Suche nach einer neuen Version ist fehlgeschlagen.\n\n"
                           "Der Update-Server hat keine gültige Versionsangabe geliefert."));
        if (self) close();
      } else {
        lblVersionServer()->setText(answer.version);
        Zafo::DoEvents();
        // Processing events may have closed the window, even if it still exists.
        if (self && !closed_) {
          const bool newer = answer.kind == Zafo::VersionAnswer::Newer;
          // Only an installer signed for this very version will be started.
          if (newer) announcedVersion_ = answer.version;
          PagePanel1()->setCurrentIndex(newer ? 1 : 2);
          // The timer stops only once the file is gone. If removal fails, the next tick reads the
          // same answer and tries again, and the sound waits until then.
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
  // The flag is a member, so it is reset only if the window still exists.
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
  // Makes the next received file count as an installer.
  pendingInstaller_.clear();
  // The signature of a new download replaces any older one.
  const QString oldSignature = UpdateClient::FilePath(name + QStringLiteral(".minisig"));
  if (QFileInfo::exists(oldSignature) && !QFile::remove(oldSignature))
    throw Zafo::IOException(QStringLiteral("Die alte Datei \"%1\" kann nicht gelöscht werden.")
                                .arg(QDir::toNativeSeparators(oldSignature)));
  // Kept because the signature's address is built from it once the installer has arrived.
  installerAddress_ = address;
  // No deadline is given, unlike for the signature: a large file may take long, and only a pause
  // longer than the client's transfer time-out ends it.
  downloader->Get(QUrl(address), name, MaxInstallerBytes);
}

void frmUpdate::FileDownloader_ReceivingProgressed(UpdateClient*, qint64 bytesReceived,
                                                   qint64 totalBytes) {
  if (totalBytes <= 0) return;  // no size announced: the bar keeps its value
  const double percent = double(bytesReceived) / double(totalBytes) * 100;
  QProgressBar* bar = DownloadProgress();
  // Rounds to the nearest whole percent: 3 of 8 bytes is 37.5 and gives 38. The clamp holds the
  // value at 100 if more arrives than was announced.
  bar->setValue(int(std::lround(std::clamp(percent, 0.0, 100.0))));
  const int shown = bar->value();
  // At 0 the number is left out and just "%" is shown; 38 gives "38%".
  lblFortschritt()->setText((shown == 0 ? QString() : QString::number(shown)) +
                            QStringLiteral("%"));
}

void frmUpdate::FileDownloader_FileReceived(UpdateClient*, const QString& filePath) {
  // Without an announced size the bar has not moved until now, so it is filled here in any case.
  DownloadProgress()->setValue(DownloadProgress()->maximum());
  installerPath_ = filePath;
  lblPfad()->setText(QDir::toNativeSeparators(filePath));
  pbInstall()->setEnabled(true);
  // No new download can replace the file while it waits to be installed; resetDownload() swaps the
  // two buttons back.
  pbDownload()->setEnabled(false);
}

void frmUpdate::FileDownloader_Failed(UpdateClient*, const QString& message) {
  // A path here means that the installer was complete and its signature failed. This cleanup also
  // comes before the closed_ test, so it does not depend on the window being open.
  if (!pendingInstaller_.isEmpty()) {
    QFile::remove(pendingInstaller_);  // an installer without its signature is no use
    pendingInstaller_.clear();
  }
  if (closed_) return;
  resetDownload();
  Zafo::MsgBox(QStringLiteral("Der Download ist fehlgeschlagen.\n\n") + message);
}

// Returns the page to its state before a download, after a failure or a refused installer.
// announcedVersion_ is kept, because a new attempt is still for the same version.
void frmUpdate::resetDownload() {
  DownloadProgress()->setValue(0);
  lblFortschritt()->setText(QString::fromLatin1(DesignProgressText));
  installerPath_.clear();
  lblPfad()->setText(QStringLiteral("Pfad"));
  pbInstall()->setEnabled(false);
  pbDownload()->setEnabled(true);
}

// ---- Install and close

void frmUpdate::pbInstall_Pressed(DesktopCustomButton*) {
  const QString path = installerPath_;
  const Zafo::UpdateServerConfig& server = Zafo::UpdateServer();
  Zafo::InstallerTrust trust;
  trust.publisherKeys = server.publisherKeys;
  trust.publisherName = server.publisherName;
  trust.fileName = QFileInfo(path).fileName();  // the name it was published under
  // Set by the tick that found the newer version; the signature is checked against it.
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
  // close() leads through closeEvent() to done(), where the cleanup is.
  if (::frmUpdate* w = Zafo::frmUpdate()) w->close();
}

void frmUpdate::pbOK_Pressed(DesktopCustomButton* button) { pbAbbrechen_Pressed(button); }

void frmUpdate::closeEvent(QCloseEvent* event) {
  // Also a window that is not shown (yet) closes through done().
  if (!closed_) done(QDialog::Rejected);
  // The event is accepted without the base class, since done() has already ended the dialog.
  event->accept();
}

void frmUpdate::done(int result) {
  if (!closed_) {
    // Set before the cleanup, so that a late tick or failure returns early and a second call skips
    // this block.
    closed_ = true;
    // Closing ends what is still running: the poll, the version request and a download.
    if (auto* t = controls_.Find<QTimer>("Timer1")) t->stop();
    // Abort() emits nothing, so closing brings up no failure message.
    if (versionRequest_) versionRequest_->Abort();
    if (auto* d = controls_.Find<UpdateClient>("FileDownloader")) d->Abort();
    // Only an installer still waiting for its signature is deleted; a complete pair has cleared
    // this path and stays.
    if (!pendingInstaller_.isEmpty()) QFile::remove(pendingInstaller_);
    Zafo::WindowRegistry::Remove(QString::fromLatin1(RegisteredName), this);
    // Deferred, because this method and its callers are still running on the object.
    deleteLater();
  }
  // Outside the block, so that each call still ends the dialog with its result.
  QDialog::done(result);
}

namespace Zafo {
::frmUpdate* frmUpdate() { return AccessWindow<::frmUpdate>(); }
}  // namespace Zafo
