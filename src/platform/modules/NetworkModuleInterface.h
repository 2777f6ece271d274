// The interface of the network module (libzafo_network.so, zafo_network.dll): HTTPS
// transfers through Qt Network, and the hash and signature functions of libsodium. The
// program loads the module on its first transfer or signature check, so that a start loads
// neither library nor the TLS and Kerberos libraries behind them. The module is built with
// the program, from this header.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <cstddef>
#include <memory>
#include <optional>

#include "platform/modules/ModuleLoader.h"

namespace Zafo {

// Certificate authorities in PEM form (each entry may hold several certificates); none: the
// system's own, which the TLS library looks up when a handshake needs them.
using TrustAnchors = std::optional<QList<QByteArray>>;

// What a transfer tells its owner. Every call comes from the event loop of the thread that
// started the transfer; the owner may delete the transfer inside any of them.
class HttpsTransferListener {
 public:
  // The server redirects to target (as the server gave it, possibly relative). The
  // transfer goes on there only after FollowRedirect().
  virtual void TransferRedirected(const QUrl& target) = 0;
  // Headers or body bytes have arrived.
  virtual void TransferDataArrived() = 0;
  virtual void TransferProgressed(qint64 received, qint64 total) = 0;
  // The transfer has ended, with or without an error.
  virtual void TransferFinished() = 0;

 protected:
  ~HttpsTransferListener() = default;
};

enum class TransferError { None, TimedOut, TlsFailed, Other };

// One GET. Deleting it ends the transfer at once and quietly: its listener hears nothing more.
class HttpsTransfer {
 public:
  virtual ~HttpsTransfer() = default;
  virtual void FollowRedirect() = 0;
  // The HTTP status of the answer, or 0 while no headers have arrived.
  virtual int Status() const = 0;
  virtual QString ReasonPhrase() const = 0;
  // The length the server announced, or -1.
  virtual qint64 AnnouncedLength() const = 0;
  virtual QByteArray ReadAll() = 0;
  virtual TransferError Error() const = 0;
  // For TlsFailed the certificate problems joined with "; ", otherwise the error's text.
  virtual QString ErrorText() const = 0;
};

// Connections to servers, kept between the transfers that one owner makes.
class HttpsSession {
 public:
  virtual ~HttpsSession() = default;
  // Starts the GET of an HTTPS address. The peer's certificate must chain to one of the
  // anchors and name the host; a transfer that makes no progress for timeoutMs fails.
  virtual std::unique_ptr<HttpsTransfer> Get(const QUrl& address, const TrustAnchors& anchors,
                                             int timeoutMs, HttpsTransferListener* listener) = 0;
};

constexpr std::size_t Ed25519PublicKeyBytes = 32;
constexpr std::size_t Ed25519SignatureBytes = 64;
constexpr std::size_t Blake2b512Bytes = 64;

// A BLAKE2b-512 hash fed in pieces. Deleting it frees its state, whether or not it was
// finished.
class Hash {
 public:
  virtual ~Hash() = default;
  virtual void Update(QByteArrayView data) = 0;
  // The Blake2b512Bytes of the hash of everything fed so far; the hash takes nothing more.
  virtual QByteArray Final() = 0;
};

class NetworkModule {
 public:
  // Raised with every change of this header that a module must be built again for.
  static constexpr int InterfaceVersion = 1;

  virtual std::unique_ptr<HttpsSession> NewHttpsSession() = 0;

  // Whether the hash and signature functions can be used (libsodium's set-up succeeded).
  virtual bool CryptoReady() = 0;
  virtual std::unique_ptr<Hash> NewHash() = 0;
  // Whether signature (Ed25519SignatureBytes) is the signature of message by publicKey
  // (Ed25519PublicKeyBytes); false for arguments of another size.
  virtual bool Verify(QByteArrayView signature, QByteArrayView message,
                      QByteArrayView publicKey) = 0;

 protected:
  ~NetworkModule() = default;
};

}  // namespace Zafo
