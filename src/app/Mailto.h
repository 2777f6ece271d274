// mailto: addresses (RFC 6068). Every part is percent-encoded as UTF-8, so that blanks,
// "&", "?", "#" and line breaks in a subject or body reach the mail program as the text
// the user sees, and never change how the address is read.
#pragma once

#include <QString>

namespace Zafo {

// "mailto:" + the address, then "?subject=" ... and "&body=" ... for the parts that are
// not empty (the first present one after "?", the second after "&"). Line breaks in the
// body are sent as CR LF, as the standard asks.
QString MailtoAddress(const QString& address, const QString& subject = QString(),
                      const QString& body = QString());

}  // namespace Zafo
