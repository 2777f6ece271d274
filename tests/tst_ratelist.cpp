// The rate list text and the rows of a list: joining (ZeilenVerketten) and dividing.
#include <QTableWidget>
#include <QtTest>

#include "core/RateList.h"
#include "settings/ZeilenVerketten.h"
#include "testmain.h"

// Checks that ZeilenVerketten joins rows into one text with ";" and that Zafo::SplitZafoSatz
// divides such a text into rows again. The joining cases run through both the string list form and
// the table form, which must agree. Dividing and then joining gives back the stored text, except
// for leading separators, which the join drops.
class TestRateList : public QObject {
  Q_OBJECT
 private slots:
  // The expected texts equal a plain join with ";" from which the leading separators are then
  // removed. Inner and trailing empty rows therefore survive, while those at the start vanish.
  void joinTable_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("joined");
    // clang-format off
    QTest::newRow("19, 7") << QStringList{"19", "7"} << "19;7";
    QTest::newRow("no rows") << QStringList{} << "";
    QTest::newRow("one empty row") << QStringList{""} << "";
    QTest::newRow("empty row, 19") << QStringList{"", "19"} << "19";
    QTest::newRow("19, empty row, 7") << QStringList{"19", "", "7"} << "19;;7";
    QTest::newRow("19, 7, empty row") << QStringList{"19", "7", ""} << "19;7;";
    // Separators inside the first row's own text are dropped as well, not just those that come
    // from empty rows.
    QTest::newRow(";5, 7") << QStringList{";5", "7"} << "5;7";
    QTest::newRow("one row 7;16") << QStringList{"7;16"} << "7;16";
    QTest::newRow("single blank") << QStringList{" "} << " ";
    // A plain join would give ";;;;3;": the four leading separators go, the trailing one stays for
    // the last empty row.
    QTest::newRow("two empty rows, then ;;3") << QStringList{"", "", ";;3", ""} << "3;";
    QTest::newRow("kept as typed") << QStringList{"abc", "7,5", " 19 ", "7"} << "abc;7,5; 19 ;7";
    // clang-format on
  }
  void joinTable() {
    QFETCH(QStringList, rows);
    QFETCH(QString, joined);
    QCOMPARE(ZeilenVerketten(rows), joined);

    // The list-control form reads column 0 and leaves the list as it was.
    QTableWidget list(0, 1);
    // The table takes ownership of each item, so nothing has to be deleted here.
    for (const QString& r : rows) {
      list.insertRow(list.rowCount());
      list.setItem(list.rowCount() - 1, 0, new QTableWidgetItem(r));
    }
    QCOMPARE(ZeilenVerketten(&list), joined);
    QCOMPARE(list.rowCount(), rows.size());
  }

  // Row 1 gets no item, so item(1, 0) is a null pointer; it must still keep its place between the
  // two separators.
  void rowWithoutItemCountsAsEmpty() {
    QTableWidget list(3, 1);
    list.setItem(0, 0, new QTableWidgetItem("19"));
    list.setItem(2, 0, new QTableWidgetItem("7"));
    QCOMPARE(ZeilenVerketten(&list), QStringLiteral("19;;7"));
  }

  void splitThenJoinGivesTheStoredText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    // clang-format off
    QTest::newRow("default") << "19;7" << QStringList{"19", "7"};
    // An empty text means no rows at all, not one empty row as a plain split would give.
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("no separator") << "16" << QStringList{"16"};
    QTest::newRow("inner empty") << "19;;7" << QStringList{"19", "", "7"};
    QTest::newRow("trailing") << "19;7;" << QStringList{"19", "7", ""};
    QTest::newRow("blank") << " " << QStringList{" "};
    // clang-format on
  }
  // The rows are checked on their own first, since two errors that cancel out could still restore
  // the text.
  void splitThenJoinGivesTheStoredText() {
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    QCOMPARE(Zafo::SplitZafoSatz(text), rows);
    QCOMPARE(ZeilenVerketten(Zafo::SplitZafoSatz(text)), text);
  }

  void leadingSeparatorIsDroppedOnTheWayBack() {
    // A text edited by hand with a leading ";" gives an empty first row, which the next
    // join drops.
    QCOMPARE(Zafo::SplitZafoSatz(";19"), (QStringList{"", "19"}));
    QCOMPARE(ZeilenVerketten(Zafo::SplitZafoSatz(";19")), QStringLiteral("19"));
  }
};

ZAFO_TEST_MAIN(TestRateList)
#include "tst_ratelist.moc"
