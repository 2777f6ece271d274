// Verification of a downloaded installer against the publisher's minisign signature.
//
// The signature file and the public keys are in minisign's formats (read by
// core/MinisignSignature.h); the key whose id the signature names must be one of the
// publisher's keys.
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

#include <QString>
#include <QStringList>

#include "core/MinisignSignature.h"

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

SignatureCheck VerifyInstallerSignature(const QString& filePath, const QString& signaturePath,
                                        const InstallerTrust& trust);

}  // namespace Zafo
