/*
 * Converts between the rate text and its rows, in both directions.
 */
#include "core/RateList.h"

namespace Zafo {

QStringList SplitZafoSatz(const QString& text) {
  // Splitting an empty text would give one empty row.
  if (text.isEmpty()) return {};
  return text.split(QLatin1Char(RateSeparator));
}

QStringList DefaultRateRows() { return SplitZafoSatz(QString::fromLatin1(DefaultRates)); }

}  // namespace Zafo

QString ZeilenVerketten(const QStringList& rows) {
  const QLatin1Char separator(Zafo::RateSeparator);
  QString text;
  for (const QString& row : rows) text += separator + row;
  // Rows "", "19" and "7" give ";;19;7", hence "19;7".
  qsizetype lead = 0;
  while (lead < text.size() && text.at(lead) == separator) ++lead;
  return text.mid(lead);
}
