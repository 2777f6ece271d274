// Fuzz target: the settings-file loader. The input is the file's content, or (first byte
// 1) a list of key and value texts written into a settings file as character references,
// which reaches texts that the fuzzer seldom builds through the XML syntax. Checks that
// loading leaves the file as it was, keeps a file it cannot read as "<file>.bad" and runs
// on an empty table then, and that what was loaded survives a save and a new load
// unchanged (same keys in the same order, same texts).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "FuzzInput.h"
#include "core/GraffitiSettings.h"

namespace {

QString folder() {
  // Every input is written and read twice.
  static QTemporaryDir dir(ZafoFuzz::ScratchFolderPattern());
  return dir.path();
}

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString describe(const GraffitiSettings::Table& t) {
  QString s;
  for (int i = 0; i < t.Count(); ++i)
    s += QStringLiteral("[%1]=[%2] ").arg(t.KeyAt(i), t.ValueAt(i).ToText());
  return s;
}

// A settings file holding the texts of the input, every character other than a letter or
// digit written as a character reference (of its code point, or of a lone surrogate).
QByteArray documentFromTexts(ZafoFuzz::Input& in) {
  auto attribute = [](const QString& text) {
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text[i];
      char32_t code = c.unicode();
      if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        code = QChar::surrogateToUcs4(c, text[++i]);
      if (code < 0x80 && QChar(char16_t(code)).isLetterOrNumber())
        out += char(code);
      else
        out += "&#x" + QByteArray::number(uint(code), 16) + ';';
    }
    return out;
  };
  QByteArray doc = "<?xml version=\"1.0\"?>\n<settings>\n";
  while (in.Remaining() > 0) {
    const QString key = in.Text();
    const QString value = in.Text();
    doc += "<setting namestring=\"" + attribute(key) + "\" valuestring=\"" + attribute(value) +
           "\"/>\n";
  }
  return doc + "</settings>\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  ZafoFuzz::Input in(data, size);
  const QByteArray content = size > 0 && data[0] == 1
                                 ? (in.Byte(), documentFromTexts(in))
                                 : QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString file = folder() + QStringLiteral("/Zafo.xml");
  const QString copy = folder() + QStringLiteral("/Copy.xml");
  QFile::remove(file + QStringLiteral(".bad"));
  QFile::remove(copy);
  {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(content);
  }

  bool failed = false;
  GraffitiSettings store{std::optional<QFileInfo>(QFileInfo(file))};
  store.AlwaysSave = false;
  store.Error = [&](GraffitiSettings*, const QString&) { failed = true; };
  store.Load();

  ZAFO_FUZZ_CHECK(readAll(file) == content, "loading changed the file");
  if (failed) {
    ZAFO_FUZZ_CHECK(store.Values->Count() == 0);
    ZAFO_FUZZ_CHECK(readAll(file + QStringLiteral(".bad")) == content, "no .bad copy");
    return 0;
  }
  ZAFO_FUZZ_CHECK(!QFileInfo::exists(file + QStringLiteral(".bad")));

  // Save what was loaded into another file and load that.
  GraffitiSettings other{std::optional<QFileInfo>(QFileInfo(copy))};
  other.Values = store.Values;
  bool saveFailed = false;
  other.Error = [&](GraffitiSettings*, const QString&) { saveFailed = true; };
  other.Save();
  ZAFO_FUZZ_CHECK(!saveFailed);
  GraffitiSettings reread{std::optional<QFileInfo>(QFileInfo(copy))};
  bool rereadFailed = false;
  reread.Error = [&](GraffitiSettings*, const QString&) { rereadFailed = true; };
  reread.Load();
  ZAFO_FUZZ_CHECK(!rereadFailed, "the saved file does not load");

  const GraffitiSettings::Table& a = *store.Values;
  const GraffitiSettings::Table& b = *reread.Values;
  bool same = a.Count() == b.Count();
  for (int i = 0; same && i < a.Count(); ++i)
    same = a.KeyAt(i) == b.KeyAt(i) && a.ValueAt(i).ToText() == b.ValueAt(i).ToText();
  ZAFO_FUZZ_CHECK(same, "loaded:  %s\nreread: %s", ZafoFuzz::Show(describe(a)).constData(),
                  ZafoFuzz::Show(describe(b)).constData());
  return 0;
}
