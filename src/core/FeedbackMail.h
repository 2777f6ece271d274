// The feedback e-mail of the rating window: a mailto: address that the system's mail
// program opens as a new message. Subject and body are percent-encoded in UTF-8 by the rule
// for header field values of RFC 6068.
#pragma once

#include <QString>

#include "core/Mailto.h"

namespace Zafo {

// A rating written without regard to the user's locale: "-1", "0", "0.5", "4.5", "5".
// Negative numbers get a minus sign, a fraction a full stop and its digits without
// trailing zeros; thousands are never grouped.
QString RatingText(double rating);

struct FeedbackMail {
  QString address;    // the feedback address, encoded after "mailto:"
  double rating = 0;  // the rating control's value
  bool publicationAllowed = false;
  int majorVersion = 0, minorVersion = 0, bugVersion = 0, nonReleaseVersion = 0;
  QString message;  // the user's text, any line endings

  QString Subject() const;  // plain (not encoded)
  QString Body() const;     // plain (not encoded), CR LF line ends
  QString MailtoAddress() const;
};

}  // namespace Zafo
