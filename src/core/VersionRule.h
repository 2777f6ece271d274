// The one rule by which a version text from the update server counts as newer than the
// program's own version. Both the check at start and the update window use it.
//
// A valid version text, after trimming white space and a leading byte-order mark, is one to
// four decimal numbers separated by dots ("22", "22.1", "22.1.3.0"). Versions are compared
// number by number, missing numbers counting as 0, so "22.1.10.0" is newer than "22.1.2.0"
// and "22.1.2" equals it. Any other text is no valid answer.
#pragma once

#include <QString>

namespace Zafo {

struct VersionAnswer {
  enum Kind { Invalid, NotNewer, Newer };
  Kind kind = Invalid;
  QString version;  // the trimmed server text when valid, else empty
};

// Compares the server's text with the program's own version text.
VersionAnswer CompareVersionAnswer(const QString& serverText, const QString& ownVersion);

}  // namespace Zafo
