// The settings store and its XML file, on real files in a temporary folder.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>
#include <QtTest>
#include <csignal>

#include "core/Exceptions.h"
#include "core/GraffitiSettings.h"
#include "support/ChildProgram.h"
#include "support/Files.h"
#include "support/SettingsFile.h"
#include "testmain.h"

using Value = GraffitiSettings::Value;
using Entries = ZafoTest::SettingsEntries;

namespace {

// Everything a store reports, in order: "Log: text" and "Error: text".
struct Reports {
  // Both events go into one list, so that a test can also check their order relative to each
  // other.
  QStringList lines;
  // Stays true once any call has come from a store other than the attached one.
  bool wrongSender = false;

  // The handlers keep a pointer to this object and a reference to the store, so a Reports must
  // stay in place while the store can still report to it. Attaching is possible only after
  // construction, so the load done by the constructor is never recorded; tests that need its log
  // call Load() again.
  void attach(GraffitiSettings& store) {
    store.Log = [this, &store](GraffitiSettings* sender, const QString& m) {
      wrongSender |= sender != &store;
      lines << QStringLiteral("Log: ") + m;
    };
    store.Error = [this, &store](GraffitiSettings* sender, const QString& m) {
      wrongSender |= sender != &store;
      lines << QStringLiteral("Error: ") + m;
    };
  }
  // The error texts alone, in order, without the seven characters of "Error: ".
  QStringList errors() const {
    QStringList e;
    for (const QString& l : lines)
      if (l.startsWith(QLatin1String("Error: "))) e << l.mid(7);
    return e;
  }
  // Compares whole lines: "Log: Saving" does not count "Log: Saving XML file".
  int count(const QString& line) const { return int(lines.count(line)); }
};

// Lists a table by index, so a comparison checks the order as well as the content. Values are
// compared by their text: the Boolean true and the text "True" look the same here.
Entries entriesOf(const GraffitiSettings::Table& table) {
  Entries e;
  for (int i = 0; i < table.Count(); ++i) e.append({table.KeyAt(i), table.ValueAt(i).ToText()});
  return e;
}

// What Load reports when there is no file: it first saves the empty table to create one, then
// reads that file in the usual way. No "Found Setting" lines appear, as there are no entries.
const QStringList kMissingFileLog = {"Log: Locating Settings File",
                                     "Log: Saving",
                                     "Log: File does not exist, creating...",
                                     "Log: Loading data to Object",
                                     "Log: Saving XML file",
                                     "Log: Saved.",
                                     "Log: Settings File Exists",
                                     "Log: Loading Settings to XMLDocument",
                                     "Log: Reading Settings Data to Object",
                                     "Log: Finished Loading Settings from XMLDocument"};

// The file's identity on disk: a save that replaces the file gives it a new inode.
ino_t inodeOf(const QString& path) {
  struct stat st {};
  // 0 stands for a failed stat, for example when the file is missing.
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Helper program that runs a store in a process of its own, for the tests that need a file-size
// limit or have to kill the saver. Both check first that it is there.
const QString writerProgram = QStringLiteral(ZAFO_BINARY_DIR "/bin/zafo_settings_writer");

// Runs the writer program with writerArguments under strace, which gets traceArguments
// (which calls to trace, record or make fail); output holds the writer's printed lines.
struct TracedRun {
  bool finished = false;
  int exitCode = -1;
  QByteArray errors;
  QStringList output;
};
TracedRun runWriterTraced(const QStringList& traceArguments, const QStringList& writerArguments) {
  TracedRun run;
  QProcess child;
  if (!ZafoTest::StartTraced(child, QProcessEnvironment::systemEnvironment(), traceArguments,
                             writerProgram, writerArguments)) {
    run.errors = "strace is missing (./zafo test installs it)";
    return run;
  }
  run.finished = child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit;
  run.exitCode = child.exitCode();
  run.errors = child.readAllStandardError();
  run.output = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  return run;
}

}  // namespace

// Test data columns pass through the meta-type system; this makes the entry list known to it for
// the "expected" column.
Q_DECLARE_METATYPE(Entries)

class TestGraffitiSettings : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir;
  // Valid only after init() has made the folder.
  QString path(const QString& name) const { return dir->filePath(name); }
  QString settingsPath() const { return path(QStringLiteral("Zafo.xml")); }

