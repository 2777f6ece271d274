#include "update/UpdateClient.h"

#include <QDir>
#include <QSaveFile>
#include <QTimer>

#include "core/Exceptions.h"
#include "update/NetworkAccess.h"
#include "update/UpdateServer.h"

namespace {

QString writingFailure(const QString& path, const QString& reason) {
  return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
      .arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

UpdateClient::UpdateClient(const QUrl& baseAddress, const Zafo::TrustAnchors& trustAnchors,
                           int transferTimeoutMs, QObject* parent)
    : QObject(parent),
      base_(baseAddress),
      anchors_(trustAnchors),
      timeoutMs_(transferTimeoutMs),
      deadline_(new QTimer(this)) {
  deadline_->setSingleShot(true);
  connect(deadline_, &QTimer::timeout, this, [this] {
    if (transfer_)
      fail(QStringLiteral(
               "Der Update-Server hat die Datei nicht innerhalb von %1 Sekunden vollständig "
               "geliefert.")
               .arg((deadline_->interval() + 999) / 1000));
  });
}

UpdateClient::UpdateClient(const Zafo::UpdateServerConfig& server, QObject* parent)
    : UpdateClient(server.baseAddress, server.trustAnchors, server.transferTimeoutMs, parent) {}

UpdateClient::~UpdateClient() { Abort(); }

QUrl UpdateClient::Address(const QString& path) const {
  Zafo::UpdateServerConfig c;
  c.baseAddress = base_;
  return c.Address(path);
}

QString UpdateClient::FilePath(const QString& fileName) {
  return QDir(Zafo::UpdateFolder()).filePath(fileName);
}

bool UpdateClient::IsBusy() const { return transfer_ != nullptr; }

bool UpdateClient::Get(const QUrl& address, const QString& fileName, qint64 maxBytes,
                       int deadlineMs) {
  if (IsBusy()) return false;
  if (address.scheme() != QLatin1String("https") || address.host().isEmpty())
    throw Zafo::InvalidArgumentException(
        QStringLiteral("Die Adresse \"%1\" ist keine HTTPS-Adresse.").arg(address.toString()));
  if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
      fileName.contains(QLatin1Char('\\')) || fileName == QLatin1String("..") ||
      fileName == QLatin1String("."))
    throw Zafo::InvalidArgumentException(
        QStringLiteral("\"%1\" ist kein gültiger Dateiname.").arg(fileName));

  if (!session_) {
    const Zafo::NetworkAccess& network = Zafo::LoadedNetworkModule();
    if (!network.Complete())
      throw Zafo::IOException(
          QStringLiteral("Die Netzwerkfunktionen sind nicht verfügbar: %1").arg(network.problem));
    session_ = network.module->NewHttpsSession();
  }

  const QString target = FilePath(fileName);
  if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
    QFile old(target);
    if (!old.remove())
      throw Zafo::IOException(QStringLiteral("Die alte Datei \"%1\" kann nicht gelöscht werden: %2")
                                  .arg(QDir::toNativeSeparators(target), old.errorString()));
  }
  // Unbuffered, so that every write reaches the file at once and a refusal of the disk is
  // seen with its reason at the write that met it.
  auto file = std::make_unique<QSaveFile>(target);
  if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw Zafo::IOException(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden: %2")
                                .arg(QDir::toNativeSeparators(target), file->errorString()));

  file_ = std::move(file);
  address_ = address;
  current_ = address;
  visited_ = {address.adjusted(QUrl::RemoveFragment).toString(QUrl::FullyEncoded)};
  maxBytes_ = maxBytes;
  written_ = 0;
  statusChecked_ = false;
  // Every redirect is checked by TransferRedirected before it is followed.
  transfer_ = session_->Get(address, anchors_, timeoutMs_, this);
  if (deadlineMs > 0) deadline_->start(deadlineMs);
  return true;
}

void UpdateClient::Abort() {
  deadline_->stop();
  // Deleting the transfer ends it quietly; nothing of it reaches this client any more.
  transfer_.reset();
  if (file_) {
    file_->cancelWriting();
    file_.reset();
  }
}

// True while the answer may still count; fails the transfer on any status but 200 and on
// an announced size above the limit.
bool UpdateClient::checkStatus() {
  if (statusChecked_) return true;
  const int code = transfer_->Status();
  if (code == 0) return true;  // no headers yet
  if (code != 200) {
    const QString reason = transfer_->ReasonPhrase().left(80);
    fail(QStringLiteral("Der Update-Server hat die Datei nicht geliefert (HTTP-Status %1%2).")
             .arg(code)
             .arg(reason.isEmpty() ? QString() : QLatin1Char(' ') + reason));
    return false;
  }
  if (transfer_->AnnouncedLength() > maxBytes_) {
    fail(QStringLiteral("Die Antwort des Update-Servers ist zu groß."));
    return false;
  }
  statusChecked_ = true;
  return true;
}

