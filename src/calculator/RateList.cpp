#include "calculator/RateList.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "settings/ZeilenVerketten.h"

namespace Zafo {

QStringList RateListRows(const QString& rates) {
  QStringList rows = SplitZafoSatz(rates);
  rows.removeIf([](const QString& row) { return row.trimmed().isEmpty(); });
  return rows;
}

void FillRateBox(QComboBox* box, const QString& rates) {
  const QSignalBlocker blocker(box);
  box->clear();
  box->addItems(RateListRows(rates));
}

}  // namespace Zafo
