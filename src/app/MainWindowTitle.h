// The main window's title, made from the application's version data. The update check
// extends it when it finds a newer version.
#pragma once

#include <QString>

namespace Zafo {

// The window title after opening: "Zafo. 2024 V" + the four version numbers joined by
// "." + "  (Windows)".
QString MainWindowTitle();

}  // namespace Zafo
