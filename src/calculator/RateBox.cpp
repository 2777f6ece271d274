/*
 * Rebuilds a combo box's rows while its signals stay blocked until the function returns.
 */
#include "calculator/RateBox.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "core/RateList.h"

namespace Zafo {

void FillRateBox(QComboBox* box, const QString& rates) {
  const QSignalBlocker blocker(box);
  box->clear();
  box->addItems(SplitZafoSatz(rates));
}

}  // namespace Zafo
