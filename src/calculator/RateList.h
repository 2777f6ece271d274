// The rate list: the VAT rates of App::settZafoSatz, separated by ";", as rows of a rate
// box. The main window, the compact window and the settings dialog fill their rate boxes
// through these functions.
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

namespace Zafo {

inline constexpr char RateSeparator = ';';

// The rows of a rate text, in their order. Empty pieces (two ";" in a row, a ";" at
// either end, an empty text) give no row.
QStringList RateListRows(const QString& rates);

// Empties the box and adds the rows of the rate text, without raising the box's change
// signals. Selecting a row is left to the caller.
void FillRateBox(QComboBox* box, const QString& rates);

}  // namespace Zafo
