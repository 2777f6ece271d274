/*
 * Decides whether a downloaded installer may be started, stopping at the first failed check with
 * its reason for the user. The trust's own entries come first, then the form and key id of the
 * signature file, and only then is the installer read and hashed. The hash signature singles out
 * one key, and that same key must have made the global signature over the trusted comment. The
 * comment's fields are compared last, because until then nothing has vouched for them.
 */
#include "core/InstallerTrust.h"

#include <QFile>
#include <QList>

#include "core/MinisignSignature.h"
#include "core/VersionRule.h"

namespace Zafo {
namespace {

SignatureCheck refused(const QString& reason) { return {false, reason}; }

QString invalidSignature() {
  return QStringLiteral("Die Signatur des Installationsprogramms ist ungültig.");
}

using PublicKey = MinisignPublicKey;

// The file's hash, read in pieces; nothing, with the reason, when it cannot be read.
std::optional<QByteArray> fileHash(SignatureCrypto& crypto, const QString& filePath,
                                   QString* problem) {
  QFile file(filePath);
  if (!file.open(QIODevice::ReadOnly)) {
    *problem = file.errorString();
    return std::nullopt;
  }
  QByteArray chunk(1 << 16, Qt::Uninitialized);
  for (;;) {
    const qint64 n = file.read(chunk.data(), chunk.size());
    if (n < 0) {
      *problem = file.errorString();
      crypto.HashFinal();  // the next hash starts afresh
      return std::nullopt;
    }
    if (n == 0) break;
    // The last read rarely fills the chunk, and its stale rest must stay out of the hash: a
    // 70000-byte file may come as 65536 and then 4464 bytes.
    crypto.HashUpdate(QByteArrayView(chunk).first(n));
  }
  return crypto.HashFinal();
}

}  // namespace

SignatureCheck CheckInstallerSignature(const QString& filePath, const QString& signaturePath,
                                       const InstallerTrust& trust,
                                       const std::function<SignatureCrypto*()>& cryptography) {
  QStringList keyTexts;
  for (const QString& k : trust.publisherKeys)
    if (!k.trimmed().isEmpty()) keyTexts.append(k.trimmed());
  if (keyTexts.isEmpty() || trust.publisherName.trimmed().isEmpty())
    return refused(
        QStringLiteral("Dieses Programm kennt keinen Herausgeber-Schlüssel und startet darum kein "
                       "heruntergeladenes Installationsprogramm."));
  SignatureCrypto* const crypto = cryptography ? cryptography() : nullptr;
  if (!crypto) return refused(QStringLiteral("Die Signaturprüfung ist nicht verfügbar."));

  QList<PublicKey> keys;
  for (const QString& k : keyTexts) {
    // One malformed key refuses every installer, even when another key in the list would match.
    const std::optional<PublicKey> key = ParseMinisignPublicKey(k);
    if (!key)
      return refused(QStringLiteral("Der Herausgeber-Schlüssel dieses Programms ist ungültig."));
    keys.append(*key);
  }

  QFile sigFile(signaturePath);
  if (!sigFile.open(QIODevice::ReadOnly))
    return refused(QStringLiteral("Zum Installationsprogramm gibt es keine Signatur."));
  // Asking for one byte above the limit tells a file of exactly 4096 bytes, which passes, from a
  // longer one.
  const QByteArray sigText = sigFile.read(MaxSignatureFileBytes + 1);
  sigFile.close();
  if (sigText.size() > MaxSignatureFileBytes) return refused(invalidSignature());
  const std::optional<MinisignSignature> sig = ParseMinisignSignature(sigText);
  if (!sig) return refused(invalidSignature());
  // The check below verifies a signature over the hash, which the legacy "Ed" form does not hold.
  if (sig->algorithm != "ED")
    return refused(QStringLiteral(
        "Die Signatur des Installationsprogramms hat ein nicht unterstütztes Format."));
  // A key id is just a label that several keys may share, so each match is kept and tried.
  QList<PublicKey> candidates;
  for (const PublicKey& key : keys)
    if (key.keyId == sig->keyId) candidates.append(key);
  if (candidates.isEmpty())
    return refused(QStringLiteral(
        "Das Installationsprogramm ist nicht mit dem Schlüssel des Herausgebers signiert."));

  QString readProblem;
  const std::optional<QByteArray> hash = fileHash(*crypto, filePath, &readProblem);
  if (!hash)
    return refused(
        QStringLiteral("Das Installationsprogramm kann nicht gelesen werden: %1").arg(readProblem));
  const PublicKey* signer = nullptr;
  for (const PublicKey& key : candidates)
    if (crypto->Verify(sig->signature, *hash, key.key)) {
      signer = &key;
      break;
    }
  if (!signer)
    return refused(QStringLiteral(
        "Die Signatur passt nicht zum Installationsprogramm: die Datei ist verändert oder "
        "stammt nicht vom Herausgeber."));

  // Joining the signature with the comment ties the two together: a comment taken from another
  // signature file does not verify here.
  const QByteArray signedComment = sig->signature + sig->trustedComment;
  if (!crypto->Verify(sig->globalSignature, signedComment, signer->key))
    return refused(invalidSignature());

  // The comment is the publisher's own word now: it must name this very installer.
  const QByteArray& comment = sig->trustedComment;
  // A missing or repeated field gives an empty optional, which is unequal to every text, even an
  // empty one.
  if (TrustedCommentField(comment, "publisher") != trust.publisherName.toUtf8())
    return refused(
        QStringLiteral("Das Installationsprogramm ist nicht als Programm von \"%1\" signiert.")
            .arg(trust.publisherName));
  // An empty expected name is refused first, as it would otherwise match a bare "file:" field.
  if (trust.fileName.isEmpty() || TrustedCommentField(comment, "file") != trust.fileName.toUtf8())
    return refused(
        QStringLiteral("Die Signatur gilt nicht für die Datei \"%1\".").arg(trust.fileName));
  const std::optional<QByteArray> version = TrustedCommentField(comment, "version");
  // After this test version holds a value, so it can be dereferenced below.
  if (trust.announcedVersion.isEmpty() || version != trust.announcedVersion.toUtf8())
    return refused(QStringLiteral("Das Installationsprogramm ist nicht die angekündigte Version."));
  if (CompareVersionAnswer(QString::fromUtf8(*version), trust.ownVersion).kind !=
      VersionAnswer::Newer)
    return refused(
        QStringLiteral("Das Installationsprogramm ist nicht neuer als die verwendete Version."));
  return {true, QString()};
}

}  // namespace Zafo
