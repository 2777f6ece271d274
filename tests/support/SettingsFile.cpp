/*
 * One pass of a streaming XML reader collects the root's name and its children; SettingsValue then
 * searches that list from the front.
 */
#include "support/SettingsFile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace ZafoTest {

SettingsFileContent ReadSettingsFile(const QString& path) {
  SettingsFileContent content;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return content;
  content.opened = true;
  QXmlStreamReader r(&f);
  int depth = 0;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      // In <settings><setting/></settings> the root has depth 1 and the entry depth 2; a
      // self-closed element also reports its end, so the depth returns to 1.
      ++depth;
      if (depth == 1) content.root = r.name().toString();
      if (depth == 2)
        content.entries.append({r.attributes().value(QLatin1String("namestring")).toString(),
                                r.attributes().value(QLatin1String("valuestring")).toString()});
    } else if (r.isEndElement()) {
      --depth;
    }
  }
  // The loop also ends on a parse error; entries read before it stay in the list.
  content.wellFormed = !r.hasError() && !content.root.isEmpty();
  return content;
}

QString SettingsValue(const QString& path, const QString& key) {
  const SettingsFileContent content = ReadSettingsFile(path);
  if (!content.opened) return QStringLiteral("<no file>");
  for (const auto& [k, value] : content.entries)
    if (k == key) return value;
  return QStringLiteral("<missing>");
}

}  // namespace ZafoTest
