// The rate list page's rows as one rate text. The join itself is ZeilenVerketten over a
// list of texts in core/RateList.h; this is the same over a list control.
#pragma once

#include <QString>

#include "core/RateList.h"

class QTableWidget;

// ZeilenVerketten over the column-0 texts of a list control; the list is not changed.
QString ZeilenVerketten(const QTableWidget* list);
