// The publisher keys as this build lists them: " <first> ;; <second> " (blanks around the
// keys, an empty entry), read by the program's own configuration, and an installer signed
// by the second key passes the signature check with them.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "update/InstallerSignature.h"
#include "update/UpdateServer.h"

class TestBuildPublisherKeys : public QObject {
  Q_OBJECT

 private slots:
  void theListHoldsBothKeys() {
    QCOMPARE(Zafo::UpdateServer().publisherKeys, (QStringList{ZAFO_FIRST_KEY, ZAFO_SECOND_KEY}));
  }

  void aSignatureByTheSecondKeyCounts() {
    QTemporaryDir dir;
    const QString installer = dir.filePath("zafo_setup.exe");
    QFile file(installer);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("an installer\n");
    file.close();
    const Zafo::UpdateServerConfig& build = Zafo::UpdateServer();
    const QString comment =
        "publisher:" + build.publisherName + "\tfile:zafo_setup.exe\tversion:22.1.3.0";
    QProcess minisign;
    minisign.start("minisign", {"-S", "-s", ZAFO_SECOND_SECRET_KEY, "-m", installer, "-t", comment,
                                "-x", installer + ".minisig"});
    QVERIFY(minisign.waitForFinished(30000));
    QCOMPARE(minisign.exitCode(), 0);

    Zafo::InstallerTrust trust;
    trust.publisherKeys = build.publisherKeys;
    trust.publisherName = build.publisherName;
    trust.fileName = "zafo_setup.exe";
    trust.announcedVersion = "22.1.3.0";
    trust.ownVersion = "22.1.2.0";
    const Zafo::SignatureCheck check =
        Zafo::VerifyInstallerSignature(installer, installer + ".minisig", trust);
    QVERIFY2(check.ok, qPrintable(check.reason));
  }
};

QTEST_GUILESS_MAIN(TestBuildPublisherKeys)
#include "tst_build_publisher_keys.moc"
