// The online update window: a modal dialog with three pages (searching, new version found,
// no update). At opening it asks the update server for the version file; its timer polls
// for the answer every second and picks the page. On the "new version" page the user
// downloads the installer with its signature and starts it after the signature check;
// the program then quits.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include "platform/services/Controls.h"

class DesktopCustomButton;
class QLabel;
class QProgressBar;
class QStackedWidget;
class QTimer;
class UpdateClient;

class frmUpdate : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* RegisteredName = "frmUpdate.frmUpdate";

  frmUpdate();
  ~frmUpdate() override;

  // Layout, controls, opening (run by the accessor after registration; not shown).
  void Construct();
  // Shows the window modally, without an owner, until it is closed.
  void ShowModal();

  // ---- Control accessors; each looks its control up by name.
  UpdateClient* FileDownloader() const;
  QStackedWidget* PagePanel1() const;
  QLabel* lblVersionServer() const;
  QLabel* lblVersionLokal() const;
  QLabel* lblPfad() const;
  QProgressBar* DownloadProgress() const;
  QLabel* lblFortschritt() const;
  QLabel* Label3() const;
  QLabel* Label4() const;
  QLabel* Label5() const;
  QLabel* Label6() const;
  DesktopCustomButton* pbDownload() const;
  DesktopCustomButton* pbInstall() const;
  DesktopCustomButton* pbAbbrechen() const;
  DesktopCustomButton* pbOK() const;
  QTimer* Timer1() const;
  QLabel* Label1() const;
  QLabel* Label2() const;

  // ---- Handlers.
  virtual void FileDownloader_FileReceived(UpdateClient* sender, const QString& filePath);
  virtual void FileDownloader_ReceivingProgressed(UpdateClient* sender, qint64 bytesReceived,
                                                  qint64 totalBytes);
  // A download (installer or signature) that failed: shown, and the page is ready for a
  // new download.
  virtual void FileDownloader_Failed(UpdateClient* sender, const QString& message);
  virtual void pbDownload_Pressed(DesktopCustomButton* button);
  virtual void pbInstall_Pressed(DesktopCustomButton* button);
  virtual void pbAbbrechen_Pressed(DesktopCustomButton* button);
  virtual void pbOK_Pressed(DesktopCustomButton* button);
  virtual void Timer1_Action(QTimer* timer);
  virtual void Event_Opening();
  // The version request failed: shown, and the window closes.
  virtual void VersionRequest_Failed(const QString& message);

  // Downloads the file at address into the update folder, under the piece of the address
  // after its last "/", followed by its signature (address + ".minisig").
  void Download(const QString& address);

  // The local copy of the version file that this window asks for and reads.
  static constexpr const char* VersionFileName = "jusk_zafo2.txt";

 public slots:
  // Every way of closing (the close box, Escape, the buttons, a quit) ends here, once.
  void done(int result) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();
  void CreateControls();
  void _CreateControls0();
  void resetDownload();

  Zafo::ControlTable controls_;
  QPointer<UpdateClient> versionRequest_;
  QString installerAddress_;  // of the download that runs
  QString pendingInstaller_;  // received installer while its signature is on its way
  QString installerPath_;     // the arrived installer that pbInstall starts (lblPfad shows it)
  QString announcedVersion_;  // the newer version the server announced to this window
  bool inTick_ = false;
  bool closed_ = false;
};

namespace Zafo {
// Returns the update window, constructing it when none is open (nullptr during shutdown).
::frmUpdate* frmUpdate();
}  // namespace Zafo
