// The main window's settings: what the opening loads, what SettingsSpeichern writes, and
// that one run's settings come back in the next. A "next run" is a second main window
// object opened on the same settings file.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/App.h"
#include "app/PanelColorTable.h"
#include "app/StoredSettings.h"
#include "calculator/Window1.h"
#include "core/GraffitiSettings.h"
#include "platform/pack/GraffitiRating.h"
#include "platform/services/WindowRegistry.h"
#include "support/Files.h"
#include "support/SettingsFile.h"
#include "testmain.h"

namespace {

ino_t inodeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// What reaches the debug log while it lives: each message as the log shows it (formatted by
// the message pattern in force), with the settings log switched on.
class DebugLogCapture {
 public:
  DebugLogCapture() {
    lines().clear();
    QLoggingCategory::setFilterRules(QStringLiteral("zafo.settings.debug=true"));
    previous_ = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
          if (type == QtDebugMsg) lines() << qFormatLogMessage(type, context, message);
        });
  }
  ~DebugLogCapture() {
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules(QStringLiteral("zafo.settings.debug=false"));
  }
  static QStringList& lines() {
    static QStringList list;
    return list;
  }

 private:
  QtMessageHandler previous_ = nullptr;
};

// Sets every stored App property to a value other than its load default.
void setEveryProperty(::App* a) {
  a->settBewertungszufall = true;
  a->settAutoUpdate = false;
  a->settNetto = false;
  a->settBrutto = true;
  a->FarbeNettoKopf = 0x112233;
  a->FarbeNettoText = 0x445566;
  a->FarbeNettoHaupt = 0x778899;
  a->FarbeSteuerKopf = 0xAABBCC;
  a->FarbeSteuerText = 0xDDEEFF;
  a->FarbeSteuerHaupt = 0x010101;
  a->FarbeBruttoKopf = 0x80FF0000;  // with transparency
  a->FarbeBruttoText = 0x000001;
  a->FarbeBruttoHaupt = 0;  // black: not set
  a->settSoundNEU = false;
  a->settSoundTippen = true;
  a->settZafoSatz = QStringLiteral("16;5;7");
  a->Bewertung = 2.5;
}

// Sets every stored App property to something neither a default nor setEveryProperty.
void scramble(::App* a) {
  a->settBewertungszufall = false;
  a->settAutoUpdate = true;
  a->settNetto = true;
  a->settBrutto = false;
  a->FarbeNettoKopf = a->FarbeNettoText = a->FarbeNettoHaupt = 0x999999;
  a->FarbeSteuerKopf = a->FarbeSteuerText = a->FarbeSteuerHaupt = 0x999999;
  a->FarbeBruttoKopf = a->FarbeBruttoText = a->FarbeBruttoHaupt = 0x999999;
  a->settSoundNEU = true;
  a->settSoundTippen = false;
  a->settZafoSatz = QStringLiteral("1");
  a->Bewertung = 4;
}

const QStringList keyOrder = {"settBewertung",    "settAutoUpdateCheck", "settNetto",
                              "settBrutto",       "FarbeNettoKopf",      "FarbeNettoText",
                              "FarbeNettoHaupt",  "FarbeSteuerKopf",     "FarbeSteuerText",
                              "FarbeSteuerHaupt", "FarbeBruttoKopf",     "FarbeBruttoText",
                              "FarbeBruttoHaupt", "settSoundNEU",        "settSoundTippen",
                              "settZafoSatz",     "AppBewertung"};

}  // namespace

class TestWindow1Settings : public QObject {
  Q_OBJECT
  QString file;
  ::Window1* w = nullptr;

  // Opens another main window object on the same settings file, as the next run would.
  std::unique_ptr<::Window1> nextRun() {
    auto next = std::make_unique<::Window1>();
    next->Construct();
    return next;
  }

