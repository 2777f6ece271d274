// Fuzz target: the installer-signature check, the one parser of network input. A genuine
// minisign signature of a test installer is made at start with a key pair derived from a
// fixed seed. The input is a signature file (or, when it starts with byte 1, a list of byte
// edits of the genuine file). Checks that whatever the check accepts carries exactly the
// genuine signature, key id, trusted comment and global signature, that every parse has
// the sizes of the format, and that the genuine file itself is accepted. The check runs
// with libsodium's hash and signature functions, the ones the network module hands the
// program.
#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FuzzInput.h"
#include "core/InstallerTrust.h"
#include "core/MinisignSignature.h"

namespace {

struct Genuine {
  QTemporaryDir dir{ZafoFuzz::ScratchFolderPattern()};
  QString installerPath, signaturePath;
  Zafo::InstallerTrust trust;
  QByteArray keyId = QByteArrayLiteral("\x5a\xaf\x01\x02\x03\x04\x05\x06");
  QByteArray signature, trustedComment, globalSignature;
  QByteArray text;  // the genuine signature file
};

// A public key of minisign's form with the key id and the key pair of the seed byte.
QByteArray keyPair(char seedByte, QByteArray* secret) {
  unsigned char seed[crypto_sign_SEEDBYTES];
  std::memset(seed, seedByte, sizeof seed);
  unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
  crypto_sign_seed_keypair(pk, sk, seed);
  if (secret) *secret = QByteArray(reinterpret_cast<const char*>(sk), sizeof sk);
  return QByteArray(reinterpret_cast<const char*>(pk), sizeof pk);
}

QByteArray sign(const QByteArray& message, const QByteArray& secret) {
  QByteArray s(crypto_sign_BYTES, Qt::Uninitialized);
  crypto_sign_detached(reinterpret_cast<unsigned char*>(s.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(message.constData()),
                       static_cast<unsigned long long>(message.size()),
                       reinterpret_cast<const unsigned char*>(secret.constData()));
  return s;
}

void make(Genuine* g) {
  ZAFO_FUZZ_CHECK(sodium_init() >= 0);
  g->installerPath = g->dir.filePath(QStringLiteral("zafo_setup.exe"));
  g->signaturePath = g->dir.filePath(QStringLiteral("zafo_setup.exe.minisig"));
  const QByteArray installer = QByteArrayLiteral("MZ\x90\0 the test installer of version 22.2");
  QFile f(g->installerPath);
  ZAFO_FUZZ_CHECK(f.open(QIODevice::WriteOnly) && f.write(installer) == installer.size());
  f.close();

  QByteArray secret;
  const QByteArray publicKey = keyPair('k', &secret);
  QByteArray hash(crypto_generichash_BYTES_MAX, Qt::Uninitialized);
  crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), size_t(hash.size()),
                     reinterpret_cast<const unsigned char*>(installer.constData()),
                     static_cast<unsigned long long>(installer.size()), nullptr, 0);
  g->signature = sign(hash, secret);
  g->trustedComment = "publisher:Zafo Test Publisher\tfile:zafo_setup.exe\tversion:22.2.0.0";
  g->globalSignature = sign(g->signature + g->trustedComment, secret);
  g->text = "untrusted comment: signature from minisign secret key\n" +
            ("ED" + g->keyId + g->signature).toBase64() +
            "\ntrusted comment: " + g->trustedComment + '\n' + g->globalSignature.toBase64() + '\n';

  // Beside the genuine key: another key, and another key under the genuine key's id.
  const QByteArray otherId = QByteArrayLiteral("\x11\x22\x33\x44\x55\x66\x77\x88");
  g->trust.publisherKeys = {
      QString::fromLatin1(("Ed" + otherId + keyPair('o', nullptr)).toBase64()),
      QString::fromLatin1(("Ed" + g->keyId + keyPair('s', nullptr)).toBase64()),
      QString::fromLatin1(("Ed" + g->keyId + publicKey).toBase64())};
  g->trust.publisherName = QStringLiteral("Zafo Test Publisher");
  g->trust.fileName = QStringLiteral("zafo_setup.exe");
  g->trust.announcedVersion = QStringLiteral("22.2.0.0");
  g->trust.ownVersion = QStringLiteral("22.1.2.0");
}

const Genuine& genuine() {
  static Genuine g;
  static const bool made = (make(&g), true);
  (void)made;
  return g;
}

