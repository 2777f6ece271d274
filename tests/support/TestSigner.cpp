/*
 * The minisign program does the work: the constructor makes a key pair in a temporary folder, and
 * Sign uses the secret key there. Copies of a signer share the folder, which goes with the last of
 * them.
 */
#include "support/TestSigner.h"

#include <QDir>
#include <QFile>

#include "support/TestHttpsServer.h"

namespace ZafoTest {

QString InstallerComment(const QString& version, const QString& file, const QString& publisher) {
  return "publisher:" + publisher + "\tfile:" + file + "\tversion:" + version;
}

TestSigner::TestSigner() : dir_(std::make_shared<QTemporaryDir>()) {
  const QString d = dir_->path();
  QByteArray out;
  // The option -W makes a key without a password, so that signing never waits for input.
  if (RunProgram("minisign", {"-G", "-W", "-p", "key.pub", "-s", "key.sec"}, d, &out) != 0) {
    error = "minisign -G failed: " + QString::fromLocal8Bit(out);
    return;
  }
  QFile pub(QDir(d).filePath("key.pub"));
  if (!pub.open(QIODevice::ReadOnly)) {
    error = "no public key file";
    return;
  }
  const QList<QByteArray> lines = pub.readAll().split('\n');
  // The first line of the key file is a comment, the second the key.
  if (lines.size() >= 2) publicKey = QString::fromLatin1(lines[1].trimmed());
  if (publicKey.isEmpty()) error = "empty public key";
}

bool TestSigner::Sign(const QString& file, const QString& trustedComment, bool legacy,
                      const QString& signaturePath) const {
  QStringList args{
      "-S",           "-s", QDir(dir_->path()).filePath("key.sec"),
      "-m",           file, "-t",
      trustedComment, "-x", signaturePath.isEmpty() ? file + ".minisig" : signaturePath};
  if (legacy) args << "-l";
  // No working directory is set, so a relative file name counts from the test process's own.
  return RunProgram("minisign", args) == 0;
}

}  // namespace ZafoTest
