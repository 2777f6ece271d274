/*
 * Builds mailto: texts, either from plain parts or from an existing link that is taken apart and
 * rebuilt field by field. Both ways pass every value through the same encoder, so the "?", "&" and
 * "=" signs in the result are the separators written here. Line ends are a separate step, to be
 * taken before a body is handed over.
 */
#include "core/Mailto.h"

#include <QByteArray>
#include <QStringList>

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
      // Skipping the LF of a CR LF pair keeps it one line end; otherwise the LF would add a second
      // one on the next pass.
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

QString MailtoForMailProgram(const QString& link) {
  QString rest = link.section(QLatin1Char(':'), 1);
  rest = rest.left(rest.indexOf(QLatin1Char('#')));  // the whole text when there is none
  const qsizetype question = rest.indexOf(QLatin1Char('?'));
  const auto decoded = [](const QString& part) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part.toUtf8()));
  };
  QString out = QStringLiteral("mailto:");
  // The addresses: a list separated by commas, each decoded and encoded again.
  QStringList addresses;
  for (const QString& address : rest.left(question).split(QLatin1Char(',')))
    addresses.append(MailtoEncode(decoded(address)));
  out += addresses.join(QLatin1Char(','));
  if (question < 0) return out;
  static const QStringList passed = {QStringLiteral("to"), QStringLiteral("cc"),
                                     QStringLiteral("subject"), QStringLiteral("body")};
  QChar joiner = QLatin1Char('?');
  // Splitting comes before decoding, so an encoded %26 inside a value stays part of it and is
  // encoded again.
  for (const QString& field : rest.mid(question + 1).split(QLatin1Char('&'))) {
    const qsizetype equals = field.indexOf(QLatin1Char('='));
    if (equals < 0) continue;
    // The name is decoded before the lookup, so "%62cc" is recognised as bcc and dropped.
    const QString name = decoded(field.left(equals)).toLower();
    if (!passed.contains(name)) continue;
    out += joiner + name + QLatin1Char('=') + MailtoEncode(decoded(field.mid(equals + 1)));
    // The joiner changes only after a kept field: "?attach=x&cc=a" becomes "?cc=a".
    joiner = QLatin1Char('&');
  }
  return out;
}

}  // namespace Zafo
