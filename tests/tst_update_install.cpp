// The whole way of an update: the main window's check at start finds a newer version and
// opens the update window, the user downloads and installs; the verified installer is
// started directly, without arguments, and the program quits with its settings saved.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "calculator/Window1.h"
#include "core/GraffitiSettings.h"
#include "platform/kit/DesktopCustomButton.h"
#include "platform/services/WindowRegistry.h"
#include "support/Modal.h"
#include "support/TestSigner.h"
#include "support/UpdateTestHelpers.h"
#include "testmain.h"
#include "update/UpdateClient.h"
#include "update/frmUpdate.h"

using namespace ZafoTest;

class TestUpdateInstall : public QObject {
  Q_OBJECT
  UpdateFixture fixture_;
  QString installerPathShown_;
  bool updateWindowWasModal_ = false;

  // Plays the user inside the modal update window: Download, then Installieren.
  void actInUpdateWindow() {
    auto* w = static_cast<frmUpdate*>(Zafo::WindowRegistry::Find(frmUpdate::RegisteredName));
    if (Zafo::WindowRegistry::ShuttingDown()) return;
    if (w && w->isVisible() && w->PagePanel1()->currentIndex() == 1) {
      updateWindowWasModal_ = w->isModal();
      if (w->pbDownload()->isEnabled() && !w->pbInstall()->isEnabled()) {
        QTest::mouseClick(w->pbDownload(), Qt::LeftButton);
      } else if (w->pbInstall()->isEnabled()) {
        installerPathShown_ = QDir::fromNativeSeparators(w->lblPfad()->text());
        QTest::mouseClick(w->pbInstall(), Qt::LeftButton);
        return;
      }
    }
    QTimer::singleShot(20, this, &TestUpdateInstall::actInUpdateWindow);
  }

 private slots:
  void initTestCase() {
    fixture_.SetUp({.server = true, .signer = true});
    GraffitiSettings::SetDefaultFolder(fixture_.HomePath("config"));
  }

  void signedInstallerStartsAndTheProgramQuitsWithItsSettingsSaved() {
    TestHttpsServer& server = fixture_.Server();
    TestSigner oldKey;  // the build lists the old key and the new one, which signs
    TestSigner& signer = fixture_.Signer();
    QVERIFY2(oldKey.error.isEmpty(), qPrintable(oldKey.error));

    QTemporaryDir dir;
    const QString signedCopy = dir.filePath("zafo_setup.exe");
    QVERIFY(QFile::copy(ZAFO_INSTALLER_FIXTURE, signedCopy));
    QVERIFY(signer.Sign(signedCopy, "timestamp:1712562886\t" + InstallerComment("22.2.0.0")));
    server.Set(VersionFilePath, QByteArray("22.2.0.0\n"));
    server.Set("/zafo_setup.exe", ReadFile(signedCopy));
    server.Set("/zafo_setup.exe.minisig", ReadFile(signedCopy + ".minisig"));
    Zafo::UpdateServerConfig config =
        LoopbackUpdateServer(server, oldKey.publicKey, "Zafo Software");
    config.publisherKeys.append(signer.publicKey);
    Zafo::SetUpdateServer(config);

    QPointer<::Window1> main = Zafo::Window1();
    QVERIFY(main);
    Zafo::App()->settZafoSatz = QStringLiteral("16;5");  // changed during the run
    QTimer::singleShot(0, this, &TestUpdateInstall::actInUpdateWindow);
    {
      // The update window is modal: the wait below runs inside its exec() until it closes.
      // A refused installer leaves it open, and that ends the test here.
      const ModalTimeLimit limit(20000, "the update window did not close: the install failed");
      // The main window's own timer polls within three seconds and opens the update window.
      QTRY_VERIFY_WITH_TIMEOUT(Zafo::WindowRegistry::ShuttingDown(), 15000);
    }
    if (QTest::currentTestFailed()) return;

    const QString installer = UpdateClient::FilePath("zafo_setup.exe");
    QCOMPARE(installerPathShown_, installer);
    QVERIFY(updateWindowWasModal_);
    QTRY_COMPARE(ReadFile(installer + ".ran"), QByteArray("arguments=0\n"));
    QVERIFY(ZafoTest::shownMessages().isEmpty());
    QTRY_VERIFY(!Zafo::WindowRegistry::Find(frmUpdate::RegisteredName));
    QVERIFY(!Zafo::WindowRegistry::Find(::Window1::RegisteredName));
    QVERIFY(ReadFile(GraffitiSettings::DefaultFile().absoluteFilePath())
                .contains("valuestring=\"16;5\""));
  }
};

ZAFO_TEST_MAIN(TestUpdateInstall)
#include "tst_update_install.moc"
