// The decision whether a downloaded installer may be started: its minisign signature (read
// by core/MinisignSignature.h) must be made by one of the publisher's keys, and its
// trusted comment must name this very installer.
//
// The trusted comment consists of tab-separated "key:value" fields. An installer counts
// only as the very file that this update announced: the comment must hold, each exactly
// once, "publisher:<publisher name>", "file:<the installer's file name>" and
// "version:<the announced version>", and that version must be newer than the program's
// own. So an older signed installer, or another file signed with the same key, is refused.
//
// The hash and signature functions are not here: the program takes them from the network
// module (update/InstallerSignature.h), the fuzz target from libsodium itself.
//
// Sign an installer so that this check accepts it with (bash; the fields are separated by
// tabs, a publisher name may hold blanks)
//   minisign -S -s <secret key> -m zafo_setup.exe
//            -t $'publisher:<publisher name>\tfile:zafo_setup.exe\tversion:<version>'
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace Zafo {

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

// A signature file holds about 300 bytes; a larger one is refused (and its download stops
// there).
inline constexpr qint64 MaxSignatureFileBytes = 4096;

// The cryptography the decision rests on.
class SignatureCrypto {
 public:
  // A BLAKE2b-512 hash fed in pieces: HashFinal gives the hash of the pieces handed to
  // HashUpdate since the last HashFinal.
  virtual void HashUpdate(QByteArrayView piece) = 0;
  virtual QByteArray HashFinal() = 0;
  // Whether signature is the Ed25519 signature of message by publicKey; false for
  // arguments of another size.
  virtual bool Verify(QByteArrayView signature, QByteArrayView message,
                      QByteArrayView publicKey) = 0;

 protected:
  ~SignatureCrypto() = default;
};

// Checks the installer at filePath against the signature file at signaturePath. The
// cryptography is asked for only once the trust names a key and a publisher; when it
// gives nullptr, the check is not available and the installer is refused.
SignatureCheck CheckInstallerSignature(const QString& filePath, const QString& signaturePath,
                                       const InstallerTrust& trust,
                                       const std::function<SignatureCrypto*()>& crypto);

}  // namespace Zafo
