/*
 * Cuts minisign texts into raw parts by position, prefix and length, and gives nothing when a part
 * does not fit. Signature and key share the layout of algorithm, key id and payload, so both are
 * cut at the same offsets. No cryptography happens here: the results prove nothing until the
 * caller verifies them, and a signature's algorithm is passed on unjudged.
 */
#include "core/MinisignSignature.h"

#include <QList>

namespace Zafo {
namespace {

constexpr qsizetype AlgorithmBytes = 2;
constexpr qsizetype KeyIdBytes = 8;

// Strict base64: the decoded bytes, or an empty array.
QByteArray decodeBase64(const QByteArray& text) {
  auto result =
      QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
  // Malformed base64 ends as an empty array, which the callers' length checks reject.
  return result ? *result : QByteArray();
}

}  // namespace

std::optional<MinisignSignature> ParseMinisignSignature(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);
  const QByteArray trustedPrefix = "trusted comment: ";
  if (lines.size() < 4 || !lines[0].startsWith("untrusted comment:") ||
      !lines[2].startsWith(trustedPrefix))
    return std::nullopt;
  const QByteArray signature = decodeBase64(lines[1]);
  const QByteArray globalSignature = decodeBase64(lines[3]);
  // The first block must be 2 + 8 + 64 = 74 bytes, the second exactly 64.
  if (signature.size() != AlgorithmBytes + KeyIdBytes + qsizetype(MinisignSignatureBytes) ||
      globalSignature.size() != qsizetype(MinisignSignatureBytes))
    return std::nullopt;
  MinisignSignature result;
  result.algorithm = signature.left(AlgorithmBytes);
  result.keyId = signature.mid(AlgorithmBytes, KeyIdBytes);
  result.signature = signature.mid(AlgorithmBytes + KeyIdBytes);
  result.trustedComment = lines[2].mid(trustedPrefix.size());
  result.globalSignature = globalSignature;
  return result;
}

std::optional<QByteArray> TrustedCommentField(const QByteArray& comment, const QByteArray& key) {
  // With the colon in the prefix, the key "file" does not match a field named "filename".
  const QByteArray prefix = key + ':';
  std::optional<QByteArray> value;
  for (const QByteArray& field : comment.split('\t')) {
    if (!field.startsWith(prefix)) continue;
    if (value) return std::nullopt;  // given twice: which one would count?
    value = field.mid(prefix.size());
  }
  return value;
}

std::optional<MinisignPublicKey> ParseMinisignPublicKey(const QString& base64) {
  // Characters outside Latin-1 do not survive as base64 digits, so strict decoding rejects them.
  const QByteArray raw = decodeBase64(base64.toLatin1());
  // A key is 2 + 8 + 32 = 42 bytes.
  if (raw.size() != AlgorithmBytes + KeyIdBytes + qsizetype(MinisignKeyBytes) ||
      !raw.startsWith("Ed"))
    return std::nullopt;
  return MinisignPublicKey{raw.mid(AlgorithmBytes, KeyIdBytes),
                           raw.mid(AlgorithmBytes + KeyIdBytes)};
}

}  // namespace Zafo
