/*
 * Checks the mailto address built from a rating, a consent flag and a message, comparing it byte
 * for byte with the expected percent-encoded text. A small factory fills a mail with fixed values,
 * and each test varies what it is about: the address, the rating or the message. The message tests
 * cut the body out of the finished address and also decode it again, so encoding and plain text
 * are held against each other. No window is needed.
 */
#include <QtTest>

#include "BuildConfig.h"
#include "core/FeedbackMail.h"
#include "coremain.h"

namespace {
Zafo::FeedbackMail mail(double rating, bool consent, const QString& message) {
  Zafo::FeedbackMail m;
  m.address = QStringLiteral("feedback@zafo.example");
  m.rating = rating;
  m.publicationAllowed = consent;
  m.majorVersion = 22;
  m.minorVersion = 1;
  m.bugVersion = 2;
  m.nonReleaseVersion = 0;
  m.message = message;
  return m;
}

// Returns what follows the first "&body=", whose six characters the offset skips. Without that
// marker the result is empty, so a check for a non-empty beginning fails instead of matching by
// chance.
QString encodedBody(const QString& address) {
  const qsizetype at = address.indexOf(QLatin1String("&body="));
  return at < 0 ? QString() : address.mid(at + 6);
}
}  // namespace

class TestFeedbackMail : public QObject {
  Q_OBJECT
 private slots:
  void workedExample() {
    const QString address =
        mail(4.5, true, QStringLiteral("Tolles Programm!\nDanke")).MailtoAddress();
    // The single LF in the message arrives as %0D%0A. After the last word come three line breaks,
    // one ending the line and two leaving blank lines before the consent line. The version macro
    // is joined in as a string literal, so it must be one.
    QCOMPARE(
        address,
        QStringLiteral("mailto:feedback@zafo.example"
                       "?subject=Bewertung%20Zafo.%202024%20(4.5%20%E2%AD%90%EF%B8%8F)"
                       "&body=Tolles%20Programm!%0D%0ADanke%0D%0A%0D%0A%0D%0A"
                       "Ver%C3%B6ffentlichung:%20Anonymisierte%20Ver%C3%B6ffentlichung%20genehmigt."
                       "%0D%0AVersion:%20" ZAFO_VERSION_TEXT
                       "%0D%0AEdition:%20Freeware%0D%0ASystem:%20Windows"
                       "%0D%0ASterne:%204.5"));
  }

  void addressCharactersCannotAddFields() {
    // A configured address holding "?", "&" or a blank stays one address: the rating
    // window's mail keeps exactly its own subject and body.
    Zafo::FeedbackMail m = mail(5, false, QStringLiteral("x"));
    // "?", "=" and "&" in the address become %3F, %3D and %26 and the blank becomes %20, while "@"
    // stays as it is.
    m.address = QStringLiteral("a?body=evil&cc=b c@zafo.example");
    const QString address = m.MailtoAddress();
    QVERIFY2(address.startsWith(QStringLiteral("mailto:a%3Fbody%3Devil%26cc%3Db%20c@zafo.example"
                                               "?subject=Bewertung")),
             qPrintable(address));
    QCOMPARE(address.count(QLatin1Char('?')), 1);
    QCOMPARE(address.count(QLatin1Char('&')), 1);
  }

  void ratingTexts_data() {
    QTest::addColumn<double>("rating");
    QTest::addColumn<QString>("text");
    const double ratings[] = {-1, 0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5};
    const char* texts[] = {"-1", "0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"};
    // clang-format off
    for (int i = 0; i < 12; ++i)
      QTest::newRow(texts[i]) << ratings[i] << QString::fromLatin1(texts[i]);
    // Negative zero compares equal to zero but would normally print as "-0", so it needs its own
    // row.
    QTest::newRow("negative zero") << -0.0 << QStringLiteral("0");
    QTest::newRow("edited file") << 3.25 << QStringLiteral("3.25");
    // A German number format with grouping would give "12.345".
    QTest::newRow("no grouping") << 12345.0 << QStringLiteral("12345");
    // clang-format on
  }
  void ratingTexts() {
    QFETCH(double, rating);
    QFETCH(QString, text);
    // The text is the same in a locale with a decimal comma (the tests run German).
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    QCOMPARE(Zafo::RatingText(rating), text);
    const QString address = mail(rating, false, QString()).MailtoAddress();
    QVERIFY(address.contains(QStringLiteral("?subject=Bewertung%20Zafo.%202024%20(") + text +
                             QStringLiteral("%20%E2%AD%90%EF%B8%8F)&body=")));
    QVERIFY(address.endsWith(QStringLiteral("%0D%0ASterne:%20") + text));
  }

