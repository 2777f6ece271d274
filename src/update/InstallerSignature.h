// Verification of a downloaded installer against the publisher's minisign signature.
//
// The signature file is the minisign format: an untrusted comment line, the base64 of
// "ED" + 8-byte key id + the Ed25519 signature of the file's BLAKE2b-512 hash, a trusted
// comment line, and the base64 of the Ed25519 signature of (signature + trusted comment).
// The trusted comment consists of tab-separated "key:value" fields and must hold the field
// "publisher:<publisher name>". The public key is minisign's base64 form ("Ed" + key id +
// 32-byte key). An empty key or publisher name refuses every file.
//
// Sign an installer so that this check accepts it with
//   minisign -S -s <secret key> -m zafo_setup.exe -t "publisher:<publisher name>"
#pragma once

#include <QString>

namespace Zafo {

struct SignatureCheck {
  bool ok = false;
  QString reason;  // why the file was refused (German, for the user)
};

SignatureCheck VerifyInstallerSignature(const QString& filePath, const QString& signaturePath,
                                        const QString& publicKeyBase64,
                                        const QString& publisherName);

}  // namespace Zafo
