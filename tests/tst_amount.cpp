/*
 * Checks the arithmetic on money texts: reading a typed amount, writing one with two decimals,
 * working out net, gross and tax from each other, and tidying a field's own text. Most tests are
 * tables: a _data function fills named columns, and the function of the same name without the
 * suffix runs once per row and fetches them by name. Reading and writing go through double,
 * whereas the calculation and reformatting take the typed text itself and are held to exact cents
 * for up to 21 integer digits. An amount that cannot be shown correctly gives empty results in a
 * calculation and stays as typed when reformatted.
 */
#include <QtTest>
#include <limits>

#include "core/Amount.h"
#include "coremain.h"

// Conversion, formatting and the two calculations, under the German default locale that
// the test main sets.
class TestAmount : public QObject {
  Q_OBJECT
 private slots:
  // Texts as users type them, read in the German default locale unless a row names
  // another one.
  void conversion_data() {
    // Each row must supply its values in the order and with the types of these columns, as Qt Test
    // checks them at run time.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("locale");
    // clang-format off
    auto row = [](const char* name, const QString& text, double value,
                  const QString& locale = QStringLiteral("de_DE")) {
      QTest::newRow(name) << text << value << locale;
    };
    row("grouped", "1.190,00", 1190.0);
    row("decimal comma", "12,5", 12.5);
    row("plain", "100", 100.0);
    row("rate with decimals", "19,5", 19.5);
    row("negative", "-5,25", -5.25);
    row("leading blanks", "  42", 42.0);
    // Reading stops at the first character that cannot continue the number and keeps what came
    // before. Where nothing came before, as in the next rows, the result is 0 and not an error.
    row("trailing letters", "12,5 EUR", 12.5);
    row("letters only", "abc", 0.0);
    row("empty", "", 0.0);
    row("sign only", "-", 0.0);
    row("second comma ends the number", "1,2,3", 1.2);
    row("point after the comma ends the number", "1,2.5", 1.2);
    // General number parsers often accept these words. Here they are letters like any others, so
    // no infinity or NaN can enter a calculation from a text field.
    row("inf is no number", "inf", 0.0);
    row("nan is no number", "nan", 0.0);
    // A point groups only full groups of three; otherwise, with no comma, it is the
    // decimal point, and with a comma it ends the number.
    row("point as decimal point", "19.5", 19.5);
    row("point as decimal point of a net amount", "12.5", 12.5);
    row("point before two decimals", "2.50", 2.5);
    row("point before a leading point", ".5", 0.5);
    // With no digit in front there is no group to separate, so the point is decimal although three
    // digits follow.
    row("leading point before three digits", ".500", 0.5);
    row("full group after the comma ends the number", "1,2.500", 1.2);
    row("millions grouped", "1.000.000", 1000000.0);
    // The number of digits after the point decides: 12.500 is twelve thousand five hundred, while
    // 12.5 above is twelve and a half.
    row("full group after the point", "12.500", 12500.0);
    // A leading group has at most three digits. With four in front the point cannot be grouping,
    // so it is decimal even before exactly three digits.
    row("four digits before the point", "1234.567", 1234.567);
    row("four digits after the point", "1.2345", 1.2345);
    // Each point is judged by itself: the first is followed by a full group and separates
    // thousands, the second by a single digit and becomes the decimal point.
    row("last group short", "1.000.5", 1000.5);
    row("second point ends the number", "1.2.3", 1.2);
    // The comma further on is the decimal separator, so the point may not be decimal, and it does
    // not group either. The number therefore ends at 1 and the rest is ignored.
    row("point that groups nothing before a comma", "1.5,00", 1.0);
    row("point with letters after", "19.5 %", 19.5);
    // The same rule for the English separators.
    row("en decimal point", "19.5", 19.5, "en_US");
    row("en comma as decimal point", "19,5", 19.5, "en_US");
    row("en comma before two decimals", "2,50", 2.5, "en_US");
    row("en grouped", "1,190.00", 1190.0, "en_US");
    row("en grouped with decimals", "1,190.50", 1190.5, "en_US");
    row("en millions grouped", "1,000,000", 1000000.0, "en_US");
    row("en full group after the comma", "12,500", 12500.0, "en_US");
    row("en comma that groups nothing before a point", "1,5.00", 1.0, "en_US");
    row("en leading comma before three digits", ",500", 0.5, "en_US");
    row("en full group after the point ends the number", "1.2,500", 1.2, "en_US");
    // Where the locale's minus sign is U+2212, the ASCII minus still reads as one.
    for (const char* locale : {"sv_SE", "fi_FI", "nb_NO"}) {
      // The name is built per locale so that a failing row tells which one it was. The temporary
      // text behind qPrintable lives until the end of the statement, long enough for newRow to
      // copy it.
      QTest::newRow(qPrintable(QStringLiteral("%1 ascii minus").arg(locale))) << "-5" << -5.0 << locale;
      QTest::newRow(qPrintable(QStringLiteral("%1 own minus").arg(locale))) << QString(QChar(0x2212)) + "5,5" << -5.5 << locale;
    }
    // clang-format on
  }
  void conversion() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, locale);
    // QCOMPARE allows doubles a tiny relative difference, so this checks the reading and not the
    // last bit.
    QCOMPARE(Zafo::AmountFromText(text, QLocale(locale)), value);
  }

  // Should the locale data ever use the ASCII minus here, the "own minus" rows would no longer
  // match the locale's sign, and this test names the cause.
  void nordicLocalesUseTheirOwnMinusSign() {
    // The precondition of the minus rows above.
    for (const char* name : {"sv_SE", "fi_FI", "nb_NO"})
      QCOMPARE(QLocale(QString::fromLatin1(name)).negativeSign(), QString(QChar(0x2212)));
  }

  void formatting_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("grouping") << 1190.0 << "1.190,00";
    QTest::newRow("two decimals") << 19.0 << "19,00";
    QTest::newRow("below one") << 0.5 << "0,50";
    QTest::newRow("zero") << 0.0 << "0,00";
    QTest::newRow("millions") << 1234567.891 << "1.234.567,89";
    QTest::newRow("billions, third decimal below the tie") << 1234567890.12496 << "1.234.567.890,12";
    QTest::newRow("negative") << -5.0 << "-5,00";
    QTest::newRow("negative zero") << -0.0 << "0,00";
    // The sign is dropped after rounding: -0.004 becomes zero, and zero is shown without a minus.
    QTest::newRow("tiny negative") << -0.004 << "0,00";
    // Ties round away from zero, so -0.175 goes to -0,18 and not to -0,17.
    QTest::newRow("negative tie") << -0.175 << "-0,18";
    // The double nearest to 2.675 is slightly smaller than it. Rounding has to follow the decimal
    // number the double stands for, or the result would be 2,67. The row for 1.005 is the same
    // case.
    QTest::newRow("tie on the decimal value") << 2.675 << "2,68";
    QTest::newRow("tie 1,005") << 1.005 << "1,01";
    QTest::newRow("carry into integer") << 999.995 << "1.000,00";
    QTest::newRow("below tie") << 0.17499 << "0,17";
    QTest::newRow("tiny") << 1e-300 << "0,00";
    QTest::newRow("huge stays a number") << 1e20 << "100.000.000.000.000.000.000,00";
    // Values that are not finite give an empty text instead of a word or symbol in an amount
    // field.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "";
    // clang-format on
  }
  void formatting() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Zafo::AmountText(value), text);
  }

  // Holds for values of at most two decimals, as more would be rounded away in the text. The
  // second comparison makes sure that formatting an already formatted amount changes nothing.
  void formattedTextConvertsBack() {
    for (double v : {0.0, 0.5, 19.0, 1190.0, 1469.13, 1234567.89, -77.85}) {
      const QString t = Zafo::AmountText(v);
      QCOMPARE(Zafo::AmountFromText(t), v);
      QCOMPARE(Zafo::AmountText(Zafo::AmountFromText(t)), t);
    }
  }

  // Both directions, with the examples users are shown plus the cases where doubles alone
  // would show a wrong or meaningless result.
  void calculation_data() {
    // The direction says which amount was entered: "net" or "gross". The column "other" is the
    // opposite amount, and "vat" the tax between them.
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("vat");
    // clang-format off
    QTest::newRow("net 100 at 19") << "net" << "100" << "19" << "119,00" << "19,00";
    QTest::newRow("net 1000 at 19") << "net" << "1000" << "19" << "1.190,00" << "190,00";
    QTest::newRow("net 1000 at 7") << "net" << "1000" << "7" << "1.070,00" << "70,00";
    // The exact tax is 18,9981 and the exact gross 118,9881, rounded separately to 19,00 and
    // 118,99.
    QTest::newRow("net 99,99 at 19") << "net" << "99,99" << "19" << "118,99" << "19,00";
    QTest::newRow("net 1234,56 at 19") << "net" << "1234,56" << "19" << "1.469,13" << "234,57";
    QTest::newRow("gross 119 at 19") << "gross" << "119" << "19" << "100,00" << "19,00";
    // 100 / 1,19 is 84,0336..., shown as 84,03, and the tax of 15,9663... as 15,97.
    QTest::newRow("gross 100 at 19") << "gross" << "100" << "19" << "84,03" << "15,97";
    QTest::newRow("gross 1000 at 19") << "gross" << "1000" << "19" << "840,34" << "159,66";
    QTest::newRow("gross 1190 at 7") << "gross" << "1190" << "7" << "1.112,15" << "77,85";
    QTest::newRow("tie: net 2,50 at 7") << "net" << "2,50" << "7" << "2,68" << "0,18";
    QTest::newRow("typed rate 19,5") << "net" << "100" << "19,5" << "119,50" << "19,50";
    QTest::newRow("typed rate 19.5") << "net" << "100" << "19.5" << "119,50" << "19,50";
    QTest::newRow("typed net 12.5") << "net" << "12.5" << "19" << "14,88" << "2,38";
    QTest::newRow("formatted net again") << "net" << "1.000,00" << "19" << "1.190,00" << "190,00";
    QTest::newRow("letters") << "net" << "abc" << "19" << "0,00" << "0,00";
    QTest::newRow("no -0,00") << "net" << "-0" << "19" << "0,00" << "0,00";
    // Net is gross divided by 1 + rate / 100, which is zero at -100. Even a gross of 0 gives no
    // result, as any net would fit. From net the same rate only multiplies, so that direction
    // works two rows on.
    QTest::newRow("rate -100 gross") << "gross" << "119" << "-100" << "" << "";
    QTest::newRow("rate -100 gross 0") << "gross" << "0" << "-100" << "" << "";
    QTest::newRow("rate -100 net") << "net" << "50" << "-100" << "0,00" << "-50,00";
    QTest::newRow("overflow") << "net" << "1" + QString(308, '0') << "19" << "" << "";
    QTest::newRow("input inf") << "net" << "inf" << "19" << "0,00" << "0,00";
    // An empty rate reads as 0, so net and gross are equal and the tax is zero.
    QTest::newRow("empty rate") << "net" << "100" << "" << "100,00" << "0,00";
    // Exact to the cent far beyond a double's 15 to 17 digits.
    QTest::newRow("16-digit gross at 19") << "gross" << "1234567890123456" << "19" << "1.037.452.008.507.105,88" << "197.115.881.616.350,12";
    QTest::newRow("18-digit net at 19") << "net" << "123456789012345678" << "19" << "146.913.578.924.691.356,82" << "23.456.789.912.345.678,82";
    QTest::newRow("18 nines net at 19") << "net" << "999999999999999999" << "19" << "1.189.999.999.999.999.998,81" << "189.999.999.999.999.999,81";
    QTest::newRow("18-digit net at 7.5") << "net" << "123456789012345678" << "7.5" << "132.716.048.188.271.603,85" << "9.259.259.175.925.925,85";
    QTest::newRow("18-digit gross at 7,5") << "gross" << "123456789012345678" << "7,5" << "114.843.524.662.647.142,33" << "8.613.264.349.698.535,67";
    QTest::newRow("21 digits at 0") << "net" << "999999999999999999999" << "0" << "999.999.999.999.999.999.999,00" << "0,00";
    QTest::newRow("21-digit results") << "net" << "100000000000000000000" << "19" << "119.000.000.000.000.000.000,00" << "19.000.000.000.000.000.000,00";
    QTest::newRow("gross at 19,5") << "gross" << "100" << "19,5" << "83,68" << "16,32";
    // Beyond the exact range no result is shown rather than a wrong one.
    QTest::newRow("35 fives") << "net" << QString(35, '5') << "19" << "" << "";
    QTest::newRow("22 digits") << "net" << "1000000000000000000000" << "0" << "" << "";
    // The limit holds for results too: the entered 21 digits are allowed, but 1,19 times that
    // amount needs 22.
    QTest::newRow("result of 22 digits") << "net" << "999999999999999999999" << "19" << "" << "";
    // Rounding the ,995 carries through all the nines to a 22-digit number, so the size has to be
    // checked after rounding.
    QTest::newRow("rounding up to 22 digits") << "net" << "999999999999999999999,995" << "0" << "" << "";
    QTest::newRow("gross 22 digits") << "gross" << "1000000000000000000000" << "19" << "" << "";
    QTest::newRow("long pasted digits") << "net" << "1" + QString(10000, '0') << "19" << "" << "";
    // A rate may have up to five digits before the comma and six after it. Anything longer gives
    // empty results, not a silently shortened rate.
    QTest::newRow("rate of seven decimals") << "net" << "100" << "19,0000001" << "" << "";
    QTest::newRow("rate of six decimals") << "net" << "100" << "19,000001" << "119,00" << "19,00";
    // Zeros at the end of the fraction add nothing to the value and do not count towards the six
    // decimals.
    QTest::newRow("rate with trailing zeros") << "net" << "100" << "19,5" + QString(400, '0') << "119,50" << "19,50";
    QTest::newRow("rate of six digits") << "net" << "100" << "100000" << "" << "";
    QTest::newRow("rate of five digits") << "net" << "100" << "99999" << "100.099,00" << "99.999,00";
    QTest::newRow("rate -100 gross at 22 digits") << "gross" << "1000000000000000000000" << "-100" << "" << "";
    // The divisor here is 0,00000001, so a gross of 1 gives a net of 100 million. The tax is gross
    // minus net, hence negative.
    QTest::newRow("rate -99,999999 gross") << "gross" << "1" << "-99,999999" << "100.000.000,00" << "-99.999.999,00";
    // Fractions: below a double's range, and digits beyond those kept exactly, which count
    // only where they cannot change a shown cent.
    QTest::newRow("fraction below a double") << "net" << "0," + QString(400, '0') + "1" << "19" << "0,00" << "0,00";
    QTest::newRow("gross fraction below a double") << "gross" << "0," + QString(400, '0') + "1" << "19" << "0,00" << "0,00";
    QTest::newRow("just above a tie") << "net" << "2,50" + QString(40, '0') + "1" << "7" << "2,68" << "0,18";
    // The exact gross lies just below 2,675 and the tax just below 0,175, so both round down. As a
    // double the entry would become 2.5 and show 2,68 and 0,18.
    QTest::newRow("just below a tie") << "net" << "2,49999999999999999999" << "7" << "2,67" << "0,17";
    QTest::newRow("negative just below a tie") << "net" << "-2,49999999999999999999" << "7" << "-2,67" << "-0,17";
    QTest::newRow("just below a cent at 0") << "net" << "0,00499999999999999999" << "0" << "0,00" << "0,00";
    // Seven percent of this is a hair under the half cent 0,005, too close to call without the
    // dropped digits. Both results stay empty, although the gross of about 0,076 would be clear by
    // itself.
    QTest::newRow("dropped digits decide") << "net" << "0,07142857142857142857" << "7" << "" << "";
    QTest::newRow("long pasted fraction") << "gross" << "119," + QString(10000, '0') + "1" << "19" << "100,00" << "19,00";
    // Negative amounts and rates, and ties: each value is rounded from its own exact value,
    // not from another shown one.
    QTest::newRow("negative net") << "net" << "-2,50" << "7" << "-2,68" << "-0,18";
    QTest::newRow("negative gross") << "gross" << "-119" << "19" << "-100,00" << "-19,00";
    QTest::newRow("negative rate") << "net" << "100" << "-19" << "81,00" << "-19,00";
    // The exact values are 2,325 and -0,175. Both are ties and move away from zero, so the shown
    // 2,50 and -0,18 do not add up to the shown 2,33. Deriving one from the other would give 2,32.
    QTest::newRow("negative rate on a tie") << "net" << "2,50" << "-7" << "2,33" << "-0,18";
    // 1,23 / 1,2 is exactly 1,025 and the tax 0,205. Both round up, so together they show one cent
    // more than the gross.
    QTest::newRow("net on a tie") << "gross" << "1,23" << "20" << "1,03" << "0,21";
    QTest::newRow("net on a tie at 100") << "gross" << "1,01" << "100" << "0,51" << "0,51";
    QTest::newRow("three decimals typed") << "net" << "1,005" << "19" << "1,20" << "0,19";
    QTest::newRow("three decimals at 0") << "gross" << "0,605" << "0" << "0,61" << "0,00";
    QTest::newRow("three decimals at -100") << "net" << "1,265" << "-100" << "0,00" << "-1,27";
    // The gross of 0,58786 and the tax of 0,09386 come from the typed 0,494, not from an entry
    // first rounded to 0,49.
    QTest::newRow("three decimals, each rounded") << "net" << "0,494" << "19" << "0,59" << "0,09";
    // clang-format on
  }
  void calculation() {
    QFETCH(QString, direction);
    QFETCH(QString, entered);
    QFETCH(QString, rate);
    QFETCH(QString, other);
    QFETCH(QString, vat);
    // Every direction other than "net" is taken as gross, so a misspelt word in a row would run
    // the wrong calculation without notice.
    const Zafo::AmountResult r =
        direction == "net" ? Zafo::NetToGross(entered, rate) : Zafo::GrossToNet(entered, rate);
    QCOMPARE(r.other, other);
    QCOMPARE(r.vat, vat);
  }

  // Leaving a field formats its own text: the typed digits stay, decimals beyond two are
  // rounded half away from zero, and a text beyond the exact range stays as typed.
  void reformatting_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("plain") << "100" << "100,00";
    QTest::newRow("grouped") << "1190" << "1.190,00";
    QTest::newRow("formatted") << "1.190,00" << "1.190,00";
    // An empty field stays empty, whereas a text without any number, as in the next row, turns
    // into 0,00.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("letters") << "abc" << "0,00";
    QTest::newRow("too large to show") << "9" + QString(400, '9') << "9" + QString(400, '9');
    QTest::newRow("18 digits") << "123456789012345678" << "123.456.789.012.345.678,00";
    QTest::newRow("18 digits with decimals") << "123456789012345678,99" << "123.456.789.012.345.678,99";
    QTest::newRow("21 digits") << "999999999999999999999" << "999.999.999.999.999.999.999,00";
    QTest::newRow("22 digits") << "1000000000000000000000" << "1000000000000000000000";
    // The entry itself has 21 digits before the comma, but rounding would make it 22, so the text
    // is left alone.
    QTest::newRow("rounding up to 22 digits") << "999999999999999999999,995" << "999999999999999999999,995";
    QTest::newRow("35 fives") << QString(35, '5') << QString(35, '5');
    QTest::newRow("tie 1,005") << "1,005" << "1,01";
    QTest::newRow("tie 2,675") << "2,675" << "2,68";
    QTest::newRow("below the tie") << "1,00499" << "1,00";
    QTest::newRow("carry into the integer") << "999,995" << "1.000,00";
    // Doubles of this size are 0.25 apart and cannot hold ,785. The row passes only if the digits
    // are taken from the text.
    QTest::newRow("16 digits with a tie") << "1234567890123456,785" << "1.234.567.890.123.456,79";
    QTest::newRow("negative") << "-1234567890123456,785" << "-1.234.567.890.123.456,79";
    QTest::newRow("no -0,00") << "-0,004" << "0,00";
    QTest::newRow("leading zeros") << "000123" << "123,00";
    QTest::newRow("fraction below a double") << "0," + QString(400, '0') + "1" << "0,00";
    // However many fours follow, the third decimal is below five and the rest cannot lift it, so
    // this stays 0,00. Rounding digit by digit from the end has to be avoided for the same reason.
    QTest::newRow("long fraction just below a tie") << "0,00" + QString(400, '4') << "0,00";
    QTest::newRow("long fraction just above a tie") << "0,005" + QString(400, '0') + "1" << "0,01";
    QTest::newRow("trailing letters") << "12,5 EUR" << "12,50";
    // clang-format on
  }
  void reformatting() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(Zafo::ReformattedAmount(typed), shown);
  }

  void longPastedTextIsReadInOnePass() {
    // 400 000 characters of zero groups before the decimal comma. Reading them once took
    // seconds per key release while every separator copied the rest of the text.
    QString text = QStringLiteral("0");
    // Every group is full, so all 100000 points are grouping separators and the text is a long
    // zero followed by ,5.
    for (int i = 0; i < 100000; ++i) text += QStringLiteral(".000");
    text += QStringLiteral(",5");
    QCOMPARE(Zafo::AmountFromText(text), 0.5);
    QCOMPARE(Zafo::ReformattedAmount(text), QStringLiteral("0,50"));
    // 0,5 at 19 percent is exactly 0,595 gross and 0,095 tax, both ties that round up. No time is
    // measured; slow reading would show as a long run.
    const Zafo::AmountResult r = Zafo::NetToGross(text, QStringLiteral("19"));
    QCOMPARE(r.other, QStringLiteral("0,60"));
    QCOMPARE(r.vat, QStringLiteral("0,10"));
  }

  // The text must be exactly one carriage return, character 13. A line feed, an empty text and two
  // returns in a row are all refused.
  void onlyReturnIsSwallowed() {
    QVERIFY(Zafo::IsReturnKey(QString(QChar(13))));
    QVERIFY(!Zafo::IsReturnKey(QStringLiteral("\n")));
    QVERIFY(!Zafo::IsReturnKey(QStringLiteral("a")));
    QVERIFY(!Zafo::IsReturnKey(QString()));
    QVERIFY(!Zafo::IsReturnKey(QStringLiteral("\r\r")));
  }

  void otherLocaleSeparators() {
    // Passed explicitly, so the default locale stays German for the other tests. Grouping and
    // decimal separators swap places compared with 1.190,50.
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    QCOMPARE(Zafo::AmountText(1190.5, en), QStringLiteral("1,190.50"));
  }
};

ZAFO_CORE_TEST_MAIN(TestAmount)
#include "tst_amount.moc"
