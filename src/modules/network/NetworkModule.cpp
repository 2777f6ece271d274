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

#include "platform/modules/NetworkModuleInterface.h"

namespace {

using Zafo::HttpsTransferListener;
using Zafo::TransferError;

class Transfer final : public Zafo::HttpsTransfer {
 public:
  Transfer(QNetworkReply* reply, HttpsTransferListener* listener) : reply_(reply) {
    // The connections end with guard_, that is with this transfer. Each handler calls the
    // listener last: the listener may delete this transfer.
    QObject::connect(reply, &QNetworkReply::sslErrors, &guard_,
                     [this](const QList<QSslError>& errors) {
                       sslErrors_.clear();
                       for (const QSslError& e : errors) sslErrors_ << e.errorString();
                     });
    QObject::connect(reply, &QNetworkReply::redirected, &guard_, [this, listener](const QUrl& to) {
      redirected_ = true;
      listener->TransferRedirected(to);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &guard_,
                     [listener] { listener->TransferDataArrived(); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &guard_,
                     [listener](qint64 received, qint64 total) {
                       listener->TransferProgressed(received, total);
                     });
    QObject::connect(reply, &QNetworkReply::finished, &guard_, [this, listener] {
      // Qt follows redirects to HTTP and HTTPS only: one to any other scheme (file:, ftp:)
      // ends the reply with its 3xx status. It is a redirect all the same, and the listener
      // hears of it as of any other before the transfer ends.
      if (!redirected_ && isRedirect(Status()) && reply_->hasRawHeader("Location")) {
        const QPointer<QObject> alive(&guard_);
        redirected_ = true;
        listener->TransferRedirected(QUrl::fromEncoded(reply_->rawHeader("Location")));
        if (!alive) return;
      }
      listener->TransferFinished();
    });
  }

  ~Transfer() override {
    // Deleting the reply ends its transfer quietly (abort() would report an error of its
    // own); it may be inside one of its own signals now, hence later.
    if (reply_) reply_->deleteLater();
  }

  void FollowRedirect() override {
    if (reply_) emit reply_->redirectAllowed();
  }

  int Status() const override {
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? status.toInt() : 0;
  }

  QString ReasonPhrase() const override {
    return reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  }

  qint64 AnnouncedLength() const override {
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
  }

  QByteArray ReadAll() override { return reply_->readAll(); }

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
  // The statuses Qt treats as redirects.
  static bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 ||
           status == 308;
  }

  QPointer<QNetworkReply> reply_;
  bool redirected_ = false;  // the listener has heard of a redirect of this reply
  QStringList sslErrors_;
  QObject guard_;
};

class Session final : public Zafo::HttpsSession {
 public:
  std::unique_ptr<Zafo::HttpsTransfer> Get(const QUrl& address, const Zafo::TrustAnchors& anchors,
                                           int timeoutMs,
                                           HttpsTransferListener* listener) override {
    QNetworkRequest request(address);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    if (anchors) {
      QList<QSslCertificate> certificates;
      for (const QByteArray& pem : *anchors)
        certificates += QSslCertificate::fromData(pem, QSsl::Pem);
      ssl.setCaCertificates(certificates);
    }
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(ssl);
    request.setTransferTimeout(timeoutMs);
    // Every redirect goes to the listener, which decides whether it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    return std::make_unique<Transfer>(manager_.get(request), listener);
  }

 private:
  QNetworkAccessManager manager_;
};

const unsigned char* bytes(QByteArrayView a) {
  return reinterpret_cast<const unsigned char*>(a.data());
}

class Hash final : public Zafo::Hash {
 public:
  Hash() { crypto_generichash_init(&state_, nullptr, 0, Zafo::Blake2b512Bytes); }
  ~Hash() override { sodium_memzero(&state_, sizeof state_); }

  void Update(QByteArrayView data) override {
    crypto_generichash_update(&state_, bytes(data), std::size_t(data.size()));
  }

  QByteArray Final() override {
    QByteArray hash(qsizetype(Zafo::Blake2b512Bytes), Qt::Uninitialized);
    crypto_generichash_final(&state_, reinterpret_cast<unsigned char*>(hash.data()),
                             Zafo::Blake2b512Bytes);
    return hash;
  }

 private:
  crypto_generichash_state state_;
};

class Module final : public Zafo::NetworkModule {
 public:
  std::unique_ptr<Zafo::HttpsSession> NewHttpsSession() override {
    return std::make_unique<Session>();
  }

  bool CryptoReady() override { return sodium_init() >= 0; }

  std::unique_ptr<Zafo::Hash> NewHash() override { return std::make_unique<Hash>(); }

  bool Verify(QByteArrayView signature, QByteArrayView message, QByteArrayView publicKey) override {
    if (signature.size() != qsizetype(Zafo::Ed25519SignatureBytes) ||
        publicKey.size() != qsizetype(Zafo::Ed25519PublicKeyBytes))
      return false;
    return crypto_sign_verify_detached(bytes(signature), bytes(message),
                                       std::size_t(message.size()), bytes(publicKey)) == 0;
  }
};

Module module;
const Zafo::ModuleEntry<Zafo::NetworkModule> entry{.module = &module};

}  // namespace

const ZafoModuleHeader* zafo_module_entry() { return &entry.header; }

static_assert(Zafo::Ed25519PublicKeyBytes == crypto_sign_PUBLICKEYBYTES);
static_assert(Zafo::Ed25519SignatureBytes == crypto_sign_BYTES);
static_assert(Zafo::Blake2b512Bytes == crypto_generichash_BYTES_MAX);
