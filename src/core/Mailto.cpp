#include "core/Mailto.h"

#include <QByteArray>

namespace Zafo {

QString MailtoEncode(const QString& text) {
  // Unreserved characters stay as they are by default; these some-delims stay too.
  static const QByteArray keep = QByteArrayLiteral("!$'()*+,;:@");
  return QString::fromLatin1(text.toUtf8().toPercentEncoding(keep));
}

QString WithCrLfLineEnds(const QString& text) {
  QString result;
  result.reserve(text.size() + 16);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('\r')) {
      if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
      result += QLatin1String("\r\n");
    } else if (c == QLatin1Char('\n')) {
      result += QLatin1String("\r\n");
    } else {
      result += c;
    }
  }
  return result;
}

QString MailtoUrl(const QString& address, const QString& subject, const QString& body) {
  QString out = QStringLiteral("mailto:") + MailtoEncode(address);
  QChar joiner = QLatin1Char('?');
  if (!subject.isEmpty()) {
    out += joiner + QStringLiteral("subject=") + MailtoEncode(subject);
    joiner = QLatin1Char('&');
  }
  if (!body.isEmpty()) out += joiner + QStringLiteral("body=") + MailtoEncode(body);
  return out;
}

}  // namespace Zafo