 private slots:
  // Qt Test calls this before each test function and each data row. Assigning the new folder
  // deletes the previous one with its content, so each run starts without a Zafo.xml.
  void init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
  }

  // The file is removed again after construction, while its folder stays, so that the creation can
  // be followed in the log by a second load.
  void missingFileIsCreatedInANewFolder() {
    const QString file = path(QStringLiteral("a/b/Zafo.xml"));
    GraffitiSettings store{QFileInfo(file)};
    // The constructor's load is silent and already created folder and file.
    QVERIFY(QFileInfo(file).isFile());
    QVERIFY(QFile::remove(file));

    Reports reports;
    reports.attach(store);
    store.Load();
    QCOMPARE(reports.lines, kMissingFileLog);
    QVERIFY(!reports.wrongSender);
    QCOMPARE(store.Values->Count(), 0);
    // An empty table still gives a complete document with its root element.
    const auto content = ZafoTest::ReadSettingsFile(file);
    QVERIFY(content.wellFormed);
    QCOMPARE(content.root, QStringLiteral("settings"));
    QVERIFY(content.entries.isEmpty());
  }

  // One save and one load of the same two entries; both name each entry they handle. The Boolean
  // is logged by its text, True.
  void saveLogsEveryEntry() {
    GraffitiSettings store{QFileInfo(settingsPath())};
    // Otherwise each SetValue would write the file at once; here the single Save() further down
    // does it.
    store.AlwaysSave = false;
    store.SetValue("a", "1");
    store.SetValue("b", true);
    Reports reports;
    reports.attach(store);
    store.Save();
    QCOMPARE(reports.lines, (QStringList{"Log: Saving", "Log: Loading data to Object",
                                         "Log: Found Setting: a with value '1'",
                                         "Log: Found Setting: b with value 'True'",
                                         "Log: Saving XML file", "Log: Saved."}));

    reports.lines.clear();
    store.Load();
    QCOMPARE(reports.lines,
             (QStringList{
                 "Log: Locating Settings File", "Log: Settings File Exists",
                 "Log: Loading Settings to XMLDocument", "Log: Reading Settings Data to Object",
                 "Log: Found Setting: a with value '1'", "Log: Found Setting: b with value 'True'",
                 "Log: Finished Loading Settings from XMLDocument"}));
  }

  void unreadableFileIsReportedAndKept_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folder");
    // clang-format off
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("not XML") << QByteArray("Zafo=1\r\n") << false;
    QTest::newRow("cut off") << QByteArray("<?xml version=\"1.0\"?>\n<settings>\n  <setting " "namestring=\"Name\" valuestring=\"Zafo\"/>\n  <set") << false;
    QTest::newRow("only a declaration") << QByteArray("<?xml version=\"1.0\"?>\n") << false;
    QTest::newRow("a folder") << QByteArray() << true;
    // clang-format on
  }
  void unreadableFileIsReportedAndKept() {
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);
    const QString file = settingsPath();
    if (folder)
      QVERIFY(QDir().mkpath(file));
    else
      QVERIFY(ZafoTest::WriteFile(file, content));

    GraffitiSettings store{QFileInfo(file)};
    Reports reports;
    reports.attach(store);
    store.Load();

    QCOMPARE(reports.lines.size(), 7);
    const QString message = reports.lines.at(3).mid(5);
    QCOMPARE(reports.lines.mid(0, 3),
             (QStringList{"Log: Locating Settings File", "Log: Settings File Exists",
                          "Log: Loading Settings to XMLDocument"}));
    QCOMPARE(reports.lines.at(3), "Log: " + message);
    QCOMPARE(reports.lines.at(4), "Error: " + message);
    QCOMPARE(reports.lines.mid(5),
             (QStringList{"Log: Reading Settings Data to Object",
                          "Log: Finished Loading Settings from XMLDocument"}));
    const QRegularExpression form(
        "^Could Not Load XML File: " + QRegularExpression::escape(QDir::toNativeSeparators(file)) +
        "\r\n\r\nError: [1-9][0-9]*$");
    QVERIFY2(form.match(message).hasMatch(), qPrintable(message));
    QCOMPARE(store.Values->Count(), 0);

    if (!folder) {
      // The damaged file is kept beside the new one.
      QCOMPARE(ZafoTest::ReadFile(file + ".bad"), content);
      QCOMPARE(ZafoTest::ReadFile(file), content);
      store.Operator_LookupAssign("Name", "Zafo");
      QCOMPARE(ZafoTest::ReadSettingsFile(file).entries, (Entries{{"Name", "Zafo"}}));
      QCOMPARE(ZafoTest::ReadFile(file + ".bad"), content);
    }
  }

  // Damage found again replaces the kept copy, also by shorter content.
  void theNewestDamagedFileIsKept() {
    // The second content has 6 bytes, far fewer than the first. A copy written over the old one
    // without shortening it would keep the old tail.
    const QString file = settingsPath();
    for (const QByteArray& damaged :
         {QByteArray("<settings><setting namestring=\"Name\" valuestring=\"Zafo\"/><set"),
          QByteArray("Zafo=1")}) {
      QVERIFY(ZafoTest::WriteFile(file, damaged));
      GraffitiSettings store{QFileInfo(file)};
      // Nothing has been stored yet: the constructor's load alone makes the copy.
      QCOMPARE(ZafoTest::ReadFile(file + ".bad"), damaged);
      store.Operator_LookupAssign("Name", "Zafo");
      QCOMPARE(ZafoTest::ReadSettingsFile(file).entries, (Entries{{"Name", "Zafo"}}));
    }
  }

  // A file above the cap (4 MiB; real files hold about 1 KB) is damaged even when it is a
  // well-formed document: reported as such, renamed to "<file>.bad" instead of copied, and
  // the store runs on its defaults. Reading stops at the cap. A file of exactly the cap still
  // loads. Found by the constructor's silent load (as at the program's start), it is
  // reported by the next load all the same.
  void aFileAboveTheCapIsDamaged_data() {
    QTest::addColumn<qint64>("size");  // of a well-formed document
    QTest::addColumn<bool>("loads");
    QTest::addColumn<bool>("foundSilently");
    // clang-format off
    QTest::newRow("at the cap") << qint64(4 << 20) << true << false;
    QTest::newRow("one byte above the cap") << qint64((4 << 20) + 1) << false << false;
    QTest::newRow("one byte above the cap, found silently") << qint64((4 << 20) + 1) << false << true;
    QTest::newRow("many times the cap") << qint64(64 << 20) << false << false;
    // clang-format on
  }
  void aFileAboveTheCapIsDamaged() {
    QFETCH(qint64, size);
    QFETCH(bool, loads);
    QFETCH(bool, foundSilently);
    const QString file = settingsPath();
    std::optional<GraffitiSettings> store;
    if (!foundSilently) {
      store.emplace(QFileInfo(file));  // its own load creates the file
      QVERIFY(QFile::remove(file));
    }
    const QByteArray head = "<settings><setting namestring=\"Name\" valuestring=\"";
    const QByteArray tail = "\"/></settings>";
    const QByteArray content = head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
    QVERIFY(ZafoTest::WriteFile(file, content));
    QVERIFY(ZafoTest::WriteFile(file + ".bad", "an older damaged file"));
    if (foundSilently) store.emplace(QFileInfo(file));

    Reports reports;
    reports.attach(*store);
    store->Load();
    if (loads) {
      QVERIFY(reports.errors().isEmpty());
      QCOMPARE(store->Values->Count(), 1);
      QCOMPARE(ZafoTest::ReadFile(file), content);
      return;
    }
    const QString message =
        "Could Not Load XML File: " + QDir::toNativeSeparators(file) +
        "\r\n\r\nError: " + QString::number(QXmlStreamReader::PrematureEndOfDocumentError);
    QCOMPARE(reports.errors(), QStringList{message});
    QCOMPARE(reports.count("Log: " + message), 1);
    QCOMPARE(store->Values->Count(), 0);
    QVERIFY(!QFileInfo(file).exists());
    const QString kept = file + ".bad";
    QCOMPARE(ZafoTest::ReadFile(kept), content);

    // The next save writes a new file and leaves the kept one alone.
    store->Operator_LookupAssign("Name", "Zafo");
    QCOMPARE(ZafoTest::ReadSettingsFile(file).entries, (Entries{{"Name", "Zafo"}}));
    QCOMPARE(QFileInfo(kept).size(), size);
    reports.lines.clear();
    store->Load();  // reported once
    QVERIFY(reports.errors().isEmpty());
  }

  // A settings file that is not a regular file (a FIFO, a socket, a device, or a link to one)
  // is damaged and never read: no load waits for a FIFO's writer or reads an endless device.
  // The constructor's silent load renames it to "<file>.bad" (a link itself, whatever it
  // points to), and the next load reports it as it would a damaged file; then the store runs
  // on its defaults.
  void aFileThatIsNotRegularIsDamaged_data() {
    QTest::addColumn<QString>("kind");
    // clang-format off
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("socket") << "socket";
    QTest::newRow("link to /dev/null") << "link to /dev/null";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero";
    // clang-format on
  }
  void aFileThatIsNotRegularIsDamaged() {
    QFETCH(QString, kind);
    const QString file = settingsPath();
    const QString fifo = path("fifo");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    if (kind == "fifo")
      QVERIFY(QFile::rename(fifo, file));
    else if (kind == "link to fifo")
      QVERIFY(QFile::link(fifo, file));
    else if (kind == "socket")
      QVERIFY(ZafoTest::MakeSocketFile(file));
    else
      QVERIFY(QFile::link(kind.mid(QStringLiteral("link to ").size()), file));
    const unsigned type = ZafoTest::FileType(file, /*followLink=*/false);

    GraffitiSettings store{QFileInfo(file)};
    // Moved aside, not opened: the kept file is the same kind of file, or the same link.
    QVERIFY(!QFileInfo(file).exists() && !QFileInfo(file).isSymLink());
    QCOMPARE(ZafoTest::FileType(file + ".bad", false), type);
    QCOMPARE(store.Values->Count(), 0);

    Reports reports;
    reports.attach(store);
    store.Load();
    const QString message = "Could Not Load XML File: " + QDir::toNativeSeparators(file) +
                            "\r\n\r\nError: " + QString::number(QFileDevice::OpenError);
    QCOMPARE(reports.lines,
             (QStringList{"Log: Locating Settings File", "Log: Settings File Exists",
                          "Log: Loading Settings to XMLDocument", "Log: " + message,
                          "Error: " + message, "Log: Reading Settings Data to Object",
                          "Log: Finished Loading Settings from XMLDocument"}));
    QCOMPARE(store.Values->Count(), 0);

    // Reported once; the next load creates a new file, the next save fills it.
    reports.lines.clear();
    store.Load();
    QCOMPARE(reports.lines, kMissingFileLog);
    store.Operator_LookupAssign("Name", "Zafo");
    QCOMPARE(ZafoTest::ReadSettingsFile(file).entries, (Entries{{"Name", "Zafo"}}));
    QCOMPARE(ZafoTest::FileType(file + ".bad", false), type);
  }

  // Without handlers a failing load or save must neither crash nor lose the table.
  void withoutHandlersFailuresStaySilent() {
    QVERIFY(QDir().mkpath(settingsPath()));  // a folder where the file should be
    GraffitiSettings store{QFileInfo(settingsPath())};
    QVERIFY(!store.IsEventImplemented("Error"));
    QVERIFY(!store.IsEventImplemented("Log"));
    store.Load();
    store.SetValue("a", "1");  // the save fails; nothing to report to
    // The value is kept in memory although it could not be written.
    QCOMPARE(entriesOf(*store.Values), (Entries{{"a", "1"}}));
    // Each event is asked about by name, so a handler for one must not make the other count as
    // set.
    store.Log = [](GraffitiSettings*, const QString&) {};
    QVERIFY(store.IsEventImplemented("Log"));
    QVERIFY(!store.IsEventImplemented("Error"));
  }

  void readingIsLenient_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<Entries>("expected");
    // clang-format off
    QTest::newRow("indented") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<settings>\r\n\t\t<setting " "namestring=\"a\" valuestring=\"1\"/>\r\n    <setting namestring=\"b\" " "valuestring=\"\"/>\r\n</settings>\r\n") << Entries{{"a", "1"}, {"b", ""}};
    QTest::newRow("one line") << QByteArray("<settings><setting namestring=\"a\" valuestring=\"1\"/>" "<setting namestring=\"b\" valuestring=\"\"/></settings>") << Entries{{"a", "1"}, {"b", ""}};
    QTest::newRow("other names") << QByteArray("<prefs><item namestring='x' valuestring='y'/></prefs>") << Entries{{"x", "y"}};
    QTest::newRow("no valuestring") << QByteArray("<settings><setting namestring=\"k\"/></settings>") << Entries{{"k", ""}};
    QTest::newRow("no namestring") << QByteArray("<settings><setting valuestring=\"v\"/></settings>") << Entries{{"", "v"}};
    QTest::newRow("later wins") << QByteArray("<settings><setting namestring=\"k\" valuestring=\"1\"/>" "<setting namestring=\"j\" valuestring=\"0\"/>" "<setting namestring=\"k\" valuestring=\"2\"/></settings>") << Entries{{"k", "2"}, {"j", "0"}};
    QTest::newRow("extras ignored") << QByteArray("<settings><!-- note --><setting id=\"7\" namestring=\"k\" valuestring=\"v\">" "text<inner namestring=\"no\" valuestring=\"no\"/></setting><?pi x?></settings>") << Entries{{"k", "v"}};
    QTest::newRow("empty root") << QByteArray("<settings/>") << Entries{};
    QTest::newRow("references") << QByteArray("<settings><setting namestring=\"&amp;&lt;&gt;&quot;\" " "valuestring=\"a&#13;&#10;b&#x20AC;\"/></settings>") << Entries{{"&<>\"", QString::fromUtf8("a\r\nb€")}};
    // clang-format on
  }
  void readingIsLenient() {
    QFETCH(QByteArray, xml);
    QFETCH(Entries, expected);
    QVERIFY(ZafoTest::WriteFile(settingsPath(), xml));
    GraffitiSettings store{QFileInfo(settingsPath())};
    Reports reports;
    reports.attach(store);
    store.Load();
    QVERIFY2(reports.errors().isEmpty(), qPrintable(reports.errors().join('\n')));
    QCOMPARE(entriesOf(*store.Values), expected);
    for (int i = 0; i < store.Values->Count(); ++i)
      QCOMPARE(store.Values->ValueAt(i).kind(), Value::Kind::Text);
  }

  void textsRoundTrip_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // clang-format off
    QTest::newRow("markup characters") << "a&b<c>d\"e'f" << "<settings attr=\"x\">&amp;</settings>";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Größe€") << QString::fromUtf8("äöü ß ⭐️ 😀 中文");
    QTest::newRow("line ends and tabs") << "k" << "line 1\r\nline 2\n\tend";
    QTest::newRow("spaces kept") << " k " << "  two  ";
    QTest::newRow("empty value") << "k" << "";
    QTest::newRow("empty key") << "" << "v";
    // clang-format on
  }
  void textsRoundTrip() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    {
      GraffitiSettings store{QFileInfo(settingsPath())};
      store.SetValue(key, value);
    }
    GraffitiSettings reread{QFileInfo(settingsPath())};
    QCOMPARE(entriesOf(*reread.Values), (Entries{{key, value}}));
  }

  // XML 1.0 has no way to write U+0001, a lone surrogate such as U+D800, or U+FFFF, not even as a
  // reference. They are dropped from keys and values, so that the document stays well formed.
  void charactersXmlCannotHoldAreLeftOut() {
    {
      GraffitiSettings store{QFileInfo(settingsPath())};
      // The emoji is also stored as two surrogates in a QString, but as a proper pair it must
      // survive: a, b and the emoji remain.
      store.SetValue(QString("k") + QChar(0x1), QString("a") + QChar(0x1) + QChar(0xD800) + "b" +
                                                    QChar(0xFFFF) + QString::fromUtf8("😀"));
    }
    QVERIFY(ZafoTest::ReadSettingsFile(settingsPath()).wellFormed);
    GraffitiSettings reread{QFileInfo(settingsPath())};
    QCOMPARE(entriesOf(*reread.Values), (Entries{{"k", QString::fromUtf8("ab😀")}}));
  }

  // Each kind with the exact text the file gets for it.
  void valueKindsAndTheirTexts_data() {
    QTest::addColumn<Value>("value");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("True") << Value(true) << "True";
    QTest::newRow("False") << Value(false) << "False";
    QTest::newRow("text") << Value("19;7") << "19;7";
    // A colour is written as &h and eight hex digits, padded with zeros: 0xB0C4DE becomes
    // &h00B0C4DE. The next row shows that the top byte is kept.
    QTest::newRow("colour") << Value::FromColor(0xB0C4DE) << "&h00B0C4DE";
    QTest::newRow("transparent colour") << Value::FromColor(0xFF010101) << "&hFF010101";
    QTest::newRow("black") << Value::FromColor(0) << "&h00000000";
    // Doubles are written as briefly as still reads back to the same number: 0.1 stays 0.1, -1.0
    // loses its point, and the large one needs 17 digits.
    QTest::newRow("half star") << Value(2.5) << "2.5";
    QTest::newRow("no rating") << Value(-1.0) << "-1";
    QTest::newRow("zero") << Value(0.0) << "0";
    QTest::newRow("tenth") << Value(0.1) << "0.1";
    QTest::newRow("large") << Value(1.2345678901234567e300) << "1.2345678901234567e+300";
    // clang-format on
  }
  void valueKindsAndTheirTexts() {
    // The default locale of the tests is German: the double's text must not follow it.
    QFETCH(Value, value);
    QFETCH(QString, text);
    {
      GraffitiSettings store{QFileInfo(settingsPath())};
      store.SetValue("k", value);
      QVERIFY(*store.Values->Find("k") == value);  // keeps its kind until the next load
      // The key is present, so the default "other" is neither returned nor stored.
      QCOMPARE(store.GetValue("k", "other"), value);
    }
    GraffitiSettings reread{QFileInfo(settingsPath())};
    // After a reload the value is a text, whatever kind was stored.
    const Value loaded = reread.GetValue("k", "");
    QCOMPARE(loaded.kind(), Value::Kind::Text);
    QCOMPARE(loaded.ToText(), text);
    // The text must convert back to the value it was made from, so callers get the same answer
    // before and after a reload. For a text the comparison above is already enough.
    switch (value.kind()) {
      case Value::Kind::Boolean:
        QCOMPARE(loaded.ToBoolean(), value.ToBoolean());
        break;
      case Value::Kind::Color:
        QCOMPARE(loaded.ToColor(), value.ToColor());
        break;
      case Value::Kind::Double:
        QCOMPARE(loaded.ToDouble(), value.ToDouble());
        break;
      case Value::Kind::Text:
        break;
    }
  }

  // Texts that do not fit a conversion give false, colour 0 or 0.0 and no error. "&h123456789" has
  // nine digits, one more than a 32-bit colour holds, and "2,5" has a comma where a point is
  // needed.
  void emptyAndOddTextsConvertToTheNeutralValue() {
    for (const char* t : {"", "yes", "1", "&hXYZ", "#FFFFFF", "&h123456789", "2,5", "abc"}) {
      const Value v(t);
      QVERIFY2(!v.ToBoolean(), t);
      QVERIFY2(v.ToColor() == 0, t);
      // "1" is the exception in the list: it is a valid number, although as a Boolean it is still
      // false.
      QVERIFY2(v.ToDouble() == 0.0 || QByteArray(t) == "1", t);
    }
    // Letter case does not matter for True, and a colour may have fewer than eight digits.
    QVERIFY(Value("true").ToBoolean());
    QCOMPARE(Value("&hB0C4DE").ToColor(), Zafo::Color(0xB0C4DE));
  }

  // Asking for an absent key is a write: the default is put into the table and, with AlwaysSave
  // on, saved at once.
  void getValueStoresAnAbsentDefaultOnce() {
    GraffitiSettings store{QFileInfo(settingsPath())};
    Reports reports;
    reports.attach(store);
    QCOMPARE(store.GetValue("settNetto", "True"), Value("True"));
    QCOMPARE(reports.count("Log: Saved."), 1);
    QCOMPARE(ZafoTest::ReadSettingsFile(settingsPath()).entries, (Entries{{"settNetto", "True"}}));
    // Present now: the first default stays, nothing is stored or saved again.
    QCOMPARE(store.GetValue("settNetto", "False"), Value("True"));
    // The lookup operator follows the same rule as GetValue for a present key.
    QCOMPARE(store.Operator_Lookup("settNetto", "x"), Value("True"));
    QCOMPARE(reports.count("Log: Saving"), 1);

    // A present key with the empty text gives the empty text, not the default.
    store.Operator_LookupAssign("settZafoSatz", "");
    QCOMPARE(store.GetValue("settZafoSatz", "19;7"), Value(""));
  }

  // AlwaysSave is on by default. Switched off, none of the three ways to change the table below
  // touches the file; they pile up until Save().
  void withoutAlwaysSaveTheFileWaitsForSave() {
    GraffitiSettings store{QFileInfo(settingsPath())};
    store.SetValue("keep", "1");
    // The raw bytes are compared, so even a rewrite in another form would be noticed.
    const QByteArray before = ZafoTest::ReadFile(settingsPath());
    store.AlwaysSave = false;
    store.GetValue("absent", "d");
    store.SetValue("keep", "2");
    store.Operator_LookupAssign("other", "x");
    QCOMPARE(ZafoTest::ReadFile(settingsPath()), before);
    // "keep" was set again but stays first; new keys go to the end.
    QCOMPARE(entriesOf(*store.Values), (Entries{{"keep", "2"}, {"absent", "d"}, {"other", "x"}}));
    store.Save();
    QCOMPARE(ZafoTest::ReadSettingsFile(settingsPath()).entries,
             (Entries{{"keep", "2"}, {"absent", "d"}, {"other", "x"}}));
  }

  // Unlike SetValue, RemoveSetting does not save, even with AlwaysSave on: the file still has both
  // entries while the table has one.
  void removeSettingWaitsForTheNextSave() {
    GraffitiSettings store{QFileInfo(settingsPath())};
    store.SetValue("a", "1");
    store.SetValue("b", "2");
    store.RemoveSetting("a");
    // Removing an unknown key does nothing.
    store.RemoveSetting("never there");
    QCOMPARE(ZafoTest::ReadSettingsFile(settingsPath()).entries, (Entries{{"a", "1"}, {"b", "2"}}));
    QCOMPARE(entriesOf(*store.Values), (Entries{{"b", "2"}}));
    store.Save();
    QCOMPARE(ZafoTest::ReadSettingsFile(settingsPath()).entries, (Entries{{"b", "2"}}));
  }

  void manyEntriesLoadWholeAndStayInOrder() {
    // Fifty thousand entries (a 2.5 MB file), every tenth one a repeat of an earlier key,
    // and keys that differ only in letter case: loaded in file order, repeats replacing in
    // place. A table searched key by key took seconds to load a file of this size.
    constexpr int count = 50000;
    QByteArray xml = "<settings>\n";
    Entries expected;
    // Index in expected of each key's entry, so that a repeat can be found without searching the
    // list.
    QHash<QString, qsizetype> position;
    for (int i = 0; i < count; ++i) {
      // For i = 9 the key is key4 again, now with value 9. i - 5 then ends in 4, so it always
      // names a key that was added before, and no key number ends in 9.
      const bool repeat = i % 10 == 9;
      const QString key = QStringLiteral("key%1").arg(repeat ? i - 5 : i);
      const QString value = QString::number(i);
      xml +=
          "<setting namestring=\"" + key.toUtf8() + "\" valuestring=\"" + value.toUtf8() + "\"/>\n";
      // A repeat changes the value at the first place and adds no entry; the store has to do the
      // same.
      if (repeat) {
        expected[position.value(key)].second = value;
      } else {
        position.insert(key, expected.size());
        expected.append({key, value});
      }
    }
    xml += "<setting namestring=\"KEY1\" valuestring=\"upper\"/>\n</settings>\n";
    // Keys are case-sensitive: KEY1 is an entry of its own and leaves key1 unchanged.
    expected.append({QStringLiteral("KEY1"), QStringLiteral("upper")});
    QVERIFY(ZafoTest::WriteFile(settingsPath(), xml));

    GraffitiSettings store{QFileInfo(settingsPath())};
    QCOMPARE(entriesOf(*store.Values), expected);
    GraffitiSettings::Table& table = *store.Values;
    QCOMPARE(table.Find("key1")->ToText(), QStringLiteral("1"));
    // key4 was first stored as 4 and then replaced by the repeat at i = 9.
    QCOMPARE(table.Find("key4")->ToText(), QStringLiteral("9"));

    // Removing an entry moves the later ones up; lookups follow them.
    QVERIFY(table.Remove("key2"));
    QVERIFY(!table.Remove("key2"));
    QVERIFY(!table.HasKey("key2"));
    // The order was key0, key1, key2, key3, so with key2 gone key3 is at index 2.
    QCOMPARE(table.KeyAt(2), QStringLiteral("key3"));
    QCOMPARE(table.Find("key3")->ToText(), QStringLiteral("3"));
    QCOMPARE(table.Find("KEY1")->ToText(), QStringLiteral("upper"));
    // Setting a key that had moved must change it at its new index, not where it was before the
    // removal.
    table.Set("key3", "changed");
    QCOMPARE(table.ValueAt(2).ToText(), QStringLiteral("changed"));
    // A removed key that is set again counts as new and goes to the end. One out and one in leaves
    // the count as it was.
    table.Set("key2", "back");
    QCOMPARE(table.KeyAt(table.Count() - 1), QStringLiteral("key2"));
    QCOMPARE(table.Count(), int(expected.size()));
  }

  // Erase and Load give the store a new table and do not clear the old one, so whoever holds the
  // earlier pointer keeps its entries.
  void loadAndEraseReplaceTheTable() {
    GraffitiSettings store{QFileInfo(settingsPath())};
    store.SetValue("a", "1");
    const GraffitiSettings::TablePtr before = store.Values;
    // Without deletion the file stays and is written as an empty document.
    store.Erase(false);
    QVERIFY(store.Values != before);
    QCOMPARE(entriesOf(*before), (Entries{{"a", "1"}}));
    QCOMPARE(store.Values->Count(), 0);
    const auto content = ZafoTest::ReadSettingsFile(settingsPath());
    QVERIFY(content.wellFormed);
    QCOMPARE(content.root, QStringLiteral("settings"));
    QVERIFY(content.entries.isEmpty());

    // Load drops what was not saved.
    store.AlwaysSave = false;
    store.SetValue("unsaved", "x");
    const GraffitiSettings::TablePtr unsaved = store.Values;
    // The file is still the empty document from Erase, so the table comes back empty, while the
    // pointer taken before still sees the unsaved entry.
    store.Load();
    QCOMPARE(store.Values->Count(), 0);
    QCOMPARE(unsaved->Count(), 1);
  }

  // With deletion the file goes away and is not written again by Erase itself.
  void eraseWithDeletion() {
    GraffitiSettings store{QFileInfo(settingsPath())};
    store.SetValue("a", "1");
    store.SetValue("b", "2");
    store.Erase(true);
    QVERIFY(!QFileInfo::exists(settingsPath()));
    QCOMPARE(store.Values->Count(), 0);
    // The store stays usable: the next save creates the file anew with what was set since.
    store.SetValue("c", "3");
    QCOMPARE(ZafoTest::ReadSettingsFile(settingsPath()).entries, (Entries{{"c", "3"}}));

    // No file, or a folder in its place: nothing deleted, nothing written, table emptied.
    QVERIFY(QFile::remove(settingsPath()));
    Reports reports;
    reports.attach(store);
    // The file is already missing here; Erase must not bring it back.
    store.Erase(true);
    QVERIFY(!QFileInfo::exists(settingsPath()));
    QVERIFY(QDir().mkpath(settingsPath()));
    store.SetValue("d", "4");  // fails quietly for this check's purpose
    // Drops what the failing save reported, so the last check sees only what Erase(true) does with
    // a folder in the file's place.
    reports.lines.clear();
    store.Erase(true);
    QVERIFY(QFileInfo(settingsPath()).isDir());
    QCOMPARE(store.Values->Count(), 0);
    QVERIFY(reports.lines.isEmpty());
  }

  // A settings file that cannot be deleted makes Erase with deletion throw and leaves the
  // table as it was. The deletion fails for every user, root too, because the tracer makes
  // every unlink of that file fail.
  void aFailedDeletionLeavesTheTableAsItWas() {
    QVERIFY2(QFileInfo(writerProgram).isExecutable(), qPrintable(writerProgram));
    {
      GraffitiSettings store{QFileInfo(settingsPath())};
      GraffitiSettings::SaveBatch batch(store);
      store.SetValue("Name", "Zafo");
      store.SetValue("settZafoSatz", "16;5");
    }
    const QByteArray before = ZafoTest::ReadFile(settingsPath());
    const TracedRun run =
        runWriterTraced({"-f", "-qq", "-o", "/dev/null", "-P", settingsPath(), "-e",
                         "trace=unlink,unlinkat", "-e", "inject=unlink,unlinkat:error=EPERM"},
                        {"--erase", settingsPath()});
    QVERIFY2(run.finished && run.exitCode == 0, run.errors.constData());
    QCOMPARE(run.output.size(), 4);
    QVERIFY2(run.output[0].startsWith("Erase failed: Could Not Delete Settings File: " +
                                      QDir::toNativeSeparators(settingsPath()) + "\\r\\n\\r\\n"),
             qPrintable(run.output[0]));
    QCOMPARE(run.output.mid(1), (QStringList{"Name=Zafo", "settZafoSatz=16;5", "done"}));
    QCOMPARE(ZafoTest::ReadFile(settingsPath()), before);
  }

  void constructorsNameTheirFile() {
    // The default folder is static and so shared by the stores of this process. It is set back
    // further down, or later tests would go on using this one.
    GraffitiSettings::SetDefaultFolder(path("config"));
    {
      // A given name is used as it is, with no .xml added. Without a name the file is called after
      // the running program, plus .xml.
      GraffitiSettings named(QStringLiteral("plain"));
      QCOMPARE(named.File()->absoluteFilePath(), path("config/plain"));
      QVERIFY(QFileInfo(path("config/plain")).isFile());
      GraffitiSettings withDefault;
      const QString expected =
          path("config/") + QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ".xml";
      QCOMPARE(withDefault.File()->absoluteFilePath(), expected);
      QVERIFY(QFileInfo(expected).isFile());
    }
    GraffitiSettings::SetDefaultFolder(QString());

    // Without an override the per-user configuration folder is $XDG_CONFIG_HOME.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", path("xdg").toUtf8());
    QCOMPARE(GraffitiSettings::DefaultFolder(), path("xdg"));
    QCOMPARE(GraffitiSettings::DefaultFile().fileName(),
             QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ".xml");
    // Environment variables belong to the whole process, so the old value is put back for the
    // tests that follow.
    qputenv("XDG_CONFIG_HOME", saved);
  }

  // With no file, Save and Load stop after their first log line and raise no Error.
  void withoutAFileEverythingStaysInMemory() {
    const QString before = QDir::currentPath();
    // The temporary folder is made the current one, so that a file written to a relative path by
    // mistake would be found by the isEmpty check below.
    QDir::setCurrent(dir->path());
    GraffitiSettings store{std::nullopt};
    Reports reports;
    reports.attach(store);
    store.SetValue("a", "1");
    QCOMPARE(reports.lines, (QStringList{"Log: Saving"}));
    reports.lines.clear();
    store.Load();
    QCOMPARE(reports.lines, (QStringList{"Log: Locating Settings File"}));
    // Load empties the table even though there is nothing to read from.
    QCOMPARE(store.Values->Count(), 0);
    store.Erase(true);
    store.Erase(false);
    QVERIFY(QDir(dir->path()).isEmpty());
    QDir::setCurrent(before);
  }

  // Presets are shared tables kept by name. The store holds the pointer and no copy, and loading
  // one copies its entries into Values.
  void presets() {
    GraffitiSettings store{QFileInfo(settingsPath())};
    Reports reports;
    reports.attach(store);
    auto first = std::make_shared<GraffitiSettings::Table>();
    first->Set("a", Value("1"));
    auto second = std::make_shared<GraffitiSettings::Table>();
    second->Set("a", Value("2"));
    second->Set("b", Value(true));
    second->Set("c", Value("3"));

    // An empty name or a null table is ignored without any report.
    store.AddPreset("", first);
    store.AddPreset("none", nullptr);
    QVERIFY(!store.HasPreset(""));
    QVERIFY(!store.HasPreset("none"));
    QVERIFY(store.Preset("none") == nullptr);

    store.AddPreset("p", first);
    // Adding under a name already in use replaces the earlier preset.
    store.AddPreset("p", second);
    QVERIFY(store.Preset("p") == second);
    second->Set("d", Value("later"));  // held by reference

    store.SetValue("b", "mine");
    // Removes the log of SetValue's save, so that the check below covers LoadPreset alone.
    reports.lines.clear();
    // The second argument lists keys to leave alone: b keeps "mine". The others are new to the
    // store and follow in the preset's order, including d, which was added to the table after
    // AddPreset.
    store.LoadPreset("p", {"b"});
    store.LoadPreset("unknown");
    QCOMPARE(entriesOf(*store.Values),
             (Entries{{"b", "mine"}, {"a", "2"}, {"c", "3"}, {"d", "later"}}));
    QVERIFY(reports.lines.isEmpty());  // presets never save or report

    store.AddPreset("q", first);
    store.RemovePreset("p");
    store.RemovePreset("unknown");
    QVERIFY(!store.HasPreset("p"));
    QVERIFY(store.HasPreset("q"));
    store.RemoveAllPresets();
    QVERIFY(!store.HasPreset("q"));
  }

  // While a batch is open, saves are held back; when the outermost one ends, they become a single
  // save.
  void aBatchWritesOnce() {
    GraffitiSettings store{QFileInfo(settingsPath())};
    Reports reports;
    reports.attach(store);
    {
      GraffitiSettings::SaveBatch batch(store);
      for (int i = 0; i < 17; ++i) store.SetValue(QString("k%1").arg(i), Value(double(i)));
      {
        // The end of an inner batch must not write, or the count after this block would not be 0.
        GraffitiSettings::SaveBatch inner(store);
        store.GetValue("absent", "d");
      }
      QCOMPARE(reports.count("Log: Saving"), 0);
      // The file exists since construction but is still the empty document.
      QVERIFY(ZafoTest::ReadSettingsFile(settingsPath()).entries.isEmpty());
    }
    QCOMPARE(reports.count("Log: Saving"), 1);
    // 17 numbered keys and "absent".
    QCOMPARE(ZafoTest::ReadSettingsFile(settingsPath()).entries.size(), 18);

    // Erase with deletion inside a batch: the file stays deleted.
    {
      GraffitiSettings::SaveBatch batch(store);
      // This change is still waiting when Erase runs. If it survived, the end of the batch would
      // write the file again.
      store.SetValue("k1", "x");
      store.Erase(true);
    }
    QVERIFY(!QFileInfo::exists(settingsPath()));

    // A batch that changes nothing writes nothing.
    reports.lines.clear();
    // The pair of calls does without the guard object; each BeginBatch needs its EndBatch.
    store.BeginBatch();
    store.EndBatch();
    QVERIFY(reports.lines.isEmpty());
  }

  // A file that cannot be created (its folder cannot exist) is reported by every save, a
  // batch of saves once; the store runs on its defaults.
  void uncreatableFileIsReportedAtEverySave() {
    // A plain file where a folder is needed makes creation fail for any user, which missing
    // permissions would not do for root.
    QVERIFY(ZafoTest::WriteFile(path("blocker"), "a file, not a folder"));
    const QString file = path("blocker/sub/Zafo.xml");
    GraffitiSettings store{QFileInfo(file)};
    Reports reports;
    reports.attach(store);
    store.Load();                                 // creating the file
    store.Operator_LookupAssign("Name", "Zafo");  // one save
    {
      GraffitiSettings::SaveBatch batch(store);  // one save of two defaults
      QCOMPARE(store.GetValue("settZafoSatz", "19;7"), Value("19;7"));
      QCOMPARE(store.GetValue("settNetto", "True"), Value("True"));
    }
    store.SetValue("settNetto", false);  // one save

    const QString message = "Could Not Save XML File: " + QDir::toNativeSeparators(file) +
                            "\r\n\r\nError: " + QString::number(QFileDevice::OpenError);
    // The four marked saves: the load that tries to create the file, the lookup assignment, the
    // batch and the last SetValue. The constructor's own attempt is not among them, as no handler
    // was attached yet.
    QCOMPARE(reports.errors(), QStringList(4, message));
    QCOMPARE(reports.count("Log: Saving"), 4);
    QCOMPARE(reports.count("Log: Saved."), 0);
    QVERIFY(!reports.lines.join('\n').contains("Could Not Load"));  // the save's failure only
    // The table keeps each value although none reached the disk. settNetto keeps its place when it
    // changes to False.
    QCOMPARE(entriesOf(*store.Values),
             (Entries{{"Name", "Zafo"}, {"settZafoSatz", "19;7"}, {"settNetto", "False"}}));
  }

  // A settings file that cannot be written fails every save, each with one Error, also
  // when the failure is the same as the last one.
  void everyFailedSaveRaisesError() {
    GraffitiSettings store{QFileInfo(settingsPath())};
    store.SetValue("Name", "Zafo");
    Reports reports;
    reports.attach(store);
    QVERIFY(QFile::remove(settingsPath()));
    // The entry inside keeps the folder from being empty, so a rename cannot replace it and a
    // plain rmdir cannot remove it.
    QVERIFY(QDir().mkpath(settingsPath() + "/keep"));  // a folder where the file should be

    store.SetValue("settNetto", true);
    store.SetValue("settNetto", false);
    store.Save();  // nothing changed since the last failed save
    const QStringList errors = reports.errors();
    // One Error for each of the three saves; an equal message is not held back as a repeat.
    QCOMPARE(errors.size(), 3);
    QCOMPARE(errors.at(1), errors.at(0));
    QCOMPARE(errors.at(2), errors.at(0));
    QVERIFY(errors.first().startsWith(
        "Could Not Save XML File: " + QDir::toNativeSeparators(settingsPath()) +
        "\r\n\r\nError: "));
    QCOMPARE(reports.count("Log: Saved."), 0);
    // A failed load reports its message as Log and as Error, a failed save only as Error.
    QVERIFY(!reports.lines.contains("Log: " + reports.errors().first()));  // Error only
    QVERIFY(QFileInfo(settingsPath() + "/keep").isDir());
    QCOMPARE(entriesOf(*store.Values), (Entries{{"Name", "Zafo"}, {"settNetto", "False"}}));

    // Once the file can be written again, the next save writes the whole table.
    QVERIFY(QDir(settingsPath()).removeRecursively());
    store.Save();
    // Still the three from before: the save that works again adds none.
    QCOMPARE(reports.errors().size(), 3);
    QCOMPARE(ZafoTest::ReadSettingsFile(settingsPath()).entries,
             (Entries{{"Name", "Zafo"}, {"settNetto", "False"}}));
  }

  // A disk that refuses bytes (full disk, quota, file-size limit) fails the save with an
  // Error and leaves the previous file exactly as it was, whether the new document fits the
  // file's 16 KB write buffer or not. The limit is set in a child process, as `ulimit -f`
  // would; the signal that comes with it (SIGXFSZ) reaches the child ignored, or at its
  // default, which would end the process unless the program ignores it itself.
  void refusedBytesFailTheSaveAndKeepThePreviousFile_data() {
    QTest::addColumn<int>("valueLength");
    QTest::addColumn<bool>("signalIgnored");
    // clang-format off
    QTest::newRow("small document") << 2000 << true;
    QTest::newRow("document larger than the write buffer") << 60000 << true;
    QTest::newRow("small document, signal at its default") << 2000 << false;
    QTest::newRow("larger document, signal at its default") << 60000 << false;
    // clang-format on
  }
  void refusedBytesFailTheSaveAndKeepThePreviousFile() {
    QFETCH(int, valueLength);
    QFETCH(bool, signalIgnored);
    QVERIFY2(QFileInfo(writerProgram).isExecutable(), qPrintable(writerProgram));
    {
      GraffitiSettings store{QFileInfo(settingsPath())};
      store.SetValue("Name", "Zafo");
      store.SetValue("settZafoSatz", "19;7");
    }
    const QByteArray before = ZafoTest::ReadFile(settingsPath());
    QVERIFY(!before.isEmpty());

    QProcess child;
    child.setChildProcessModifier(
        [signalIgnored] { ::signal(SIGXFSZ, signalIgnored ? SIG_IGN : SIG_DFL); });
    child.start(writerProgram, {"--size-limit", QString::number(before.size() + 100),
                                settingsPath(), "big", QString(valueLength, QLatin1Char('x'))});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QString expected =
        "Error: Could Not Save XML File: " + QDir::toNativeSeparators(settingsPath()) +
        "\\r\\n\\r\\nError: " + QString::number(QFileDevice::WriteError);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
             (QStringList{expected, "done"}));

    QCOMPARE(ZafoTest::ReadFile(settingsPath()), before);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Zafo.xml"});  // no partial file left beside it
  }

  // The rename that puts a complete new file in place is what makes a save count, and the
  // folder is synced after it, so a power cut cannot bring back the previous file. A rename
  // the system refuses fails the save with one Error and leaves the previous file exactly
  // as it was. The save runs in a child process under strace, which records the renames and
  // syncs (with the paths of their file descriptors) and makes every rename fail with EIO
  // where asked.
  void theRenameCompletesTheSave_data() {
    QTest::addColumn<bool>("renameFails");
    // clang-format off
    QTest::newRow("rename succeeds, folder synced after it") << false;
    QTest::newRow("rename fails with EIO") << true;
    // clang-format on
  }
  void theRenameCompletesTheSave() {
    QFETCH(bool, renameFails);
    QVERIFY2(QFileInfo(writerProgram).isExecutable(), qPrintable(writerProgram));
    {
      GraffitiSettings store{QFileInfo(settingsPath())};
      store.SetValue("Name", "Zafo");
    }
    const QByteArray before = ZafoTest::ReadFile(settingsPath());
    QVERIFY(!before.isEmpty());

    const QString trace = path("strace.log");
    QStringList arguments{
        "-f", "-y", "-qq", "-o", trace, "-e", "trace=rename,renameat,renameat2,fsync"};
    if (renameFails)
      arguments << "-e"
                << "inject=rename,renameat,renameat2:error=EIO";
    const TracedRun run =
        runWriterTraced(arguments, {"--save", settingsPath(), "settNetto", "False"});
    QVERIFY2(run.finished && run.exitCode == 0, run.errors.constData());
    const QStringList& output = run.output;
    const QStringList calls = QString::fromUtf8(ZafoTest::ReadFile(trace)).split('\n');
    QVERIFY(QFile::remove(trace));

    // The rename into the settings file's name, and the sync of its folder after it.
    const QString target = '"' + settingsPath() + '"';
    const QRegularExpression folderSync(
        "fsync\\([0-9]+<" + QRegularExpression::escape(QDir(dir->path()).canonicalPath()) + ">\\)");
    qsizetype renamed = -1, folderSynced = -1;
    for (qsizetype i = 0; i < calls.size(); ++i) {
      if (calls[i].contains(QRegularExpression("rename(at2?)?\\(")) && calls[i].contains(target))
        renamed = i;
      else if (renamed >= 0 && folderSynced < 0 && folderSync.match(calls[i]).hasMatch())
        folderSynced = i;
    }
    QVERIFY2(renamed >= 0, qPrintable(calls.join('\n')));

    if (renameFails) {
      const QString error =
          "Error: Could Not Save XML File: " + QDir::toNativeSeparators(settingsPath()) +
          "\\r\\n\\r\\nError: " + QString::number(QFileDevice::RenameError);
      QCOMPARE(output, (QStringList{error, "done"}));
      QCOMPARE(ZafoTest::ReadFile(settingsPath()), before);
    } else {
      QCOMPARE(output, QStringList{"done"});
      QVERIFY2(folderSynced > renamed, qPrintable(calls.join('\n')));
      QCOMPARE(ZafoTest::ReadSettingsFile(settingsPath()).entries,
               (Entries{{"Name", "Zafo"}, {"settNetto", "False"}}));
    }
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Zafo.xml"});  // no temporary file left beside it
  }

  // A save whose document equals the file's bytes leaves the file alone, with the same log
  // texts as a save that writes; a save that changes anything replaces the file.
  void anUnchangedFileIsNotRewritten() {
    GraffitiSettings store{QFileInfo(settingsPath())};
    store.SetValue("Name", "Zafo");
    const QByteArray before = ZafoTest::ReadFile(settingsPath());
    // Held open, the file keeps its inode in use: a file that replaces it gets another one.
    QFile held(settingsPath());
    QVERIFY(held.open(QIODevice::ReadOnly));
    const ino_t inode = inodeOf(settingsPath());
    // With 0 on both sides the comparisons below would say nothing about the file.
    QVERIFY(inode != 0);
    Reports reports;
    reports.attach(store);
    // The log of one complete save of the single entry.
    const QStringList saveLog = {"Log: Saving", "Log: Loading data to Object",
                                 "Log: Found Setting: Name with value 'Zafo'",
                                 "Log: Saving XML file", "Log: Saved."};

    // The same value again, then an explicit save: both go through all steps and log them, but the
    // file keeps inode and bytes.
    store.SetValue("Name", "Zafo");
    store.Save();
    QCOMPARE(reports.lines, saveLog + saveLog);
    QCOMPARE(inodeOf(settingsPath()), inode);
    QCOMPARE(ZafoTest::ReadFile(settingsPath()), before);

    reports.lines.clear();
    store.SetValue("Name", "Zafo2");
    // Only the number of lines is compared, since the entry's line now names Zafo2.
    QCOMPARE(reports.lines.size(), saveLog.size());
    QVERIFY(inodeOf(settingsPath()) != inode);  // written whole beside it, then renamed
    QCOMPARE(ZafoTest::ReadSettingsFile(settingsPath()).entries, (Entries{{"Name", "Zafo2"}}));

    // The same entries in another text form are written in the store's own form.
    QVERIFY(ZafoTest::WriteFile(
        settingsPath(), "<settings><setting namestring='Name' valuestring='Zafo2'/></settings>"));
    // The open handle still refers to the replaced file, so it is opened again to keep the inode
    // of the hand-written one in use.
    held.close();
    QVERIFY(held.open(QIODevice::ReadOnly));
    const ino_t handWritten = inodeOf(settingsPath());
    store.Save();
    // The entries are equal but the bytes are not, and the bytes decide whether the file is
    // written.
    QVERIFY(inodeOf(settingsPath()) != handWritten);
    QCOMPARE(ZafoTest::ReadSettingsFile(settingsPath()).entries, (Entries{{"Name", "Zafo2"}}));
  }

  // A process killed in the middle of its saves never leaves a partial file.
  void killedWhileSavingLeavesACompleteFile() {
    const QString& writer = writerProgram;
    QVERIFY2(QFileInfo(writer).isExecutable(), qPrintable(writer));
    const int keys = 200;
    {
      // Gives the first round a complete file in case the child is killed before its first save
      // lands. The batch writes the 200 entries at once.
      GraffitiSettings first{QFileInfo(settingsPath())};
      GraffitiSettings::SaveBatch batch(first);
      for (int k = 0; k < keys; ++k) first.SetValue(QString("key%1").arg(k), QString("0"));
    }
    QSet<QString> generationsSeen;
    for (int round = 0; round < 40; ++round) {
      QProcess process;
      process.start(writer, {settingsPath(), QString::number(keys)});
      QVERIFY(process.waitForStarted());
      QVERIFY(process.waitForReadyRead(10000));  // it has begun saving
      // A random wait of 1 to 39 milliseconds, as the upper bound is excluded, so that over the 40
      // rounds the kill hits different moments of a save.
      QThread::msleep(QRandomGenerator::global()->bounded(1, 40));
      process.kill();
      QVERIFY(process.waitForFinished(10000));
      // Shows that the kill ended the process and it had not finished by itself before.
      QCOMPARE(process.exitStatus(), QProcess::CrashExit);

      GraffitiSettings check{QFileInfo(settingsPath())};
      Reports reports;
      reports.attach(check);
      check.Load();
      QVERIFY2(reports.errors().isEmpty(), qPrintable(reports.errors().join('\n')));
      QCOMPARE(check.Values->Count(), keys);
      // The part of a value before its first colon tells which save it comes from; the starting
      // value "0" has no colon and counts as a whole. Entries from different saves in one file
      // would mean that it was written in part.
      const QString generation = check.Values->ValueAt(0).ToText().section(':', 0, 0);
      for (int i = 0; i < keys; ++i)
        QCOMPARE(check.Values->ValueAt(i).ToText().section(':', 0, 0), generation);
      generationsSeen.insert(generation);
    }
    // If each round found the same one, the checks above would only have looked at an unchanged
    // file.
    QVERIFY(generationsSeen.size() > 1);  // the writer's saves did land
  }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file.
ZAFO_TEST_MAIN(TestGraffitiSettings)
#include "tst_graffitisettings.moc"
