// The program's resource folder: beside the executable, the folder named like the
// executable (without ".exe") followed by " Resources", or else the folder "Resources".
#pragma once

#include <QFileInfo>
#include <QString>

namespace Zafo {

// The folder in use, or an empty string when neither folder exists.
QString ResourceFolder();

// The file of a bare resource name in that folder (existence is not tested), or an empty
// QFileInfo when there is no resource folder.
QFileInfo Resource(const QString& bareFileName);

}  // namespace Zafo
