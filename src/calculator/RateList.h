// The rate list: the VAT rates of App::settZafoSatz, separated by ";", as rows of a rate
// box. The main window, the compact window and the settings dialog fill their rate boxes
// through these functions.
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

namespace Zafo {

inline constexpr char RateSeparator = ';';

// Divides a rate text into rows: the empty text gives no row, every other empty part
// (";;", a ";" at either end) gives an empty row, so a joined list comes back as it was
// stored.
QStringList SplitZafoSatz(const QString& text);

// Empties the box and adds the pieces of the rate text as rows, in their order, without
// raising the box's change signals: an inner or trailing empty piece is an empty row, the
// empty text gives no row (the rate-list page shows the same rows). Selecting a row is
// left to the caller.
void FillRateBox(QComboBox* box, const QString& rates);

}  // namespace Zafo
