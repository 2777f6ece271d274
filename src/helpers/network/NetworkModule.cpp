// The network module: HTTPS transfers through Qt Network and libsodium's hash and
// signature functions, loaded by the program on its first transfer or signature check.
#include <sodium.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStringList>

#include "update/NetworkModuleInterface.h"

namespace {

using Zafo::HttpsTransferListener;
using Zafo::TransferError;

// One GET in flight. The reply's signals become listener calls, and the listener then pulls
// status, length, body or error through the accessors below.
class Transfer final : public Zafo::HttpsTransfer {
 public:
  Transfer(QNetworkReply* reply, HttpsTransferListener* listener) : reply_(reply) {
    // The connections end with guard_, that is with this transfer. Each handler calls the
    // listener last: the listener may delete this transfer.
    QObject::connect(reply, &QNetworkReply::sslErrors, &guard_,
                     [this](const QList<QSslError>& errors) {
                       // The errors are only recorded, not ignored, so the handshake still fails.
                       // The list is kept because ErrorText() wants the certificate details after
                       // the reply has finished.
                       sslErrors_.clear();
                       for (const QSslError& e : errors) sslErrors_ << e.errorString();
                     });
    QObject::connect(reply, &QNetworkReply::redirected, &guard_,
                     [listener](const QUrl& to) { listener->TransferRedirected(to); });
    QObject::connect(reply, &QNetworkReply::readyRead, &guard_,
                     [listener] { listener->TransferDataArrived(); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &guard_,
                     [listener](qint64 received, qint64 total) {
                       listener->TransferProgressed(received, total);
                     });
    QObject::connect(reply, &QNetworkReply::finished, &guard_,
                     [listener] { listener->TransferFinished(); });
  }

  ~Transfer() override {
    // Deleting the reply ends its transfer quietly (abort() would report an error of its
    // own); it may be inside one of its own signals now, hence later.
    if (reply_) reply_->deleteLater();
  }

  // Answers TransferRedirected: under the user-verified policy the reply goes on to the new
  // address only once redirectAllowed is emitted.
  void FollowRedirect() override {
    if (reply_) emit reply_->redirectAllowed();
  }

  // 0 means that no HTTP status was received, as when the connection failed.
  int Status() const override {
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? status.toInt() : 0;
  }

  QString ReasonPhrase() const override {
    return reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  }

  // -1 stands for a missing Content-Length, as in a chunked response, which keeps 0 free for an
  // announced empty body.
  qint64 AnnouncedLength() const override {
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
  }

  // Drains the reply's buffer, so each call returns only what arrived since the last one.
  QByteArray ReadAll() override { return reply_->readAll(); }

  // HTTP error statuses count as errors too: a 404 gives Other here, and Status() tells it apart
  // from a network failure.
  TransferError Error() const override {
    switch (reply_->error()) {
      case QNetworkReply::NoError:
        return TransferError::None;
      case QNetworkReply::OperationCanceledError:  // the transfer time-out aborts the reply
      case QNetworkReply::TimeoutError:
        return TransferError::TimedOut;
      case QNetworkReply::SslHandshakeFailedError:
        return TransferError::TlsFailed;
      default:
        return TransferError::Other;
    }
  }

  QString ErrorText() const override {
    if (Error() == TransferError::TlsFailed && !sslErrors_.isEmpty())
      return sslErrors_.join(QStringLiteral("; "));
    return reply_->errorString();
  }

 private:
  // The reply is a child of the session's manager and goes with it; the pointer then turns null,
  // and the destructor has nothing left to delete.
  QPointer<QNetworkReply> reply_;
  QStringList sslErrors_;
  // Declared last, so destroyed first: the handlers are disconnected before the members they use
  // go.
  QObject guard_;
};

class Session final : public Zafo::HttpsSession {
 public:
  // Without anchors the default CA certificates apply; given anchors replace them entirely. The
  // caller owns the returned transfer.
  Zafo::HttpsTransfer* Get(const QUrl& address, const Zafo::TrustAnchors& anchors, int timeoutMs,
                           HttpsTransferListener* listener) override {
    QNetworkRequest request(address);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    if (anchors) {
      QList<QSslCertificate> certificates;
      // One PEM block may hold several certificates, and all of them are added.
      for (const QByteArray& pem : *anchors)
        certificates += QSslCertificate::fromData(pem, QSsl::Pem);
      ssl.setCaCertificates(certificates);
    }
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(ssl);
    // Limits the time without any bytes moving, not the whole duration, so a slow but steady
    // download isn't cut off.
    request.setTransferTimeout(timeoutMs);
    // Every redirect goes to the listener, which decides whether it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    return new Transfer(manager_.get(request), listener);
  }

 private:
  QNetworkAccessManager manager_;
};

}  // namespace

extern "C" {

Zafo::HttpsSession* zafo_new_https_session() { return new Session; }

// sodium_init() returns 1 when already initialised, so repeated calls also report 0.
int zafo_crypto_init() { return sodium_init() < 0 ? -1 : 0; }

// Starts an unkeyed hash. The state belongs to the caller until zafo_hash_finish, which frees it.
void* zafo_hash_begin() {
  auto* state = new crypto_generichash_state;
  // The digest length is part of BLAKE2b's parameters, so the same length has to be given again at
  // the end.
  crypto_generichash_init(state, nullptr, 0, Zafo::Blake2b512Bytes);
  return state;
}

// Chunk borders don't matter: "ab" then "c" hashes like "abc".
void zafo_hash_update(void* state, const unsigned char* data, std::size_t size) {
  crypto_generichash_update(static_cast<crypto_generichash_state*>(state), data, size);
}

// Writes 64 bytes to hash; the state is gone afterwards and can't be used again.
void zafo_hash_finish(void* state, unsigned char* hash) {
  auto* s = static_cast<crypto_generichash_state*>(state);
  crypto_generichash_final(s, hash, Zafo::Blake2b512Bytes);
  delete s;
}

// Returns 0 for a valid signature and -1 otherwise, so the result must not be read as a boolean.
int zafo_verify(const unsigned char* signature, const unsigned char* message, std::size_t size,
                const unsigned char* publicKey) {
  return crypto_sign_verify_detached(signature, message, size, publicKey);
}
}

// Callers size their buffers by the interface's constants; a mismatch with libsodium stops the
// build.
static_assert(Zafo::Ed25519PublicKeyBytes == crypto_sign_PUBLICKEYBYTES);
static_assert(Zafo::Ed25519SignatureBytes == crypto_sign_BYTES);
static_assert(Zafo::Blake2b512Bytes == crypto_generichash_BYTES_MAX);