 private slots:
  void initTestCase() {
    file = GraffitiSettings::DefaultFile().absoluteFilePath();
    QVERIFY(file.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + QLatin1Char('/')));
  }

  void firstStartWritesEveryKeyWithItsDefault() {
    QVERIFY(!QFile::exists(file));
    ::App* a = Zafo::App();
    QVERIFY(a->settBrutto);  // App starts it True; the missing key loads False
    w = Zafo::Window1();
    QVERIFY(w && w->mySettings);
    QVERIFY(QFile::exists(file));

    QStringList keys;
    for (const auto& e : ZafoTest::ReadSettingsFile(file).entries) keys << e.first;
    QCOMPARE(keys, QStringList{"Name"} + keyOrder);
    QCOMPARE(ZafoTest::SettingsValue(file, "Name"), QStringLiteral("Zafo"));
    QCOMPARE(ZafoTest::SettingsValue(file, "settBewertung"), QStringLiteral("False"));
    QCOMPARE(ZafoTest::SettingsValue(file, "settAutoUpdateCheck"), QStringLiteral("True"));
    QCOMPARE(ZafoTest::SettingsValue(file, "settBrutto"), QString());
    QCOMPARE(ZafoTest::SettingsValue(file, "FarbeSteuerKopf"), QString());
    QCOMPARE(ZafoTest::SettingsValue(file, "settZafoSatz"), QStringLiteral("19;7"));
    QCOMPARE(ZafoTest::SettingsValue(file, "AppBewertung"), QString());

    QVERIFY(!a->settBewertungszufall);
    QVERIFY(a->settAutoUpdate);
    QVERIFY(a->settNetto);
    QVERIFY(!a->settBrutto);
    for (Zafo::Color c : {a->FarbeNettoKopf, a->FarbeNettoText, a->FarbeNettoHaupt,
                          a->FarbeSteuerKopf, a->FarbeSteuerText, a->FarbeSteuerHaupt,
                          a->FarbeBruttoKopf, a->FarbeBruttoText, a->FarbeBruttoHaupt})
      QCOMPARE(c, Zafo::Color(0));
    QVERIFY(a->settSoundNEU);
    QVERIFY(!a->settSoundTippen);
    QCOMPARE(a->settZafoSatz, QStringLiteral("19;7"));
    QCOMPARE(a->Bewertung, 0.0);

    // What the opening shows with the defaults.
    QCOMPARE(w->cmbSteuer()->count(), 2);
    QCOMPARE(w->cmbSteuer()->currentText(), QStringLiteral("19"));
    QCOMPARE(w->lblZafoAnteil()->text(), QStringLiteral("0,00"));
    QCOMPARE(w->lblNettoTitel()->TextColor(), Zafo::Color(0xADD8E6));
    QCOMPARE(w->GraffitiRating1()->Value(), -1.0);
    QVERIFY(w->Timer1()->isActive());
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->txtNetto()));
    QVERIFY(ZafoTest::shownMessages().isEmpty());
  }

  void savingWritesTheFileOnce() {
    int saves = 0;
    const auto log = w->mySettings->Log;
    w->mySettings->Log = [&](GraffitiSettings* s, const QString& m) {
      if (m == QLatin1String("Saving")) ++saves;
      log(s, m);
    };
    setEveryProperty(Zafo::App());
    w->SettingsSpeichern();
    w->mySettings->Log = log;
    QCOMPARE(saves, 1);
    QStringList keys;
    for (const auto& e : ZafoTest::ReadSettingsFile(file).entries) keys << e.first;
    QCOMPARE(keys, QStringList{"Name"} + keyOrder);
    QCOMPARE(ZafoTest::SettingsValue(file, "settNetto"), QStringLiteral("False"));
    QCOMPARE(ZafoTest::SettingsValue(file, "settZafoSatz"), QStringLiteral("16;5;7"));
  }

  // The loading of a fresh store stores all of its defaults with one write of the file (each
  // save of a default would change the file, so every save counted here is a write).
  void loadingAFreshStoreWritesTheFileOnce() {
    QTemporaryDir dir;
    GraffitiSettings store{QFileInfo(dir.filePath("Zafo.xml"))};
    int writes = 0;
    store.Log = [&](GraffitiSettings*, const QString& m) {
      if (m == QLatin1String("Saving XML file")) ++writes;
    };
    Zafo::LoadStoredSettings(store);
    QCOMPARE(writes, 1);
    QStringList keys;
    for (const auto& e : ZafoTest::ReadSettingsFile(dir.filePath("Zafo.xml")).entries)
      keys << e.first;
    QCOMPARE(keys, keyOrder);
  }

  // The panel colours are described once, by the panel-colour table; each of its rows is
  // stored under "Farbe" + panel + part.
  void everyPanelColourIsStoredUnderItsKey() {
    ::App* a = Zafo::App();
    // Afterwards, back to what the previous test saved.
    const auto restore = qScopeGuard([&] {
      setEveryProperty(a);
      w->SettingsSpeichern();
    });
    Zafo::Color c = 0x10203040;
    for (const Zafo::PanelColor& row : Zafo::PanelColorTable) a->*row.member = c++;
    w->SettingsSpeichern();
    c = 0x10203040;
    for (const Zafo::PanelColor& row : Zafo::PanelColorTable) {
      const QString key =
          QStringLiteral("Farbe") + Zafo::PanelName(row.panel) + Zafo::PanelPartName(row.part);
      QCOMPARE(ZafoTest::SettingsValue(file, key),
               GraffitiSettings::Value::FromColor(c++).ToText());
    }
  }

  void everyKeyComesBackInTheNextRun() {
    ::App* a = Zafo::App();
    scramble(a);
    auto next = nextRun();
    QVERIFY(a->settBewertungszufall);
    QVERIFY(!a->settAutoUpdate);
    QVERIFY(!a->settNetto);
    QVERIFY(a->settBrutto);
    QCOMPARE(a->FarbeNettoKopf, Zafo::Color(0x112233));
    QCOMPARE(a->FarbeNettoText, Zafo::Color(0x445566));
    QCOMPARE(a->FarbeNettoHaupt, Zafo::Color(0x778899));
    QCOMPARE(a->FarbeSteuerKopf, Zafo::Color(0xAABBCC));
    QCOMPARE(a->FarbeSteuerText, Zafo::Color(0xDDEEFF));
    QCOMPARE(a->FarbeSteuerHaupt, Zafo::Color(0x010101));
    QCOMPARE(a->FarbeBruttoKopf, Zafo::Color(0x80FF0000));
    QCOMPARE(a->FarbeBruttoText, Zafo::Color(0x000001));
    QCOMPARE(a->FarbeBruttoHaupt, Zafo::Color(0));
    QVERIFY(!a->settSoundNEU);
    QVERIFY(a->settSoundTippen);
    QCOMPARE(a->settZafoSatz, QStringLiteral("16;5;7"));
    QCOMPARE(a->Bewertung, 2.5);

    // ... and shows in the window that loaded them.
    QStringList rows;
    for (int i = 0; i < next->cmbSteuer()->count(); ++i) rows << next->cmbSteuer()->itemText(i);
    QCOMPARE(rows, (QStringList{"16", "5", "7"}));
    QCOMPARE(next->cmbSteuer()->currentText(), QStringLiteral("16"));
    QCOMPARE(next->focusWidget(), static_cast<QWidget*>(next->txtBrutto()));
    QVERIFY(!next->Timer1()->isActive());
    QCOMPARE(next->GraffitiRating1()->Value(), 2.5);
    QVERIFY(a->Programmstart);
    QCOMPARE(next->lblNettoTitel()->TextColor(), Zafo::Color(0x445566));
    QCOMPARE(next->lblBruttoTitel()->TextColor(), Zafo::Color(0x000001));
    // Black reads back as "not set": the body shows its default.
    QCOMPARE(next->canBrutto()->grab().toImage().pixelColor(5, 100), QColor(0xB0, 0xC4, 0xDE));
  }

  void aMissingKeyLoadsItsDefaultAndAnEmptyOneDoesNot() {
    // settBrutto missing, settNetto and settZafoSatz present but empty.
    QVERIFY(ZafoTest::WriteFile(file,
                                "<?xml version=\"1.0\"?>\n<settings>\n"
                                "  <setting namestring=\"settNetto\" valuestring=\"\"/>\n"
                                "  <setting namestring=\"settZafoSatz\" valuestring=\"\"/>\n"
                                "  <setting namestring=\"AppBewertung\" valuestring=\"\"/>\n"
                                "  <setting namestring=\"FarbeNettoKopf\" valuestring=\"\"/>\n"
                                "</settings>\n"));
    ::App* a = Zafo::App();
    a->settBrutto = true;
    a->settNetto = true;
    auto next = nextRun();
    QVERIFY(!a->settBrutto);
    QVERIFY(!a->settNetto);
    QCOMPARE(a->settZafoSatz, QString());
    QCOMPARE(a->Bewertung, 0.0);
    QCOMPARE(a->FarbeNettoKopf, Zafo::Color(0));
    QVERIFY(a->settAutoUpdate);  // missing: "True"
    QCOMPARE(next->cmbSteuer()->count(), 0);
    QCOMPARE(ZafoTest::SettingsValue(file, "settBrutto"),
             QString());  // recorded with its default text
  }

  // An opening that finds the file as it would write it writes no file, and logs the same
  // texts as an opening that rewrites it. The log lines are the texts themselves.
  void anUnchangedFileIsNotRewrittenAtOpening() {
    nextRun();  // the file now holds what an opening writes
    QByteArray content;
    {
      QFile f(file);
      QVERIFY(f.open(QIODevice::ReadOnly));
      content = f.readAll();
    }
    QVERIFY(content.contains("\n  <setting "));
    QVERIFY(ZafoTest::WriteFile(
        file, content.replace("\n  <setting ", "\n<setting ")));  // same entries, other text
    const QStringList filesBefore =
        QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden);

    auto openAndLog = [&] {
      DebugLogCapture capture;
      nextRun();
      return DebugLogCapture::lines();
    };
    // Held open, the file keeps its inode in use: a file that replaces it gets another one.
    QFile held(file);
    QVERIFY(held.open(QIODevice::ReadOnly));
    const ino_t handWritten = inodeOf(file);
    const QStringList rewriting = openAndLog();
    const ino_t written = inodeOf(file);
    QVERIFY(written != handWritten);
    held.close();
    QVERIFY(held.open(QIODevice::ReadOnly));

    const QStringList unchanged = openAndLog();
    QCOMPARE(inodeOf(file), written);
    QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    QCOMPARE(unchanged, rewriting);
    QCOMPARE(unchanged.first(), QStringLiteral("Locating Settings File"));
    QVERIFY(unchanged.contains(QStringLiteral("Found Setting: Name with value 'Zafo'")));
    QCOMPARE(unchanged.count(QStringLiteral("Saving XML file")), 1);  // the key Name
    QCOMPARE(unchanged.count(QStringLiteral("Saved.")), 1);
  }

  // Every failed save shows its box, also when it fails the same way as the last one.
  void aWriteFailureShowsOneBoxPerSave() {
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkdir(file));  // the settings file's place is taken by a folder
    const int before = int(ZafoTest::shownMessages().size());
    for (int save = 1; save <= 3; ++save) {
      w->SettingsSpeichern();
      QCOMPARE(int(ZafoTest::shownMessages().size()), before + save);
      const QString box = ZafoTest::shownMessages().last();
      QVERIFY2(box.startsWith(QStringLiteral("Fehler mit den Settings.\r\n\r\nCould Not Save")),
               qPrintable(box));
    }
    QVERIFY(QDir().rmdir(file));
  }

  // A damaged settings file, or one that cannot be written, shows one box at the opening,
  // however many of the opening's saves fail; a damaged file is kept as "<file>.bad" and
  // replaced by one with the defaults, which the program runs on.
  void anOpeningShowsOneBoxPerFailure_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<unsigned>("keptType");  // of "<file>.bad"; 0: none
    // clang-format off
    QTest::newRow("damaged small file") << "damaged" << "Could Not Load" << unsigned(S_IFREG);
    QTest::newRow("a byte above the cap") << "above the cap" << "Could Not Load" << unsigned(S_IFREG);
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << "Could Not Load" << unsigned(S_IFLNK);
    QTest::newRow("FIFO") << "fifo" << "Could Not Load" << unsigned(S_IFIFO);
    QTest::newRow("folder cannot be made") << "blocked" << "Could Not Save" << 0u;
    // clang-format on
  }
  void anOpeningShowsOneBoxPerFailure() {
    QFETCH(QString, kind);
    QFETCH(QString, failure);
    QFETCH(unsigned, keptType);
    QTemporaryDir dir;
    QString opened = file;
    QFile::remove(file);
    QFile::remove(file + ".bad");
    if (kind == "damaged") {
      QVERIFY(ZafoTest::WriteFile(file, "<settings><setting namestring=\"Name\" valu"));
    } else if (kind == "above the cap") {
      const QByteArray head = "<settings><setting namestring=\"Name\" valuestring=\"";
      const QByteArray tail = "\"/></settings>";
      QVERIFY(ZafoTest::WriteFile(
          file, head + QByteArray((4 << 20) + 1 - head.size() - tail.size(), 'x') + tail));
    } else if (kind == "link to /dev/zero") {
      QVERIFY(QFile::link("/dev/zero", file));
    } else if (kind == "fifo") {
      QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    } else {
      // The settings folder's place is taken by a file.
      QVERIFY(ZafoTest::WriteFile(dir.filePath("blocker"), "a file"));
      GraffitiSettings::SetDefaultFolder(dir.filePath("blocker/config"));
      opened = GraffitiSettings::DefaultFile().absoluteFilePath();
    }
    const auto restore = qScopeGuard([] { GraffitiSettings::SetDefaultFolder(QString()); });
    ::App* a = Zafo::App();
    scramble(a);
    ZafoTest::shownMessages().clear();

    auto next = nextRun();
    QCOMPARE(ZafoTest::shownMessages().size(), 1);
    const QString box = ZafoTest::shownMessages().takeFirst();
    QVERIFY2(box.startsWith("Fehler mit den Settings.\r\n\r\n" + failure +
                            " XML File: " + QDir::toNativeSeparators(opened) + "\r\n\r\nError: "),
             qPrintable(box));
    QCOMPARE(a->settZafoSatz, QStringLiteral("19;7"));
    QVERIFY(a->settNetto);
    QCOMPARE(next->cmbSteuer()->currentText(), QStringLiteral("19"));
    QCOMPARE(ZafoTest::FileType(file + ".bad", false), keptType);
    if (keptType != 0) {
      QCOMPARE(ZafoTest::FileType(file, false), unsigned(S_IFREG));
      QCOMPARE(ZafoTest::SettingsValue(file, "settZafoSatz"), QStringLiteral("19;7"));
    }
    QFile::remove(file + ".bad");
  }

  void deletionRemovesTheFileAfterWritingIt() {
    ::App* a = Zafo::App();
    a->settLoeschen = true;
    w->SettingsSpeichern();
    QVERIFY(!QFile::exists(file));
    w->SettingsSpeichern();  // stays set: every later save deletes again
    QVERIFY(!QFile::exists(file));
    a->settLoeschen = false;
    // The next start behaves like the first one.
    auto next = nextRun();
    QCOMPARE(ZafoTest::SettingsValue(file, "Name"), QStringLiteral("Zafo"));
    QCOMPARE(a->settZafoSatz, QStringLiteral("19;7"));
    QVERIFY(!a->settBrutto);
  }

  void withoutAStoreSavingIsANilObjectFailure() {
    ::Window1 bare;
    QVERIFY_THROWS_EXCEPTION(Zafo::NilObjectException, bare.SettingsSpeichern());
  }

  // Last: quitting ends the test's main window for good.
  void closingSavesBeforeQuitting() {
    setEveryProperty(Zafo::App());
    Zafo::App()->settZafoSatz = QStringLiteral("10;20");
    w->close();  // the close box: quits through the shutdown routine
    QTRY_VERIFY(Zafo::WindowRegistry::ShuttingDown());
    QTRY_VERIFY(!Zafo::WindowRegistry::Find("Window1.Window1"));
    QCOMPARE(ZafoTest::SettingsValue(file, "settZafoSatz"), QStringLiteral("10;20"));
    QCOMPARE(ZafoTest::SettingsValue(file, "AppBewertung"), QStringLiteral("2.5"));
  }
};

ZAFO_TEST_MAIN(TestWindow1Settings)
#include "tst_window1_settings.moc"