// Follows a redirect only to the update server's own origin; anywhere else (another host,
// port or scheme) fails the transfer before anything is asked there.
void UpdateClient::TransferRedirected(const QUrl& target) {
  if (!transfer_) return;
  const QUrl to = current_.resolved(target);
  if (to.scheme() == base_.scheme() && to.host() == base_.host() &&
      to.port(443) == base_.port(443)) {
    // An address met before on this request's way, or a way longer than any server needs,
    // never ends: it is said as such before the network library gives up on its own terms.
    const QString key = to.adjusted(QUrl::RemoveFragment).toString(QUrl::FullyEncoded);
    if (visited_.contains(key) || visited_.size() > MaxRedirects) {
      fail(QStringLiteral("Der Update-Server leitet die Anfrage im Kreis um "
                          "(Umleitungsschleife bei %1).")
               .arg(to.toString(QUrl::RemoveUserInfo).left(200)));
      return;
    }
    visited_.insert(key);
    current_ = to;
    // Each step is a request of its own: the network library, asked to follow a second
    // redirect of one request, ends it without an answer (status 100).
    transfer_ = session_->Get(to, anchors_, timeoutMs_, this);
    return;
  }
  fail(QStringLiteral("Der Update-Server hat auf eine andere Adresse umgeleitet (%1).")
           .arg(to.toString(QUrl::RemoveUserInfo).left(200)));
}

void UpdateClient::TransferProgressed(qint64 received, qint64 total) {
  if (transfer_ && statusChecked_) emit ReceivingProgressed(received, total);
}

void UpdateClient::TransferDataArrived() {
  if (!transfer_ || !checkStatus() || !transfer_) return;
  const QByteArray data = transfer_->ReadAll();
  if (written_ + data.size() > maxBytes_) {
    fail(QStringLiteral("Die Antwort des Update-Servers ist zu groß."));
    return;
  }
  // A short write is retried: the attempt that writes nothing reports why (the disk is full,
  // a quota or a file-size limit is reached).
  for (qint64 done = 0; done < data.size();) {
    const qint64 n = file_->write(data.constData() + done, data.size() - done);
    if (n <= 0) {
      failWriting();
      return;
    }
    done += n;
  }
  written_ += data.size();
}

void UpdateClient::TransferFinished() {
  if (!transfer_) return;
  switch (transfer_->Error()) {
    case Zafo::TransferError::None: {
      TransferDataArrived();  // whatever is still buffered
      if (!transfer_ || !checkStatus() || !transfer_) return;
      const qint64 length = transfer_->AnnouncedLength();
      if (length >= 0 && length != written_) {
        fail(QStringLiteral("Die Übertragung wurde vorzeitig beendet (%1 von %2 Bytes).")
                 .arg(written_)
                 .arg(length));
        return;
      }
      finish();
      return;
    }
    case Zafo::TransferError::TimedOut:
      fail(QStringLiteral("Der Update-Server hat nicht innerhalb von %1 Sekunden geantwortet.")
               .arg((timeoutMs_ + 999) / 1000));
      return;
    case Zafo::TransferError::TlsFailed:
      fail(QStringLiteral("Die sichere Verbindung zum Update-Server ist gescheitert: %1")
               .arg(transfer_->ErrorText()));
      return;
    case Zafo::TransferError::Other:
      if (transfer_->Status() != 0 && !checkStatus()) return;
      fail(QStringLiteral("Die Verbindung zum Update-Server ist gescheitert: %1")
               .arg(transfer_->ErrorText()));
      return;
  }
}

void UpdateClient::finish() {
  // QSaveFile commits even when bytes still buffered could not be written: they must have
  // reached the file before it gets its name.
  if (!file_->flush()) {
    failWriting();
    return;
  }
  deadline_->stop();
  const int status = transfer_->Status();
  const QUrl address = address_;
  transfer_.reset();
  std::unique_ptr<QSaveFile> file = std::move(file_);
  const QString path = file->fileName();
  if (!file->commit()) {
    emit Failed(address, writingFailure(path, file->errorString()));
    return;
  }
  emit FileReceived(address, status, path);
}

void UpdateClient::failWriting() { fail(writingFailure(file_->fileName(), file_->errorString())); }

void UpdateClient::fail(const QString& message) {
  const QUrl address = address_;
  Abort();
  emit Failed(address, message);
}
