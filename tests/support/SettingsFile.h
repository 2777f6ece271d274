// The settings file as an independent reader sees it, for tests that check what the
// program wrote.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace ZafoTest {

// Key and value text of one entry.
using SettingsEntries = QList<QPair<QString, QString>>;

struct SettingsFileContent {
  bool opened = false;      // the file could be read
  bool wellFormed = false;  // complete XML with a root element
  QString root;             // the root element's name
  SettingsEntries entries;  // the root's child elements, in file order
};

SettingsFileContent ReadSettingsFile(const QString& path);

// The value text of the file's first entry for key; "<no file>" when the file cannot be
// read, "<missing>" when it holds no such entry.
QString SettingsValue(const QString& path, const QString& key);

}  // namespace ZafoTest
