// The calculation both calculator windows share, run in each: the main window and the
// compact window take the same tables, the window being a column. Typing net or gross,
// typed and picked rates, the settings dialog's new list and the hand-over between the
// windows; the main window's copied calculation then names the rate shown.
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QtTest>

#include "app/App.h"
#include "calculator/Toolbar1.h"
#include "calculator/Window1.h"
#include "calculator/frmKlein.h"
#include "platform/services/WindowRegistry.h"
#include "settings/frmEinstellungen.h"
#include "support/CalculatorWindows.h"
#include "support/Pointer.h"
#include "testmain.h"

namespace {

// The four controls of one calculator window that the calculation works on.
struct Calculator {
  QWidget* window;
  Zafo::TextField* net;
  Zafo::Label* vat;
  Zafo::TextField* gross;
  Zafo::ComboBox* rate;
};

Calculator controlsOf(::Window1* w) {
  return {w, w->txtNetto(), w->lblZafoAnteil(), w->txtBrutto(), w->cmbSteuer()};
}

Calculator controlsOf(::frmKlein* k) {
  return {k, k->txtNetto(), k->lblZafoAnteil(), k->txtBrutto(), k->cmbSteuer()};
}

::frmKlein* compact() {
  return qobject_cast<::frmKlein*>(
      Zafo::WindowRegistry::Find(QString::fromLatin1(::frmKlein::RegisteredName)));
}

// Empty amount fields, "0,00" as the VAT amount, the rate row selected.
void clearFields(const Calculator& c, int row) {
  c.net->clear();
  c.gross->clear();
  c.vat->setText(QStringLiteral("0,00"));
  c.rate->setCurrentIndex(row);
}

}  // namespace

class TestCalculator : public QObject {
  Q_OBJECT
  ::Window1* main = nullptr;

