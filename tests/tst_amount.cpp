#include <QtTest>
#include <limits>

#include "calculator/Amount.h"
#include "testmain.h"

// Conversion, formatting and the two calculations, under the German default locale that
// the test main sets.
class TestAmount : public QObject {
  Q_OBJECT
 private slots:
  void conversion_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("grouped") << "1.190,00" << 1190.0;
    QTest::newRow("decimal comma") << "12,5" << 12.5;
    QTest::newRow("plain") << "100" << 100.0;
    QTest::newRow("rate with decimals") << "19,5" << 19.5;
    QTest::newRow("negative") << "-5,25" << -5.25;
    QTest::newRow("leading blanks") << "  42" << 42.0;
    QTest::newRow("trailing letters") << "12,5 EUR" << 12.5;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("second comma ends the number") << "1,2,3" << 1.2;
    QTest::newRow("inf is no number") << "inf" << 0.0;
    QTest::newRow("nan is no number") << "nan" << 0.0;
    QTest::newRow("point groups anywhere") << "1.5" << 15.0;
  }
  void conversion() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(Zafo::AmountFromText(text), value);
  }

  void formatting_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("grouping") << 1190.0 << "1.190,00";
    QTest::newRow("two decimals") << 19.0 << "19,00";
    QTest::newRow("below one") << 0.5 << "0,50";
    QTest::newRow("zero") << 0.0 << "0,00";
    QTest::newRow("millions") << 1234567.891 << "1.234.567,89";
    QTest::newRow("negative") << -5.0 << "-5,00";
    QTest::newRow("negative zero") << -0.0 << "0,00";
    QTest::newRow("tiny negative") << -0.004 << "0,00";
    QTest::newRow("negative tie") << -0.175 << "-0,18";
    QTest::newRow("tie on the decimal value") << 2.675 << "2,68";
    QTest::newRow("tie 1,005") << 1.005 << "1,01";
    QTest::newRow("carry into integer") << 999.995 << "1.000,00";
    QTest::newRow("below tie") << 0.17499 << "0,17";
    QTest::newRow("tiny") << 1e-300 << "0,00";
    QTest::newRow("huge stays a number") << 1e20 << "100.000.000.000.000.000.000,00";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "";
  }
  void formatting() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Zafo::AmountText(value), text);
  }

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
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("vat");
    QTest::newRow("net 100 at 19") << "net" << "100" << "19" << "119,00" << "19,00";
    QTest::newRow("net 1000 at 19") << "net" << "1000" << "19" << "1.190,00" << "190,00";
    QTest::newRow("net 1000 at 7") << "net" << "1000" << "7" << "1.070,00" << "70,00";
    QTest::newRow("net 99,99 at 19") << "net" << "99,99" << "19" << "118,99" << "19,00";
    QTest::newRow("net 1234,56 at 19") << "net" << "1234,56" << "19" << "1.469,13" << "234,57";
    QTest::newRow("gross 119 at 19") << "gross" << "119" << "19" << "100,00" << "19,00";
    QTest::newRow("gross 100 at 19") << "gross" << "100" << "19" << "84,03" << "15,97";
    QTest::newRow("gross 1000 at 19") << "gross" << "1000" << "19" << "840,34" << "159,66";
    QTest::newRow("gross 1190 at 7") << "gross" << "1190" << "7" << "1.112,15" << "77,85";
    QTest::newRow("tie: net 2,50 at 7") << "net" << "2,50" << "7" << "2,68" << "0,18";
    QTest::newRow("typed rate 19,5") << "net" << "100" << "19,5" << "119,50" << "19,50";
    QTest::newRow("formatted net again") << "net" << "1.000,00" << "19" << "1.190,00"
                                         << "190,00";
    QTest::newRow("letters") << "net" << "abc" << "19" << "0,00" << "0,00";
    QTest::newRow("no -0,00") << "net" << "-0" << "19" << "0,00" << "0,00";
    QTest::newRow("rate -100 gross") << "gross" << "119" << "-100" << "" << "";
    QTest::newRow("rate -100 gross 0") << "gross" << "0" << "-100" << "" << "";
    QTest::newRow("rate -100 net") << "net" << "50" << "-100" << "0,00" << "-50,00";
    QTest::newRow("overflow") << "net" << "1" + QString(308, '0') << "19" << "" << "";
    QTest::newRow("input inf") << "net" << "inf" << "19" << "0,00" << "0,00";
    QTest::newRow("empty rate") << "net" << "100" << "" << "100,00" << "0,00";
  }
  void calculation() {
    QFETCH(QString, direction);
    QFETCH(QString, entered);
    QFETCH(QString, rate);
    QFETCH(QString, other);
    QFETCH(QString, vat);
    const Zafo::AmountResult r = direction == "net" ? Zafo::NetToGross(entered, rate)
                                                    : Zafo::GrossToNet(entered, rate);
    QCOMPARE(r.other, other);
    QCOMPARE(r.vat, vat);
  }

  void reformatting() {
    QCOMPARE(Zafo::ReformattedAmount("100"), QStringLiteral("100,00"));
    QCOMPARE(Zafo::ReformattedAmount("1190"), QStringLiteral("1.190,00"));
    QCOMPARE(Zafo::ReformattedAmount("1.190,00"), QStringLiteral("1.190,00"));
    QCOMPARE(Zafo::ReformattedAmount(""), QString());
    QCOMPARE(Zafo::ReformattedAmount("abc"), QStringLiteral("0,00"));
    // Too large to show: the text stays as typed rather than vanishing.
    const QString huge = "9" + QString(400, '9');
    QCOMPARE(Zafo::ReformattedAmount(huge), huge);
  }

  void longPastedTextIsReadInOnePass() {
    // 400 000 characters of zero groups before the decimal comma. Reading them once took
    // seconds per key release while every separator copied the rest of the text.
    QString text;
    for (int i = 0; i < 200000; ++i) text += QStringLiteral("0.");
    text += QStringLiteral("0,5");
    QCOMPARE(Zafo::AmountFromText(text), 0.5);
    QCOMPARE(Zafo::ReformattedAmount(text), QStringLiteral("0,50"));
    const Zafo::AmountResult r = Zafo::NetToGross(text, QStringLiteral("19"));
    QCOMPARE(r.other, QStringLiteral("0,60"));
    QCOMPARE(r.vat, QStringLiteral("0,10"));
  }

  void onlyReturnIsSwallowed() {
    QVERIFY(Zafo::IsReturnKey(QString(QChar(13))));
    QVERIFY(!Zafo::IsReturnKey(QStringLiteral("\n")));
    QVERIFY(!Zafo::IsReturnKey(QStringLiteral("a")));
    QVERIFY(!Zafo::IsReturnKey(QString()));
    QVERIFY(!Zafo::IsReturnKey(QStringLiteral("\r\r")));
  }

  void otherLocaleSeparators() {
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    QCOMPARE(Zafo::AmountFromText("1,190.50", en), 1190.5);
    QCOMPARE(Zafo::AmountText(1190.5, en), QStringLiteral("1,190.50"));
  }
};

ZAFO_TEST_MAIN(TestAmount)
#include "tst_amount.moc"
