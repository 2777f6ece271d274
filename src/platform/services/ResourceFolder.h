// The program's resource folder: beside the executable, the folder named like the
// executable (without ".exe") followed by " Resources", or else the folder "Resources".
#pragma once

#include <QFileInfo>
#include <QString>

namespace Zafo {

// The folder in use, or an empty string when neither folder exists.
QString ResourceFolder();

// For a helper program that Zafo starts beside itself: from now on the resource folder is
// the one the program found (an empty text: the program has none), not one named after the
// helper's own executable.
void UseResourceFolder(const QString& folder);

// The file of a bare resource name in that folder (existence is not tested), or an empty
// QFileInfo when there is no resource folder.
QFileInfo Resource(const QString& bareFileName);

}  // namespace Zafo
