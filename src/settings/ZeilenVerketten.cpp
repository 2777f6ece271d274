/*
 * Gathers column 0 from top to bottom; a row without an item still contributes an empty text.
 */
#include "settings/ZeilenVerketten.h"

#include <QTableWidget>

QString ZeilenVerketten(const QTableWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->rowCount(); ++i) {
    const QTableWidgetItem* item = list->item(i, 0);
    rows << (item ? item->text() : QString());
  }
  return ZeilenVerketten(rows);
}
