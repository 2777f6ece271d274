// The licence notice of the about window: the icon set's credits, the full MIT and SIL
// Open Font License texts and the trademark notices, lines separated by CR LF.
#pragma once

#include <QString>

namespace Zafo {
QString LicenceNotice();
}
