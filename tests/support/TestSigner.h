// A minisign key pair made at test time (minisign -G -W) and signing with it.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace ZafoTest {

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
