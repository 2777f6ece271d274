/*
 * Builds the subject, the plain-text body and the mailto address of a feedback mail from the
 * fields of FeedbackMail, with the rating written the same way in subject and body.
 */
#include "core/FeedbackMail.h"

#include <QByteArray>
#include <cmath>

namespace Zafo {

// QString::number ignores the locale, so the decimal separator is a point on every system, which
// the trimming below relies on.
QString RatingText(double rating) {
  if (!std::isfinite(rating)) return QString::number(rating);
  // Ten decimals cover every rating the controls produce; the trailing zeros go.
  QString text = QString::number(rating, 'f', 10);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  // The zeros stop at the point, so those of the integer part stay: 10 goes from "10.0000000000"
  // to "10." and then "10", while 4.5 ends as "4.5".
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  // Negative zero, or a negative value that rounds to zero at ten decimals, arrives here as "-0".
  if (text == QLatin1String("-0")) text = QStringLiteral("0");
  return text;
}

QString FeedbackMail::Subject() const {
  // The closing piece is space, U+2B50 white medium star, U+FE0F variation selector 16, ")".
  return QStringLiteral("Bewertung Zafo. 2024 (") + RatingText(rating) +
         QString::fromUtf8("\x20\xE2\xAD\x90\xEF\xB8\x8F)");
}

QString FeedbackMail::Body() const {
  const QString crlf = QStringLiteral("\r\n");
  const QString consent = publicationAllowed
                              ? QStringLiteral("Anonymisierte Veröffentlichung genehmigt.")
                              : QStringLiteral("KEINE VERÖFFENTLICHUNG");
  const QString version = QStringLiteral("%1.%2.%3.%4")
                              .arg(majorVersion)
                              .arg(minorVersion)
                              .arg(bugVersion)
                              .arg(nonReleaseVersion);
  // Only the message needs its line ends converted; the lines added here are already joined with
  // CR LF.
  return WithCrLfLineEnds(message) + crlf + crlf + crlf + QStringLiteral("Veröffentlichung: ") +
         consent + crlf + QStringLiteral("Version: ") + version + crlf +
         QStringLiteral("Edition: Freeware") + crlf + QStringLiteral("System: Windows") + crlf +
         QStringLiteral("Sterne: ") + RatingText(rating);
}

QString FeedbackMail::MailtoAddress() const { return MailtoUrl(address, Subject(), Body()); }

}  // namespace Zafo
