// A minisign key pair made at test time (minisign -G -W) and signing with it.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace ZafoTest {

// The trusted comment with which the publisher signs an installer: its publisher, file name
// and version, separated by tabs.
QString InstallerComment(const QString& version, const QString& file = "zafo_setup.exe",
                         const QString& publisher = "Zafo Software");

class TestSigner {
 public:
  TestSigner();  // makes a new key pair

  QString publicKey;  // minisign's base64 form, as the program takes it
  QString error;      // why the key pair could not be made

  // Writes signaturePath (default file + ".minisig") for file with the trusted comment.
  // legacy signs the file itself instead of its hash (minisign -l).
  bool Sign(const QString& file, const QString& trustedComment, bool legacy = false,
            const QString& signaturePath = QString()) const;

 private:
  std::shared_ptr<QTemporaryDir> dir_;
};

}  // namespace ZafoTest
