/*
 * Lends the network module's hash and signature functions to CheckInstallerSignature through a
 * small adapter, which is made only when the check asks for it.
 */
#include "update/InstallerSignature.h"

#include <memory>

#include "update/NetworkAccess.h"

namespace Zafo {
namespace {

// The minisign and Ed25519 sizes must agree, or the build stops.
static_assert(MinisignKeyBytes == Ed25519PublicKeyBytes);
static_assert(MinisignSignatureBytes == Ed25519SignatureBytes);

// The network module's hash and signature check.
class ModuleCrypto final : public SignatureCrypto {
 public:
  explicit ModuleCrypto(NetworkModule& module) : module_(module) {}

  void HashUpdate(QByteArrayView piece) override { hash().Update(piece); }

  QByteArray HashFinal() override {
    const QByteArray result = hash().Final();
    // Dropping the finished hash makes the next HashUpdate or HashFinal begin a fresh one.
    hash_.reset();
    return result;
  }

  bool Verify(QByteArrayView signature, QByteArrayView message, QByteArrayView publicKey) override {
    return module_.Verify(signature, message, publicKey);
  }

 private:
  Hash& hash() {
    if (!hash_) hash_ = module_.NewHash();
    return *hash_;
  }

  NetworkModule& module_;
  std::unique_ptr<Hash> hash_;
};

}  // namespace

SignatureCheck VerifyInstallerSignature(const QString& filePath, const QString& signaturePath,
                                        const InstallerTrust& trust) {
  // Declared outside the callback so that the returned pointer stays valid until the check has
  // returned.
  std::optional<ModuleCrypto> crypto;
  return CheckInstallerSignature(filePath, signaturePath, trust, [&]() -> SignatureCrypto* {
    NetworkModule* const module = LoadedNetworkModule().module;
    if (!module || !module->CryptoReady()) return nullptr;
    return &crypto.emplace(*module);
  });
}

}  // namespace Zafo
