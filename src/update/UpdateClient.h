// The HTTPS client of the online update, used for the version file by the check at start
// and the update window, and for the installer and its signature by the update window.
//
// One transfer at a time. The server's certificate must chain to one of the trust anchors
// and name the host, and redirects are followed only within the update server's own origin
// (scheme, host and port of the base address), each step as a request of its own; a way
// that comes back to an address it passed, or that takes more than ten redirects, fails as
// a redirect loop. Only a complete answer with status 200 counts: the body is written under
// its final name in the update folder only when the whole of it has arrived and reached
// the disk (QSaveFile), any old copy of that file is removed before the request, and a
// body larger than the given limit is refused, whether or not the server announced its
// length. Every failure is reported through Failed, never as a received file. Destroying
// the client or calling Abort() ends a running transfer silently and leaves no file behind.
#pragma once

#include <QObject>
#include <QSet>
#include <QUrl>
#include <memory>

#include "platform/modules/NetworkModuleInterface.h"
#include "update/UpdateServer.h"

class QSaveFile;
class QTimer;

// The transfers themselves go through the network module, loaded at the first Get().
class UpdateClient : public QObject, private Zafo::HttpsTransferListener {
  Q_OBJECT
 public:
  UpdateClient(const QUrl& baseAddress, const Zafo::TrustAnchors& trustAnchors,
               int transferTimeoutMs = 60000, QObject* parent = nullptr);
  // A client of the configured server: its address, trust anchors and transfer time-out.
  explicit UpdateClient(const Zafo::UpdateServerConfig& server, QObject* parent = nullptr);
  ~UpdateClient() override;

  // The address of a path on the update server ("/update/jusk_zafo.txt").
  QUrl Address(const QString& path) const;

  // Starts the GET of an HTTPS address whose body goes into fileName in the update folder,
  // at most maxBytes long. A deadlineMs above 0 bounds the whole request, however steadily
  // the server sends; the transfer time-out of the constructor only bounds a pause.
  // Returns false (and does nothing) while a transfer is running.
  // Throws Zafo::IOException or Zafo::InvalidArgumentException when the request cannot be
  // started (no private folder, an old copy that cannot be removed, not HTTPS, no network
  // module).
  bool Get(const QUrl& address, const QString& fileName, qint64 maxBytes, int deadlineMs = 0);

  bool IsBusy() const;
  // Ends a running transfer without any notification; no file is left behind.
  void Abort();

  // The full path that fileName has in the update folder.
  static QString FilePath(const QString& fileName);

 signals:
  void ReceivingProgressed(qint64 bytesReceived, qint64 totalBytes);
  // The whole body arrived with status 200 and is now in filePath.
  void FileReceived(const QUrl& address, int httpStatus, const QString& filePath);
  void Failed(const QUrl& address, const QString& message);

 private:
  void TransferRedirected(const QUrl& target) override;
  void TransferDataArrived() override;
  void TransferProgressed(qint64 received, qint64 total) override;
  void TransferFinished() override;
  bool checkStatus();
  void fail(const QString& message);
  void failWriting();
  void finish();

  QUrl base_;
  Zafo::TrustAnchors anchors_;
  int timeoutMs_;
  QTimer* deadline_;
  std::unique_ptr<Zafo::HttpsSession> session_;  // made at the first Get()
  std::unique_ptr<Zafo::HttpsTransfer> transfer_;
  std::unique_ptr<QSaveFile> file_;
  QUrl address_;
  QUrl current_;           // where the request is now, after the redirects followed
  QSet<QString> visited_;  // every address of this request's way
  static constexpr int MaxRedirects = 10;
  qint64 maxBytes_ = 0;
  qint64 written_ = 0;
  bool statusChecked_ = false;
};
