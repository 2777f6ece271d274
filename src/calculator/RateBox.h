// A rate box filled from the rate list. The main window, the compact window and the
// settings dialog fill their rate boxes through this function.
#pragma once

#include <QString>

class QComboBox;

namespace Zafo {

// Empties the box and adds the pieces of the rate text as rows, in their order, without
// raising the box's change signals: an inner or trailing empty piece is an empty row, the
// empty text gives no row (the rate-list page shows the same rows). Selecting a row is
// left to the caller.
void FillRateBox(QComboBox* box, const QString& rates);

}  // namespace Zafo
