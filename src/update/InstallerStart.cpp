#include "update/InstallerStart.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "core/UpdateFolder.h"

namespace Zafo {

QString SignatureFileOf(const QString& installerPath) {
  return installerPath + QStringLiteral(".minisig");
}

InstallerStartResult VerifyAndStartInstaller(const QString& installerPath,
                                             const InstallerTrust& trust) {
  const QString notStarted = QStringLiteral("Das Installationsprogramm wurde nicht gestartet.");
  // Whoever could change the folder could have swapped the file after its download.
  const QString folderProblem = UpdateFolderProblem(QFileInfo(installerPath).absolutePath());
  if (!folderProblem.isEmpty()) return {false, notStarted + QStringLiteral("\n\n") + folderProblem};

  const QString signaturePath = SignatureFileOf(installerPath);
  const SignatureCheck check = VerifyInstallerSignature(installerPath, signaturePath, trust);
  if (!check.ok) {
    QFile::remove(installerPath);
    QFile::remove(signaturePath);
    return {false, QStringLiteral("Das Installationsprogramm wurde nicht gestartet und gelöscht.") +
                       QStringLiteral("\n\n") + check.reason};
  }
  QFile::setPermissions(installerPath,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // The path is the program itself: no shell parses it, and it gets no arguments.
  if (!QProcess::startDetached(installerPath, QStringList())) {
    return {false, QStringLiteral("Das Installationsprogramm konnte nicht gestartet werden.")};
  }
  return {true, QString()};
}

}  // namespace Zafo
