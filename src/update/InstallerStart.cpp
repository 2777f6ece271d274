#include "update/InstallerStart.h"

#include <QFile>
#include <QProcess>

#include "update/InstallerSignature.h"

namespace Zafo {

QString SignatureFileOf(const QString& installerPath) {
  return installerPath + QStringLiteral(".minisig");
}

InstallerStartResult VerifyAndStartInstaller(const QString& installerPath,
                                             const QString& publicKeyBase64,
                                             const QString& publisherName) {
  const QString signaturePath = SignatureFileOf(installerPath);
  const SignatureCheck check =
      VerifyInstallerSignature(installerPath, signaturePath, publicKeyBase64, publisherName);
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
