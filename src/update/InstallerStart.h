// Starting a downloaded installer: only a file that carries the publisher's signature for
// the announced version is started, directly as its own process (no command interpreter,
// no arguments), and only from a folder that no one else can change.
#pragma once

#include <QString>

#include "update/InstallerSignature.h"

namespace Zafo {

struct InstallerStartResult {
  bool started = false;
  QString message;  // for the user when not started
};

// The signature file that belongs to an installer ("zafo_setup.exe.minisig").
QString SignatureFileOf(const QString& installerPath);

// Checks the installer's folder (see UpdateFolderProblem); a folder that fails is left as
// it is. Then verifies installerPath against its signature file; a refused installer and
// its signature are deleted. A verified installer is made executable for its owner and
// started detached. started is true only when the process was started.
InstallerStartResult VerifyAndStartInstaller(const QString& installerPath,
                                             const InstallerTrust& trust);

}  // namespace Zafo
