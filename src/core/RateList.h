// The rate list: the VAT rates of App::settZafoSatz as one text, the rates separated by ";",
// and the rows that a rate box or the rate-list page shows. Every place that divides the
// text into rows, joins rows into the text or offers the default rates goes through here.
#pragma once

#include <QString>
#include <QStringList>

namespace Zafo {

inline constexpr char RateSeparator = ';';

// The rates of a fresh installation, and what the rate-list page's reset restores. The
// windows' rate boxes start with its rows before the settings are loaded.
inline constexpr const char* DefaultRates = "19;7";

// Divides a rate text into rows: the empty text gives no row, every other empty part
// (";;", a ";" at either end) gives an empty row, so a joined list comes back as it was
// stored.
QStringList SplitZafoSatz(const QString& text);

// The rows of DefaultRates.
QStringList DefaultRateRows();

}  // namespace Zafo

// Joins the rows' texts with ";" in row order, then drops every ";" at the very start:
// empty rows at the top vanish, empty rows further down stay as empty parts.
QString ZeilenVerketten(const QStringList& rows);
