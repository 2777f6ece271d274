// The rate list as one text: rates separated by ";" (App.settZafoSatz), and the two
// directions between that text and the rows of a list.
#pragma once

#include <QString>
#include <QStringList>

class QTableWidget;

// Joins the rows' texts with ";" in row order, then drops every ";" at the very start:
// empty rows at the top vanish, empty rows further down stay as empty parts.
QString ZeilenVerketten(const QStringList& rows);
// The same over the column-0 texts of a list control; the list is not changed.
QString ZeilenVerketten(const QTableWidget* list);

namespace Zafo {
// Divides a rate text into rows: the empty text gives no row, every other empty part
// (";;", a ";" at either end) gives an empty row, so a joined list comes back as it was
// stored.
QStringList SplitZafoSatz(const QString& text);
}  // namespace Zafo
