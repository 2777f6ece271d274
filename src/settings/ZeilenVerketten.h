// The rate list as one text: the rows of a list joined with ";" (App.settZafoSatz). The
// other direction, the text split into rows, is Zafo::SplitZafoSatz in calculator/RateList.h.
#pragma once

#include <QString>
#include <QStringList>

class QTableWidget;

// Joins the rows' texts with ";" in row order, then drops every ";" at the very start:
// empty rows at the top vanish, empty rows further down stay as empty parts.
QString ZeilenVerketten(const QStringList& rows);
// The same over the column-0 texts of a list control; the list is not changed.
QString ZeilenVerketten(const QTableWidget* list);
