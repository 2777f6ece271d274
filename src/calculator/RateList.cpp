#include "calculator/RateList.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace Zafo {

QStringList RateListRows(const QString& rates) {
  QStringList rows;
  for (const QString& piece : rates.split(QLatin1Char(RateSeparator)))
    if (!piece.trimmed().isEmpty()) rows.append(piece);
  return rows;
}

void FillRateBox(QComboBox* box, const QString& rates) {
  const QSignalBlocker blocker(box);
  box->clear();
  box->addItems(RateListRows(rates));
}

}  // namespace Zafo
