/*
 * Splits a semicolon-separated rate text and loads the pieces into a combo box.
 */
#include "calculator/RateList.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace Zafo {

QStringList SplitZafoSatz(const QString& text) {
  // Splitting an empty text would otherwise give one empty row.
  if (text.isEmpty()) return {};
  return text.split(QLatin1Char(';'));
}

void FillRateBox(QComboBox* box, const QString& rates) {
  const QSignalBlocker blocker(box);
  box->clear();
  box->addItems(SplitZafoSatz(rates));
}

}  // namespace Zafo
