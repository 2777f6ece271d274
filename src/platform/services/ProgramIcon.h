// The program's own icon for its windows and the desktop's task bar, and the name of its
// desktop entry (zafo.desktop), by which the desktop matches its windows to that entry.
#pragma once

#include <QIcon>
#include <QString>

namespace Zafo {

inline constexpr const char* DesktopFileName = "zafo";

// The program's icon in the sizes of title and task bars (16, 32 and 48 pixels), each file
// read and decoded here. On Linux the files are the hicolor icons installed beside the
// program (<prefix>/share/icons beside <prefix>/lib/zafo), or those of the build folder;
// without them it is the icon theme's "zafo". On Windows the executable carries its icon
// and this is empty.
QIcon ProgramIcon();

// Gives the application the program's icon and desktop file name, so every window of it
// carries the icon.
void UseProgramIcon();

}  // namespace Zafo
