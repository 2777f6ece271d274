#include "update/InstallerSignature.h"

#include <QFile>

#include "update/NetworkAccess.h"

namespace Zafo {
namespace {

static_assert(MinisignKeyBytes == Ed25519PublicKeyBytes);
static_assert(MinisignSignatureBytes == Ed25519SignatureBytes);

// The network module's hash, fed with the file in pieces, and its signature check.
class ModuleCrypto final : public SignatureCrypto {
 public:
  explicit ModuleCrypto(NetworkModule& module) : module_(module) {}

  std::optional<QByteArray> FileHash(const QString& filePath, QString* problem) override {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
      *problem = file.errorString();
      return std::nullopt;
    }
    const std::unique_ptr<Hash> hash = module_.NewHash();
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (;;) {
      const qint64 n = file.read(chunk.data(), chunk.size());
      if (n < 0) {
        *problem = file.errorString();
        return std::nullopt;
      }
      if (n == 0) break;
      hash->Update(QByteArrayView(chunk).first(n));
    }
    return hash->Final();
  }

  bool Verify(QByteArrayView signature, QByteArrayView message, QByteArrayView publicKey) override {
    return module_.Verify(signature, message, publicKey);
  }

 private:
  NetworkModule& module_;
};

}  // namespace

SignatureCheck VerifyInstallerSignature(const QString& filePath, const QString& signaturePath,
                                        const InstallerTrust& trust) {
  std::optional<ModuleCrypto> crypto;
  return CheckInstallerSignature(filePath, signaturePath, trust, [&]() -> SignatureCrypto* {
    NetworkModule* const module = LoadedNetworkModule().module;
    if (!module || !module->CryptoReady()) return nullptr;
    return &crypto.emplace(*module);
  });
}

}  // namespace Zafo
