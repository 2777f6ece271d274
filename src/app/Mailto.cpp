#include "app/Mailto.h"

#include <QUrl>

namespace Zafo {
namespace {

// Characters RFC 6068 lets stand in an address besides the unreserved ones.
const QByteArray addressDelimiters = QByteArrayLiteral("!$'()*+,;:@");

QString encodedAddress(const QString& address) {
  return QString::fromLatin1(QUrl::toPercentEncoding(address, addressDelimiters));
}

// A header value: everything but the unreserved characters is encoded, "+" included,
// which some mail programs would otherwise read as a blank.
QString encodedValue(const QString& value) {
  return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString withCrLf(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

}  // namespace

QString MailtoAddress(const QString& address, const QString& subject, const QString& body) {
  QString out = QStringLiteral("mailto:") + encodedAddress(address);
  QChar joiner = QLatin1Char('?');
  if (!subject.isEmpty()) {
    out += joiner + QStringLiteral("subject=") + encodedValue(subject);
    joiner = QLatin1Char('&');
  }
  if (!body.isEmpty()) out += joiner + QStringLiteral("body=") + encodedValue(withCrLf(body));
  return out;
}

}  // namespace Zafo