  void messages_data() {
    QTest::addColumn<bool>("consent");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("bodyStart");
    // clang-format off
    QTest::newRow("empty message") << false << QString() << QStringLiteral("%0D%0A%0D%0A%0D%0AVer%C3%B6ffentlichung:%20KEINE%20VER%C3%96FFENTLICHUNG%0D%0A");
    // CR LF, a lone CR and a lone LF each count as one break. In "d\r\r\ne" the first CR stands
    // alone and the CR LF follows, so two breaks separate d and e.
    QTest::newRow("mixed line endings") << false << QStringLiteral("a\r\nb\rc\nd\r\r\ne") << QStringLiteral("a%0D%0Ab%0D%0Ac%0D%0Ad%0D%0A%0D%0Ae%0D%0A%0D%0A%0D%0AVer");
    // The message's own final break is kept: one from the message plus the usual three makes four.
    QTest::newRow("trailing line break") << false << QStringLiteral("x\n") << QStringLiteral("x%0D%0A%0D%0A%0D%0A%0D%0AVer");
    // The percent sign must be encoded too, as %25; otherwise "c%d" would be read as the start of
    // an escape when decoded.
    QTest::newRow("query delimiters") << true << QStringLiteral("a&b#c%d=e?f") << QStringLiteral("a%26b%23c%25d%3De%3Ff%0D%0A%0D%0A%0D%0AVer");
    QTest::newRow("kept characters") << true << QStringLiteral("Az09-._~!$'()*+,;:@") << QStringLiteral("Az09-._~!$'()*+,;:@%0D%0A");
    QTest::newRow("other ASCII") << true << QStringLiteral(" \"<>[]\\^`{|}/\t") << QStringLiteral("%20%22%3C%3E%5B%5D%5C%5E%60%7B%7C%7D%2F%09%0D%0A");
    // The literal is split before "e" because a hex escape takes every hex digit that follows, and
    // "\x9Fe" would be read as one number. The last character lies outside the 16-bit range, so
    // its surrogate pair must become one four-byte sequence.
    QTest::newRow("outside ASCII") << true << QString::fromUtf8("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80") << QStringLiteral("Gr%C3%BC%C3%9Fe%20%E2%82%AC%20%F0%9F%98%80%0D%0A");
    // clang-format on
  }
  void messages() {
    QFETCH(bool, consent);
    QFETCH(QString, message);
    QFETCH(QString, bodyStart);
    const QString body = encodedBody(mail(2, consent, message).MailtoAddress());
    QVERIFY2(body.startsWith(bodyStart), qPrintable(body));
    // Nothing of the message can end the body early or start another parameter.
    QVERIFY(!body.contains(QLatin1Char('&')) && !body.contains(QLatin1Char('#')) &&
            !body.contains(QLatin1Char('=')) && !body.contains(QLatin1Char('?')));
    QVERIFY(body.endsWith(QStringLiteral("System:%20Windows%0D%0ASterne:%202")));
    const QString consentLine = consent ? QStringLiteral(
                                              "Ver%C3%B6ffentlichung:%20Anonymisierte%20Ver%C3%"
                                              "B6ffentlichung%20genehmigt.%0D%0A")
                                        : QStringLiteral(
                                              "Ver%C3%B6ffentlichung:%20KEINE%20VER%C3%96FFENT"
                                              "LICHUNG%0D%0A");
    QVERIFY(body.contains(consentLine));
    // Decoding gives back the plain body.
    QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(body.toLatin1())),
             mail(2, consent, message).Body());
  }
};

ZAFO_CORE_TEST_MAIN(TestFeedbackMail)
#include "tst_feedbackmail.moc"
