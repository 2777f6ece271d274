/*
 * Joins rows by putting ";" before each one and then cutting the whole run of ";" at the start:
 * "", "7", "", "19" becomes ";;7;;19" and then "7;;19".
 */
#include "settings/ZeilenVerketten.h"

#include <QTableWidget>

QString ZeilenVerketten(const QStringList& rows) {
  QString text;
  for (const QString& row : rows) text += QLatin1Char(';') + row;
  qsizetype lead = 0;
  while (lead < text.size() && text.at(lead) == QLatin1Char(';')) ++lead;
  return text.mid(lead);
}

QString ZeilenVerketten(const QTableWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->rowCount(); ++i) {
    const QTableWidgetItem* item = list->item(i, 0);
    // A cell without an item counts as an empty row, so positions are kept.
    rows << (item ? item->text() : QString());
  }
  return ZeilenVerketten(rows);
}