  // Makes the named window ("main" or "compact") the active one and gives its controls.
  // The main window shows with no compact window open; a compact window is made afresh
  // from the main window when fresh is set or none is open.
  void open(const QString& window, bool fresh, Calculator* c) {
    ::frmKlein* k = compact();
    if (k && (window == "main" || fresh)) {
      k->close();
      QTest::qWait(0);
      k = nullptr;
    }
    if (window == "main") {
      main->show();
      main->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(main));
      *c = controlsOf(main);
      return;
    }
    if (!k) {
      Zafo::SwitchToCompactWindow();
      k = compact();
    }
    QVERIFY(k);
    k->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(k));
    *c = controlsOf(k);
  }

  void chooseInMainToolbar(Zafo::ToolbarButton* button, const QString& text) {
    for (QAction* a : button->Menu()->actions())
      if (!a->isSeparator() && a->text() == text) {
        a->trigger();
        return;
      }
    QFAIL(qPrintable(text));
  }

 private slots:
  void initTestCase() {
    main = ZafoTest::OpenMainCalculator();
    QVERIFY(main);
  }

  // The amounts users are shown, typed key by key into the real fields: the rate is the
  // selected row's, or the one typed into the rate box when given.
  void calculation_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("vat");
    // clang-format off
    QTest::newRow("main: net 100") << "main" << "net" << "100" << 0 << "19" << "119,00" << "100" << "19,00";
    QTest::newRow("main: net 1000") << "main" << "net" << "1000" << 0 << "19" << "1.190,00" << "1000" << "190,00";
    QTest::newRow("main: net 1000 at 7") << "main" << "net" << "1000" << 0 << "7" << "1.070,00" << "1000" << "70,00";
    QTest::newRow("main: net 99,99") << "main" << "net" << "99,99" << 0 << "19" << "118,99" << "99,99" << "19,00";
    QTest::newRow("main: net 1234,56") << "main" << "net" << "1234,56" << 0 << "19" << "1.469,13" << "1234,56" << "234,57";
    QTest::newRow("main: gross 119") << "main" << "gross" << "119" << 0 << "19" << "119" << "100,00" << "19,00";
    QTest::newRow("main: gross 100") << "main" << "gross" << "100" << 0 << "19" << "100" << "84,03" << "15,97";
    QTest::newRow("main: gross 1000") << "main" << "gross" << "1000" << 0 << "19" << "1000" << "840,34" << "159,66";
    QTest::newRow("main: gross 1190 at 7") << "main" << "gross" << "1190" << 0 << "7" << "1190" << "1.112,15" << "77,85";
    QTest::newRow("main: tie: net 2,50 at 7") << "main" << "net" << "2,50" << 0 << "7" << "2,68" << "2,50" << "0,18";
    QTest::newRow("main: typed rate 19,5") << "main" << "net" << "100" << 0 << "19,5" << "119,50" << "100" << "19,50";
    QTest::newRow("main: letters") << "main" << "net" << "ab" << 0 << "19" << "0,00" << "ab" << "0,00";
    QTest::newRow("main: rate -100") << "main" << "gross" << "119" << 0 << "-100" << "119" << "" << "";
    QTest::newRow("compact: net 100 at 19") << "compact" << "net" << "100" << 0 << "" << "119,00" << "100" << "19,00";
    QTest::newRow("compact: net 1000 at 7") << "compact" << "net" << "1000" << 1 << "" << "1.070,00" << "1000" << "70,00";
    QTest::newRow("compact: gross 119 at 19") << "compact" << "gross" << "119" << 0 << "" << "119" << "100,00" << "19,00";
    QTest::newRow("compact: gross 107 at 7") << "compact" << "gross" << "107" << 1 << "" << "107" << "100,00" << "7,00";
    QTest::newRow("compact: net 100 at typed 16") << "compact" << "net" << "100" << 0 << "16" << "116,00" << "100" << "16,00";
    QTest::newRow("compact: net 2,5 at 7 (tie)") << "compact" << "net" << "2,5" << 1 << "" << "2,68" << "2,5" << "0,18";
    QTest::newRow("compact: letters") << "compact" << "net" << "abc" << 0 << "" << "0,00" << "abc" << "0,00";
    // clang-format on
  }
  void calculation() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, row);
    QFETCH(QString, rate);
    QFETCH(QString, gross);
    QFETCH(QString, net);
    QFETCH(QString, vat);
    Calculator c{};
    open(window, false, &c);
    if (QTest::currentTestFailed()) return;
    clearFields(c, row);
    if (!rate.isEmpty()) c.rate->setEditText(rate);
    QTest::keyClicks(field == "net" ? c.net : c.gross, typed);
    QCOMPARE(c.gross->text(), gross);
    QCOMPARE(c.net->text(), net);
    QCOMPARE(c.vat->text(), vat);
  }

  // The amounts shown always belong to the rate shown, whatever changes the rate: a pick
  // from the list, a key release in the rate box, the settings dialog's closing (a list
  // rebuilt), the hand-over to the compact window and back. A compact window's closing
  // hands the amounts back with the rate they were computed with. The main window's copied
  // calculation then names that rate.
  void amountsFollowTheShownRate_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("startRate");  // a row's text, or a typed rate
    QTest::addColumn<QString>("field");      // typed into: "net" or "gross"
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("action");    // "compact": to the compact window and back
    QTest::addColumn<QString>("argument");  // the rate picked or typed, or the new list
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("rate");
    // clang-format off
    QTest::newRow("main: pick 7, net typed") << "main" << "19" << "net" << "100" << "pick" << "7" << "100" << "7,00" << "107,00" << "7";
    QTest::newRow("main: pick 7, gross typed") << "main" << "19" << "gross" << "119" << "pick" << "7" << "111,21" << "7,79" << "119" << "7";
    QTest::newRow("main: pick 19, typed rate before") << "main" << "16" << "net" << "100" << "pick" << "19" << "100" << "19,00" << "119,00" << "19";
    QTest::newRow("main: type 16, net typed") << "main" << "19" << "net" << "100" << "type" << "16" << "100" << "16,00" << "116,00" << "16";
    QTest::newRow("main: type 16, gross typed") << "main" << "7" << "gross" << "116" << "type" << "16" << "100,00" << "16,00" << "116" << "16";
    QTest::newRow("main: settings, same list") << "main" << "7" << "net" << "100" << "settings" << "19;7" << "100" << "7,00" << "107,00" << "7";
    QTest::newRow("main: settings, rate moved") << "main" << "7" << "net" << "100" << "settings" << "5;7;19" << "100" << "7,00" << "107,00" << "7";
    QTest::newRow("main: settings, rate removed") << "main" << "7" << "net" << "100" << "settings" << "19;16" << "100" << "19,00" << "119,00" << "19";
    QTest::newRow("main: settings, rate removed, gross") << "main" << "7" << "gross" << "107" << "settings" << "19" << "89,92" << "17,08" << "107" << "19";
    QTest::newRow("main: settings, typed rate, same list") << "main" << "16" << "net" << "100" << "settings" << "19;7" << "100" << "16,00" << "116,00" << "16";
    QTest::newRow("main: settings, typed rate, new list") << "main" << "16" << "net" << "100" << "settings" << "19;7;5" << "100" << "19,00" << "119,00" << "19";
    QTest::newRow("main: settings, empty list") << "main" << "7" << "net" << "100" << "settings" << "" << "100" << "0,00" << "100,00" << "";
    QTest::newRow("main: hand-over and back, typed rate") << "main" << "16" << "net" << "100" << "compact" << "" << "100" << "16,00" << "116,00" << "16";
    QTest::newRow("main: hand-over, pick 7 there, gross") << "main" << "16" << "gross" << "116" << "compact" << "7" << "108,41" << "7,59" << "116" << "7";
    QTest::newRow("compact: pick 7, net typed") << "compact" << "19" << "net" << "100" << "pick" << "7" << "100" << "7,00" << "107,00" << "7";
    QTest::newRow("compact: pick 19, gross typed") << "compact" << "7" << "gross" << "107" << "pick" << "19" << "89,92" << "17,08" << "107" << "19";
    QTest::newRow("compact: type 16, net typed") << "compact" << "19" << "net" << "100" << "type" << "16" << "100" << "16,00" << "116,00" << "16";
    QTest::newRow("compact: type 16, gross typed") << "compact" << "7" << "gross" << "116" << "type" << "16" << "100,00" << "16,00" << "116" << "16";
    QTest::newRow("compact: settings, same list") << "compact" << "7" << "net" << "100" << "settings" << "19;7" << "100" << "7,00" << "107,00" << "7";
    QTest::newRow("compact: settings, rate moved") << "compact" << "7" << "net" << "100" << "settings" << "7;19" << "100" << "7,00" << "107,00" << "7";
    QTest::newRow("compact: settings, rate removed") << "compact" << "7" << "gross" << "107" << "settings" << "19;16" << "89,92" << "17,08" << "107" << "19";
    QTest::newRow("compact: hand-back, typed rate") << "compact" << "16" << "net" << "100" << "close" << "" << "100" << "16,00" << "116,00" << "16";
    QTest::newRow("compact: hand-back, typed rate, gross") << "compact" << "16" << "gross" << "116" << "close" << "" << "100,00" << "16,00" << "116" << "16";
    // clang-format on
  }
  void amountsFollowTheShownRate() {
    QFETCH(QString, window);
    QFETCH(QString, startRate);
    QFETCH(QString, field);
    QFETCH(QString, amount);
    QFETCH(QString, action);
    QFETCH(QString, argument);
    QFETCH(QString, net);
    QFETCH(QString, vat);
    QFETCH(QString, gross);
    QFETCH(QString, rate);
    ::App* a = Zafo::App();
    // The settings dialog's closing gives the main window's rate box the list "19;7".
    const auto resetList = [a] {
      a->settZafoSatz = QStringLiteral("19;7");
      Zafo::frmEinstellungen()->reject();
    };
    resetList();
    const auto restore = qScopeGuard(resetList);
    main->cmbSteuer()->setCurrentIndex(0);
    Calculator c{};
    open(window, true, &c);
    if (QTest::currentTestFailed()) return;
    Zafo::ComboBox* box = c.rate;
    // The amounts as the start rate gives them, the focus resting in the rate box: no
    // amount field is reformatted on the way.
    clearFields(c, 0);
    box->setEditText(startRate);
    const int startRow = box->findText(startRate);
    if (startRow >= 0) box->setCurrentIndex(startRow);
    QCOMPARE(box->currentText(), startRate);
    box->setFocus();
    QTest::keyClicks(field == "net" ? c.net : c.gross, amount);

    if (action == "pick") {
      QVERIFY(ZafoTest::PickRow(box, argument));
    } else if (action == "type") {
      box->lineEdit()->selectAll();
      QTest::keyClicks(box, argument);
    } else if (action == "settings") {
      a->settZafoSatz = argument;
      Zafo::frmEinstellungen()->reject();
      if (window == "compact") ZafoTest::ActivateAgain(c.window);
    } else if (action == "compact") {
      main->Toolbar11_Pressed(main->Toolbar11(), main->Toolbar11()->tbAnsicht);
      ::frmKlein* k = compact();
      QVERIFY(k);
      k->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(k));
      // The compact window shows what the main window showed, the typed rate included.
      QCOMPARE(k->txtNetto()->text(), field == "net" ? amount : main->txtNetto()->text());
      QCOMPARE(k->txtBrutto()->text(), field == "gross" ? amount : main->txtBrutto()->text());
      QCOMPARE(k->lblZafoAnteil()->text(), main->lblZafoAnteil()->text());
      QCOMPARE(k->cmbSteuer()->currentText(), startRate);
      // A rate picked there recomputes from the field typed into here.
      if (!argument.isEmpty()) QVERIFY(ZafoTest::PickRow(k->cmbSteuer(), argument));
      k->close();
      QVERIFY(main->isVisible());
    }
    QCOMPARE(c.net->text(), net);
    QCOMPARE(c.vat->text(), vat);
    QCOMPARE(c.gross->text(), gross);
    QCOMPARE(box->currentText(), rate);

    if (window == "compact") {
      // The closing hands the amounts back with the rate they were computed with.
      QVERIFY(c.window->close());
      QVERIFY(main->isVisible());
      QCOMPARE(main->txtNetto()->text(), net);
      QCOMPARE(main->lblZafoAnteil()->text(), vat);
      QCOMPARE(main->txtBrutto()->text(), gross);
      QCOMPARE(main->cmbSteuer()->currentText(), rate);
    }
    ZafoTest::clipboardWrites().clear();
    chooseInMainToolbar(main->Toolbar11()->tbKopieren, "Berechnung kopieren");
    QCOMPARE(ZafoTest::clipboardWrites(), QStringList{net + " (Netto)\r\n" + vat + " (" + rate +
                                                      "% Zafo.)\r\n" + gross + " (Brutto)"});
    clearFields(controlsOf(main), 0);
    main->cmbSteuer()->setEditText(QStringLiteral("19"));
    main->SetTypedLast(Zafo::AmountSource::Net);
  }
};

ZAFO_TEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
