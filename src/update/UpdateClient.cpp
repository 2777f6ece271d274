#include "update/UpdateClient.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>

#include "platform/services/Exceptions.h"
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
      manager_(new QNetworkAccessManager(this)),
      deadline_(new QTimer(this)) {
  deadline_->setSingleShot(true);
  connect(deadline_, &QTimer::timeout, this, [this] {
    if (reply_)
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

bool UpdateClient::IsBusy() const { return !reply_.isNull(); }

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

  QNetworkRequest request(address);
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  if (anchors_) ssl.setCaCertificates(*anchors_);
  ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
  request.setSslConfiguration(ssl);
  request.setTransferTimeout(timeoutMs_);
  // Every redirect is checked by onRedirected before it is followed.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::UserVerifiedRedirectPolicy);

  file_ = std::move(file);
  address_ = address;
  maxBytes_ = maxBytes;
  written_ = 0;
  statusChecked_ = false;
  sslErrors_.clear();
  reply_ = manager_->get(request);
  connect(reply_, &QNetworkReply::sslErrors, this,
          [this](const QList<QSslError>& errors) { sslErrors_ = errors; });
  connect(reply_, &QNetworkReply::redirected, this, &UpdateClient::onRedirected);
  connect(reply_, &QNetworkReply::readyRead, this, &UpdateClient::onReadyRead);
  connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
    if (statusChecked_) emit ReceivingProgressed(received, total);
  });
  connect(reply_, &QNetworkReply::finished, this, &UpdateClient::onFinished);
  if (deadlineMs > 0) deadline_->start(deadlineMs);
  return true;
}

void UpdateClient::Abort() {
  deadline_->stop();
  if (reply_) {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    // Deleting the reply ends its transfer quietly (abort() would report an error of its
    // own, possibly a second one); nothing of it reaches this client any more.
    reply->disconnect(this);
    reply->deleteLater();
  }
  if (file_) {
    file_->cancelWriting();
    file_.reset();
  }
}

// True while the answer may still count; fails the transfer on any status but 200 and on
// an announced size above the limit.
bool UpdateClient::checkStatus() {
  if (statusChecked_) return true;
  const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid()) return true;  // no headers yet
  const int code = status.toInt();
  if (code != 200) {
    const QString reason =
        reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().left(80);
    fail(QStringLiteral("Der Update-Server hat die Datei nicht geliefert (HTTP-Status %1%2).")
             .arg(code)
             .arg(reason.isEmpty() ? QString() : QLatin1Char(' ') + reason));
    return false;
  }
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() > maxBytes_) {
    fail(QStringLiteral("Die Antwort des Update-Servers ist zu groß."));
    return false;
  }
  statusChecked_ = true;
  return true;
}

// Follows a redirect only to the update server's own origin; anywhere else (another host,
// port or scheme) fails the transfer before anything is asked there.
void UpdateClient::onRedirected(const QUrl& target) {
  if (!reply_) return;
  const QUrl to = address_.resolved(target);
  if (to.scheme() == base_.scheme() && to.host() == base_.host() &&
      to.port(443) == base_.port(443)) {
    emit reply_->redirectAllowed();
    return;
  }
  fail(QStringLiteral("Der Update-Server hat auf eine andere Adresse umgeleitet (%1).")
           .arg(to.toString(QUrl::RemoveUserInfo).left(200)));
}

void UpdateClient::onReadyRead() {
  if (!reply_ || !checkStatus() || !reply_) return;
  const QByteArray data = reply_->readAll();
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

void UpdateClient::onFinished() {
  if (!reply_) return;
  const QNetworkReply::NetworkError error = reply_->error();
  if (error == QNetworkReply::NoError) {
    onReadyRead();  // whatever is still buffered
    if (!reply_ || !checkStatus() || !reply_) return;
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != written_) {
      fail(QStringLiteral("Die Übertragung wurde vorzeitig beendet (%1 von %2 Bytes).")
               .arg(written_)
               .arg(length.toLongLong()));
      return;
    }
    finish();
    return;
  }
  switch (error) {
    case QNetworkReply::OperationCanceledError:  // the transfer time-out aborts the reply
    case QNetworkReply::TimeoutError:
      fail(QStringLiteral("Der Update-Server hat nicht innerhalb von %1 Sekunden geantwortet.")
               .arg((timeoutMs_ + 999) / 1000));
      break;
    case QNetworkReply::SslHandshakeFailedError: {
      QStringList reasons;
      for (const QSslError& e : sslErrors_) reasons << e.errorString();
      if (reasons.isEmpty()) reasons << reply_->errorString();
      fail(QStringLiteral("Die sichere Verbindung zum Update-Server ist gescheitert: %1")
               .arg(reasons.join(QStringLiteral("; "))));
      break;
    }
    default:
      if (reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() && !checkStatus())
        return;
      fail(QStringLiteral("Die Verbindung zum Update-Server ist gescheitert: %1")
               .arg(reply_->errorString()));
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
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QUrl address = address_;
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  reply->disconnect(this);
  reply->deleteLater();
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
