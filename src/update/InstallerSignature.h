// Verification of a downloaded installer against the publisher's minisign signature.
//
// The signature file is the minisign format: an untrusted comment line, the base64 of
// "ED" + 8-byte key id + the Ed25519 signature of the file's BLAKE2b-512 hash, a trusted
// comment line, and the base64 of the Ed25519 signature of (signature + trusted comment).
// The public keys are minisign's base64 form ("Ed" + key id + 32-byte key); the key whose
// id the signature names must be one of the publisher's keys.
//
// The trusted comment consists of tab-separated "key:value" fields. An installer counts
// only as the very file that this update announced: the comment must hold, each exactly
// once, "publisher:<publisher name>", "file:<the installer's file name>" and
// "version:<the announced version>", and that version must be newer than the program's
// own. So an older signed installer, or another file signed with the same key, is refused.
//
// Sign an installer so that this check accepts it with (bash; the fields are separated by
// tabs, a publisher name may hold blanks)
//   minisign -S -s <secret key> -m zafo_setup.exe
//            -t $'publisher:<publisher name>\tfile:zafo_setup.exe\tversion:<version>'
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace Zafo {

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

// What a downloaded installer must prove before it is started.
struct InstallerTrust {
  QStringList publisherKeys;  // a signature by any of them counts; none refuses all
  QString publisherName;      // empty refuses all
  QString fileName;           // the name it is published under ("zafo_setup.exe")
  QString announcedVersion;   // the version text the server announced for this update
  QString ownVersion;         // the program's own version
};

struct SignatureCheck {
  bool ok = false;
  QString reason;  // why the file was refused (German, for the user)
};

SignatureCheck VerifyInstallerSignature(const QString& filePath, const QString& signaturePath,
                                        const InstallerTrust& trust);

}  // namespace Zafo
