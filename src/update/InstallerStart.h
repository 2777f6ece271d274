// Starting a downloaded installer: only a file that carries the publisher's signature is
// started, directly as its own process (no command interpreter, no arguments).
#pragma once

#include <QString>

namespace Zafo {

struct InstallerStartResult {
  bool started = false;
  QString message;  // for the user when not started
};

// The signature file that belongs to an installer ("zafo_setup.exe.minisig").
QString SignatureFileOf(const QString& installerPath);

// Verifies installerPath against its signature file with the publisher key and name; a
// refused installer and its signature are deleted. A verified installer is made executable
// for its owner and started detached. started is true only when the process was started.
InstallerStartResult VerifyAndStartInstaller(const QString& installerPath,
                                             const QString& publicKeyBase64,
                                             const QString& publisherName);

}  // namespace Zafo
