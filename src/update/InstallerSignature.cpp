#include "update/InstallerSignature.h"

#include <sodium.h>

#include <QByteArray>
#include <QFile>
#include <QList>

namespace Zafo {
namespace {

constexpr qsizetype KeyIdBytes = 8;
constexpr qint64 MaxSignatureFileBytes = 4096;

SignatureCheck refused(const QString& reason) { return {false, reason}; }

// Strict base64: the decoded bytes, or an empty array.
QByteArray decodeBase64(const QByteArray& text) {
  auto result =
      QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
  return result ? *result : QByteArray();
}

}  // namespace

SignatureCheck VerifyInstallerSignature(const QString& filePath, const QString& signaturePath,
                                        const QString& publicKeyBase64,
                                        const QString& publisherName) {
  if (publicKeyBase64.trimmed().isEmpty() || publisherName.trimmed().isEmpty())
    return refused(
        QStringLiteral("Dieses Programm kennt keinen Herausgeber-Schlüssel und startet darum kein "
                       "heruntergeladenes Installationsprogramm."));
  if (sodium_init() < 0) return refused(QStringLiteral("Die Signaturprüfung ist nicht verfügbar."));

  const QByteArray key = decodeBase64(publicKeyBase64.toLatin1());
  if (key.size() != 2 + KeyIdBytes + crypto_sign_PUBLICKEYBYTES || !key.startsWith("Ed"))
    return refused(QStringLiteral("Der Herausgeber-Schlüssel dieses Programms ist ungültig."));
  const QByteArray keyId = key.mid(2, KeyIdBytes);
  const auto* publicKey = reinterpret_cast<const unsigned char*>(key.constData() + 2 + KeyIdBytes);

  QFile sigFile(signaturePath);
  if (!sigFile.open(QIODevice::ReadOnly))
    return refused(QStringLiteral("Zum Installationsprogramm gibt es keine Signatur."));
  const QByteArray sigText = sigFile.read(MaxSignatureFileBytes + 1);
  sigFile.close();
  if (sigText.size() > MaxSignatureFileBytes)
    return refused(QStringLiteral("Die Signatur des Installationsprogramms ist ungültig."));
  QList<QByteArray> lines = sigText.split('\n');
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);
  const QByteArray trustedPrefix = "trusted comment: ";
  if (lines.size() < 4 || !lines[0].startsWith("untrusted comment:") ||
      !lines[2].startsWith(trustedPrefix))
    return refused(QStringLiteral("Die Signatur des Installationsprogramms ist ungültig."));
  const QByteArray signature = decodeBase64(lines[1]);
  const QByteArray trustedComment = lines[2].mid(trustedPrefix.size());
  const QByteArray globalSignature = decodeBase64(lines[3]);
  if (signature.size() != 2 + KeyIdBytes + crypto_sign_BYTES ||
      globalSignature.size() != crypto_sign_BYTES)
    return refused(QStringLiteral("Die Signatur des Installationsprogramms ist ungültig."));
  if (!signature.startsWith("ED"))
    return refused(QStringLiteral(
        "Die Signatur des Installationsprogramms hat ein nicht unterstütztes Format."));
  if (signature.mid(2, KeyIdBytes) != keyId)
    return refused(QStringLiteral(
        "Das Installationsprogramm ist nicht mit dem Schlüssel des Herausgebers signiert."));
  const auto* fileSignature =
      reinterpret_cast<const unsigned char*>(signature.constData() + 2 + KeyIdBytes);

  // The file's BLAKE2b-512 hash, read in pieces.
  QFile file(filePath);
  if (!file.open(QIODevice::ReadOnly))
    return refused(QStringLiteral("Das Installationsprogramm kann nicht gelesen werden: %1")
                       .arg(file.errorString()));
  crypto_generichash_state state;
  unsigned char hash[crypto_generichash_BYTES_MAX];
  crypto_generichash_init(&state, nullptr, 0, sizeof hash);
  QByteArray chunk(1 << 16, Qt::Uninitialized);
  for (;;) {
    const qint64 n = file.read(chunk.data(), chunk.size());
    if (n < 0)
      return refused(QStringLiteral("Das Installationsprogramm kann nicht gelesen werden: %1")
                         .arg(file.errorString()));
    if (n == 0) break;
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(chunk.constData()),
                              static_cast<unsigned long long>(n));
  }
  crypto_generichash_final(&state, hash, sizeof hash);

  if (crypto_sign_verify_detached(fileSignature, hash, sizeof hash, publicKey) != 0)
    return refused(QStringLiteral(
        "Die Signatur passt nicht zum Installationsprogramm: die Datei ist verändert oder "
        "stammt nicht vom Herausgeber."));

  const QByteArray signedComment = signature.mid(2 + KeyIdBytes) + trustedComment;
  if (crypto_sign_verify_detached(
          reinterpret_cast<const unsigned char*>(globalSignature.constData()),
          reinterpret_cast<const unsigned char*>(signedComment.constData()),
          static_cast<unsigned long long>(signedComment.size()), publicKey) != 0)
    return refused(QStringLiteral("Die Signatur des Installationsprogramms ist ungültig."));

  const QByteArray publisherField = "publisher:" + publisherName.toUtf8();
  if (!trustedComment.split('\t').contains(publisherField))
    return refused(
        QStringLiteral("Das Installationsprogramm ist nicht als Programm von \"%1\" signiert.")
            .arg(publisherName));
  return {true, QString()};
}

}  // namespace Zafo
