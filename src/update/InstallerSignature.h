// Verification of a downloaded installer against the publisher's minisign signature: the
// decision of core/InstallerTrust.h with the network module's hash and signature
// functions.
#pragma once

#include <QString>

#include "core/InstallerTrust.h"
#include "core/MinisignSignature.h"

namespace Zafo {

// Loads the network module when the trust names a key and a publisher; without the module
// the installer is refused.
SignatureCheck VerifyInstallerSignature(const QString& filePath, const QString& signaturePath,
                                        const InstallerTrust& trust);

}  // namespace Zafo