// The genuine file changed by edits of three bytes each: what (replace, insert, delete),
// where (two bytes, modulo the length), which byte.
QByteArray edited(const uint8_t* data, std::size_t size) {
  QByteArray text = genuine().text;
  for (std::size_t i = 0; i + 4 <= size; i += 4) {
    const qsizetype at = qsizetype(data[i + 1] | (data[i + 2] << 8)) % (text.size() + 1);
    const char byte = char(data[i + 3]);
    switch (data[i] % 3) {
      case 0:
        if (at < text.size()) text[at] = byte;
        break;
      case 1:
        text.insert(at, byte);
        break;
      default:
        text.remove(at, 1);
    }
  }
  return text;
}

QByteArray hex(const QByteArray& a) { return a.toHex(); }

const unsigned char* bytes(QByteArrayView a) {
  return reinterpret_cast<const unsigned char*>(a.data());
}

// libsodium's BLAKE2b-512 and its Ed25519 check.
class SodiumCrypto final : public Zafo::SignatureCrypto {
 public:
  SodiumCrypto() { start(); }

  void HashUpdate(QByteArrayView piece) override {
    crypto_generichash_update(&state_, bytes(piece), std::size_t(piece.size()));
  }

  QByteArray HashFinal() override {
    QByteArray hash(crypto_generichash_BYTES_MAX, Qt::Uninitialized);
    crypto_generichash_final(&state_, reinterpret_cast<unsigned char*>(hash.data()),
                             std::size_t(hash.size()));
    start();
    return hash;
  }

  bool Verify(QByteArrayView signature, QByteArrayView message, QByteArrayView publicKey) override {
    return signature.size() == qsizetype(crypto_sign_BYTES) &&
           publicKey.size() == qsizetype(crypto_sign_PUBLICKEYBYTES) &&
           crypto_sign_verify_detached(bytes(signature), bytes(message),
                                       static_cast<unsigned long long>(message.size()),
                                       bytes(publicKey)) == 0;
  }

 private:
  void start() { crypto_generichash_init(&state_, nullptr, 0, crypto_generichash_BYTES_MAX); }

  crypto_generichash_state state_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const Genuine& g = genuine();
  const QByteArray text = size > 0 && data[0] == 1
                              ? edited(data + 1, size - 1)
                              : QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));

  const std::optional<Zafo::MinisignSignature> parsed = Zafo::ParseMinisignSignature(text);
  if (parsed) {
    ZAFO_FUZZ_CHECK(parsed->algorithm.size() == 2 && parsed->keyId.size() == 8 &&
                        parsed->signature.size() == crypto_sign_BYTES &&
                        parsed->globalSignature.size() == crypto_sign_BYTES,
                    "sizes %lld %lld %lld %lld", (long long)parsed->algorithm.size(),
                    (long long)parsed->keyId.size(), (long long)parsed->signature.size(),
                    (long long)parsed->globalSignature.size());
    ZAFO_FUZZ_CHECK(!parsed->trustedComment.contains('\n'));
  }

  QFile f(g.signaturePath);
  ZAFO_FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                  f.write(text) == text.size());
  f.close();
  SodiumCrypto crypto;
  const Zafo::SignatureCheck check = Zafo::CheckInstallerSignature(
      g.installerPath, g.signaturePath, g.trust, [&] { return &crypto; });
  if (text == g.text) ZAFO_FUZZ_CHECK(check.ok, "%s", qPrintable(check.reason));
  if (!check.ok) {
    ZAFO_FUZZ_CHECK(!check.reason.isEmpty());
    return 0;
  }
  // Accepted: it must be the genuine signature, whatever else the file holds.
  ZAFO_FUZZ_CHECK(parsed, "accepted, but not in the format");
  ZAFO_FUZZ_CHECK(parsed->algorithm == "ED" && parsed->keyId == g.keyId, "%s %s",
                  hex(parsed->algorithm).constData(), hex(parsed->keyId).constData());
  ZAFO_FUZZ_CHECK(parsed->signature == g.signature, "%s", hex(parsed->signature).constData());
  ZAFO_FUZZ_CHECK(parsed->trustedComment == g.trustedComment, "%s",
                  ZafoFuzz::Show(QString::fromUtf8(parsed->trustedComment)).constData());
  ZAFO_FUZZ_CHECK(parsed->globalSignature == g.globalSignature, "%s",
                  hex(parsed->globalSignature).constData());
  return 0;
}
