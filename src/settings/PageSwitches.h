// The settings pages' switches: every check box and radio button of a page that shows a
// Boolean App property is one row {page, control, App member} of the table in
// PageSwitches.cpp. A page's opening loads its rows into their controls in the table's
// order; the general page stores them back into App when it closes, the colours page
// whenever one of them changes (SettingsPage). A new switch is its App member, its row in
// kStoredSettings (the file), its control on the page and its row in that table.
#pragma once

#include <span>

#include "app/App.h"

namespace Zafo {

struct PageSwitch {
  const QMetaObject* page;  // the page class that holds the control
  const char* control;      // the control's name on that page
  bool App::*member;
};

// Every row, page by page, each page's rows in their loading order.
std::span<const PageSwitch> PageSwitches();

}  // namespace Zafo
