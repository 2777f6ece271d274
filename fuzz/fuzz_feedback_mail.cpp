// Fuzz target: the feedback e-mail builder. Checks that the mailto: address carries only
// characters allowed unencoded (or %XX), that subject and body decode back to exactly the
// texts built, that every line of the body ends in CR LF, and that the rating text reads
// back as the rating.
#include <QByteArray>
#include <cmath>

#include "FuzzInput.h"
#include "core/FeedbackMail.h"

namespace {

bool onlyMailtoCharacters(const QString& encoded) {
  static const QByteArray allowed = QByteArrayLiteral(
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~!$'()*+,;:@");
  for (qsizetype i = 0; i < encoded.size(); ++i) {
    const QChar c = encoded[i];
    if (c == QLatin1Char('%')) {
      if (i + 2 >= encoded.size()) return false;
      for (int k = 1; k <= 2; ++k) {
        const QChar h = encoded[i + k];
        if (!((h >= QLatin1Char('0') && h <= QLatin1Char('9')) ||
              (h >= QLatin1Char('A') && h <= QLatin1Char('F'))))
          return false;
      }
      i += 2;
    } else if (c.unicode() > 0x7F || !allowed.contains(char(c.unicode()))) {
      return false;
    }
  }
  return true;
}

bool onlyCrLfLineEnds(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\r') && (i + 1 >= text.size() || text[i + 1] != QLatin1Char('\n')))
      return false;
    if (text[i] == QLatin1Char('\n') && (i == 0 || text[i - 1] != QLatin1Char('\r'))) return false;
  }
  return true;
}

QString withoutLineBreaks(QString text) {
  text.remove(QLatin1Char('\r'));
  text.remove(QLatin1Char('\n'));
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  ZafoFuzz::Input in(data, size);
  Zafo::FeedbackMail mail;
  mail.address = QStringLiteral("feedback@zafo.example");
  const uint8_t flags = in.Byte();
  mail.publicationAllowed = flags & 1;
  // Mostly the ratings the control produces, sometimes any double.
  mail.rating = (flags & 2) ? in.Double() : (int(in.Byte() % 12) - 2) / 2.0;
  mail.majorVersion = 22;
  mail.minorVersion = 1;
  mail.bugVersion = 2;
  mail.message = in.Text();

  // The encoding on its own.
  const QString encoded = Zafo::MailtoEncode(mail.message);
  ZAFO_FUZZ_CHECK(onlyMailtoCharacters(encoded), "%s", encoded.toUtf8().constData());
  ZAFO_FUZZ_CHECK(QByteArray::fromPercentEncoding(encoded.toLatin1()) == mail.message.toUtf8());

  // Line ends.
  const QString crlf = Zafo::WithCrLfLineEnds(mail.message);
  ZAFO_FUZZ_CHECK(onlyCrLfLineEnds(crlf));
  ZAFO_FUZZ_CHECK(Zafo::WithCrLfLineEnds(crlf) == crlf);
  ZAFO_FUZZ_CHECK(withoutLineBreaks(crlf) == withoutLineBreaks(mail.message));

  // The rating text: no grouping, full stop as decimal mark, reads back as the rating.
  const QString rating = Zafo::RatingText(mail.rating);
  if (std::isfinite(mail.rating)) {
    bool ok = false;
    const double back = rating.toDouble(&ok);
    ZAFO_FUZZ_CHECK(ok, "%s", rating.toUtf8().constData());
    ZAFO_FUZZ_CHECK(std::fabs(back - mail.rating) <= 1e-10 + std::fabs(mail.rating) * 1e-15,
                    "%.17g -> %s", mail.rating, rating.toUtf8().constData());
    ZAFO_FUZZ_CHECK(!rating.contains(QLatin1Char(',')) && !rating.endsWith(QLatin1Char('.')));
  }

  // The whole address: prefix, then subject and body that decode to the plain texts.
  const QString address = mail.MailtoAddress();
  const QString prefix =
      QStringLiteral("mailto:") + Zafo::MailtoEncode(mail.address) + QStringLiteral("?subject=");
  ZAFO_FUZZ_CHECK(address.startsWith(prefix));
  const QString query = address.mid(prefix.size());
  const qsizetype amp = query.indexOf(QStringLiteral("&body="));
  ZAFO_FUZZ_CHECK(amp >= 0);
  const QString subject = query.left(amp), body = query.mid(amp + 6);
  ZAFO_FUZZ_CHECK(onlyMailtoCharacters(subject) && onlyMailtoCharacters(body));
  ZAFO_FUZZ_CHECK(QByteArray::fromPercentEncoding(subject.toLatin1()) == mail.Subject().toUtf8());
  ZAFO_FUZZ_CHECK(QByteArray::fromPercentEncoding(body.toLatin1()) == mail.Body().toUtf8());
  ZAFO_FUZZ_CHECK(onlyCrLfLineEnds(mail.Body()));
  return 0;
}
