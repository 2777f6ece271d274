// The parts of minisign's files, read without checking any signature: the signature file
// (an untrusted comment line, the base64 of "ED" + 8-byte key id + the Ed25519 signature
// of the file's BLAKE2b-512 hash, a trusted comment line, and the base64 of the Ed25519
// signature of signature + trusted comment), the trusted comment's "key:value" fields, and
// a public key in minisign's base64 form ("Ed" + key id + 32-byte key). The check itself
// is CheckInstallerSignature in core/InstallerTrust.h.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>

namespace Zafo {

inline constexpr std::size_t MinisignKeyBytes = 32;        // an Ed25519 public key
inline constexpr std::size_t MinisignSignatureBytes = 64;  // an Ed25519 signature

// The parts of a minisign signature file, decoded.
struct MinisignSignature {
  QByteArray algorithm;        // "ED" (the file's hash is signed) or "Ed" (legacy)
  QByteArray keyId;            // 8 bytes
  QByteArray signature;        // 64 bytes
  QByteArray trustedComment;   // the text after "trusted comment: "
  QByteArray globalSignature;  // 64 bytes, over signature + trusted comment
};

// Reads the text of a signature file; nothing when it is not in the minisign format.
std::optional<MinisignSignature> ParseMinisignSignature(const QByteArray& text);

// The value of the field "key:value" of a trusted comment (fields separated by tabs);
// nothing when the field is missing or given more than once.
std::optional<QByteArray> TrustedCommentField(const QByteArray& comment, const QByteArray& key);

// A public key in minisign's base64 form, decoded.
struct MinisignPublicKey {
  QByteArray keyId;
  QByteArray key;  // MinisignKeyBytes
};

// Reads a public key; nothing when it is not minisign's base64 form of an Ed25519 key.
std::optional<MinisignPublicKey> ParseMinisignPublicKey(const QString& base64);

}  // namespace Zafo
