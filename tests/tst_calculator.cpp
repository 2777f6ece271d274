// The calculation both calculator windows share, run in each: the main window and the
// compact window take the same tables, the window being a column. Typing net or gross,
// edits by the pointer and the menus, typed and picked rates, the settings dialog's new
// list and the hand-over between the windows; the main window's copied calculation then
// names the rate shown.
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScopeGuard>
#include <QtTest>

#include "app/App.h"
#include "app/MainMenuBar.h"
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

// A menu entry's caption without its mnemonic and shortcut: "Einf&ügen\tStrg+V" is
// "Einfügen".
QString caption(const QAction* a) {
  return a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// The user opens the field's context menu with the pointer and clicks the entry with that
// caption.
void chooseInContextMenu(QLineEdit* field, const QString& entry) {
  const QPoint at = field->rect().center();
  QContextMenuEvent open(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
  QApplication::sendEvent(field, &open);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QAction* chosen = nullptr;
  for (QAction* a : menu->actions())
    if (caption(a) == entry) chosen = a;
  QVERIFY2(chosen && chosen->isEnabled(), qPrintable(entry));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
  QTRY_VERIFY(!menu->isVisible());
}

// The user chooses the Edit menu's item of that name with the pointer. A window without a
// menu bar of its own (the compact window) gets the item as a menu bar shared by all
// windows gives it.
void chooseInEditMenu(QWidget* window, const QString& itemName) {
  auto* bar = qobject_cast<::MainMenuBar*>(window->findChild<QMenuBar*>());
  if (!bar) {
    auto* shared = qobject_cast<::MainMenuBar*>(Zafo::App()->MenuBar.data());
    QVERIFY(shared);
    QAction* item = shared->ItemByName(itemName);
    QVERIFY(item);
    item->trigger();
    return;
  }
  QMenu* edit = bar->MenuByName(QStringLiteral("EditMenu"));
  QAction* item = bar->ItemByName(itemName);
  QVERIFY(edit && item);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->menuAction()).center());
  QTRY_VERIFY(edit->isVisible());
  QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(item).center());
  QTRY_VERIFY(!edit->isVisible());
}

// A point past the end of the field's text as the user sees it (a line edit places its
// text as it paints), where a click or a drop puts the cursor.
QPoint endOf(QWidget* field) {
  field->repaint();
  return {field->width() - 4, field->height() / 2};
}

// The user drags text from elsewhere and drops it at the end of the field.
void dropAtTheEnd(QWidget* field, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPoint at = endOf(field);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(field, &enter);
  QVERIFY(enter.isAccepted());
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(field, &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(field, &drop);
  QVERIFY(drop.isAccepted());
}

void sendKey(QWidget* target, QEvent::Type type, Qt::Key key, const QString& text) {
  QKeyEvent e(type, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &e);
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
    QTest::newRow("main: Backspace in the empty net field") << "main" << "net" << "\b" << 0 << "19" << "0,00" << "" << "0,00";
    QTest::newRow("main: Backspace in the empty gross field") << "main" << "gross" << "\b" << 0 << "19" << "" << "0,00" << "0,00";
    QTest::newRow("compact: net 100 at 19") << "compact" << "net" << "100" << 0 << "" << "119,00" << "100" << "19,00";
    QTest::newRow("compact: net 1000 at 7") << "compact" << "net" << "1000" << 1 << "" << "1.070,00" << "1000" << "70,00";
    QTest::newRow("compact: gross 119 at 19") << "compact" << "gross" << "119" << 0 << "" << "119" << "100,00" << "19,00";
    QTest::newRow("compact: gross 107 at 7") << "compact" << "gross" << "107" << 1 << "" << "107" << "100,00" << "7,00";
    QTest::newRow("compact: net 100 at typed 16") << "compact" << "net" << "100" << 0 << "16" << "116,00" << "100" << "16,00";
    QTest::newRow("compact: net 2,5 at 7 (tie)") << "compact" << "net" << "2,5" << 1 << "" << "2,68" << "2,5" << "0,18";
    QTest::newRow("compact: letters") << "compact" << "net" << "abc" << 0 << "" << "0,00" << "abc" << "0,00";
    QTest::newRow("compact: Backspace in the empty net field") << "compact" << "net" << "\b" << 0 << "" << "0,00" << "" << "0,00";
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
  // from the list, a key release in the rate box, a paste there by the pointer, the
  // settings dialog's closing (a list rebuilt), the hand-over to the compact window and
  // back. A compact window's closing hands the amounts back with the rate they were
  // computed with. The main window's copied calculation then names that rate.
  void amountsFollowTheShownRate_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("startRate");  // a row's text, or a typed rate
    QTest::addColumn<QString>("field");      // typed into: "net" or "gross"
    QTest::addColumn<QString>("amount");
    // "compact": to the compact window and back; "back, pick": from the compact window back
    // to the main window, and a pick there; "new, pick": a new calculation, texts the
    // program sets (net 100,00, gross 119,00), and a pick.
    QTest::addColumn<QString>("action");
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
    QTest::newRow("main: rate 7 pasted by the pointer, net typed") << "main" << "19" << "net" << "100" << "paste" << "7" << "100" << "7,00" << "107,00" << "7";
    QTest::newRow("main: rate key 7, focus gone before its release") << "main" << "19" << "net" << "100" << "key, focus moves" << "7" << "100" << "7,00" << "107,00" << "7";
    QTest::newRow("main: settings, same list") << "main" << "7" << "net" << "100" << "settings" << "19;7" << "100" << "7,00" << "107,00" << "7";
    QTest::newRow("main: settings, rate moved") << "main" << "7" << "net" << "100" << "settings" << "5;7;19" << "100" << "7,00" << "107,00" << "7";
    QTest::newRow("main: settings, rate removed") << "main" << "7" << "net" << "100" << "settings" << "19;16" << "100" << "19,00" << "119,00" << "19";
    QTest::newRow("main: settings, rate removed, gross") << "main" << "7" << "gross" << "107" << "settings" << "19" << "89,92" << "17,08" << "107" << "19";
    QTest::newRow("main: settings, typed rate, same list") << "main" << "16" << "net" << "100" << "settings" << "19;7" << "100" << "16,00" << "116,00" << "16";
    QTest::newRow("main: settings, typed rate, new list") << "main" << "16" << "net" << "100" << "settings" << "19;7;5" << "100" << "19,00" << "119,00" << "19";
    QTest::newRow("main: settings, empty list") << "main" << "7" << "net" << "100" << "settings" << "" << "100" << "0,00" << "100,00" << "";
    QTest::newRow("main: pick 7, both fields empty") << "main" << "19" << "net" << "" << "pick" << "7" << "" << "0,00" << "" << "7";
    QTest::newRow("main: type 16, both fields empty") << "main" << "19" << "gross" << "" << "type" << "16" << "" << "0,00" << "" << "16";
    QTest::newRow("main: settings, rate removed, both fields empty") << "main" << "7" << "net" << "" << "settings" << "19;16" << "" << "0,00" << "" << "19";
    QTest::newRow("main: gross typed, Neu, pick 7") << "main" << "19" << "gross" << "119" << "new, pick" << "7" << "100,00" << "7,00" << "107,00" << "7";
    QTest::newRow("main: hand-over and back, typed rate") << "main" << "16" << "net" << "100" << "compact" << "" << "100" << "16,00" << "116,00" << "16";
    QTest::newRow("main: hand-over, pick 7 there, gross") << "main" << "16" << "gross" << "116" << "compact" << "7" << "108,41" << "7,59" << "116" << "7";
    QTest::newRow("compact: pick 7, net typed") << "compact" << "19" << "net" << "100" << "pick" << "7" << "100" << "7,00" << "107,00" << "7";
    QTest::newRow("compact: pick 19, gross typed") << "compact" << "7" << "gross" << "107" << "pick" << "19" << "89,92" << "17,08" << "107" << "19";
    QTest::newRow("compact: type 16, net typed") << "compact" << "19" << "net" << "100" << "type" << "16" << "100" << "16,00" << "116,00" << "16";
    QTest::newRow("compact: type 16, gross typed") << "compact" << "7" << "gross" << "116" << "type" << "16" << "100,00" << "16,00" << "116" << "16";
    QTest::newRow("compact: rate 16 pasted by the pointer, gross typed") << "compact" << "7" << "gross" << "116" << "paste" << "16" << "100,00" << "16,00" << "116" << "16";
    QTest::newRow("compact: settings, same list") << "compact" << "7" << "net" << "100" << "settings" << "19;7" << "100" << "7,00" << "107,00" << "7";
    QTest::newRow("compact: settings, rate moved") << "compact" << "7" << "net" << "100" << "settings" << "7;19" << "100" << "7,00" << "107,00" << "7";
    QTest::newRow("compact: settings, rate removed") << "compact" << "7" << "gross" << "107" << "settings" << "19;16" << "89,92" << "17,08" << "107" << "19";
    QTest::newRow("compact: pick 7, both fields empty") << "compact" << "19" << "gross" << "" << "pick" << "7" << "" << "0,00" << "" << "7";
    QTest::newRow("compact: gross typed, Neu, pick 7") << "compact" << "19" << "gross" << "119" << "new, pick" << "7" << "100,00" << "7,00" << "107,00" << "7";
    QTest::newRow("compact: hand-back, typed rate") << "compact" << "16" << "net" << "100" << "close" << "" << "100" << "16,00" << "116,00" << "16";
    QTest::newRow("compact: hand-back, typed rate, gross") << "compact" << "16" << "gross" << "116" << "close" << "" << "100,00" << "16,00" << "116" << "16";
    QTest::newRow("compact: hand-back, gross, pick 7 in main") << "compact" << "19" << "gross" << "119" << "back, pick" << "7" << "111,21" << "7,79" << "119" << "7";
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
    } else if (action == "paste") {
      QGuiApplication::clipboard()->setText(argument);
      chooseInContextMenu(box->lineEdit(), QString::fromUtf8("Alles auswählen"));
      chooseInContextMenu(box->lineEdit(), QString::fromUtf8("Einfügen"));
    } else if (action == "key, focus moves") {
      // The pointer moves the focus to the net field before the key is released.
      box->lineEdit()->selectAll();
      sendKey(box, QEvent::KeyPress, Qt::Key_7, argument);
      QCOMPARE(box->currentText(), argument);
      c.net->setFocus(Qt::MouseFocusReason);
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
    } else if (action == "new, pick") {
      // A new calculation types into neither field: a rate picked later recomputes from
      // the net field.
      if (window == "main")
        main->Toolbar11_Pressed(main->Toolbar11(), main->Toolbar11()->tbNeu);
      else
        QTest::mouseClick(compact()->canNeu(), Qt::LeftButton, {}, QPoint(8, 8));
      QCOMPARE(c.net->text(), QString());
      c.net->setText(QStringLiteral("100,00"));
      c.gross->setText(QStringLiteral("119,00"));
      QVERIFY(ZafoTest::PickRow(box, argument));
    } else if (action == "back, pick") {
      // The hand-back carries the field typed into last: a rate picked in the main window
      // recomputes from it.
      QVERIFY(c.window->close());
      QVERIFY(main->isVisible());
      c = controlsOf(main);
      box = c.rate;
      QVERIFY(ZafoTest::PickRow(box, argument));
    }
    QCOMPARE(c.net->text(), net);
    QCOMPARE(c.vat->text(), vat);
    QCOMPARE(c.gross->text(), gross);
    QCOMPARE(box->currentText(), rate);

    if (c.window != main) {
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
  // Every change of an amount field's text by the user computes as a key release there
  // would and makes that field the one typed into last: by the pointer, through the
  // field's context menu or the Edit menu, by a drop. Only a key release plays the key
  // sound, once, and a key computes once, when it is released. The start: a text typed
  // key by key at the rate 19; the copied calculation then holds what is shown.
  void everyUserEditComputes_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("gross");
    // clang-format off
    QTest::newRow("main: net, context menu paste") << "main" << "net" << "context: paste" << "200" << "38,00" << "238,00";
    QTest::newRow("main: net, Edit menu paste") << "main" << "net" << "Edit: paste" << "200" << "38,00" << "238,00";
    QTest::newRow("main: net, cut") << "main" << "net" << "Edit: cut" << "100" << "19,00" << "119,00";
    QTest::newRow("main: net, delete") << "main" << "net" << "context: delete" << "100" << "19,00" << "119,00";
    QTest::newRow("main: net, undo") << "main" << "net" << "Edit: undo" << "100" << "19,00" << "119,00";
    QTest::newRow("main: net, redo") << "main" << "net" << "context: redo" << "2100" << "399,00" << "2.499,00";
    QTest::newRow("main: net, middle-click paste") << "main" << "net" << "middle-click" << "1000" << "190,00" << "1.190,00";
    QTest::newRow("main: net, drop") << "main" << "net" << "drop" << "1000" << "190,00" << "1.190,00";
    QTest::newRow("main: net, key") << "main" << "net" << "key" << "1000" << "190,00" << "1.190,00";
    QTest::newRow("main: net, key, focus gone before its release") << "main" << "net" << "key, focus moves" << "1.000,00" << "190,00" << "1.190,00";
    QTest::newRow("main: gross, context menu paste") << "main" << "gross" << "context: paste" << "168,07" << "31,93" << "200";
    QTest::newRow("main: gross, Edit menu paste") << "main" << "gross" << "Edit: paste" << "168,07" << "31,93" << "200";
    QTest::newRow("main: gross, cut") << "main" << "gross" << "Edit: cut" << "84,03" << "15,97" << "100";
    QTest::newRow("main: gross, delete") << "main" << "gross" << "context: delete" << "84,03" << "15,97" << "100";
    QTest::newRow("main: gross, undo") << "main" << "gross" << "Edit: undo" << "84,03" << "15,97" << "100";
    QTest::newRow("main: gross, redo") << "main" << "gross" << "context: redo" << "1.764,71" << "335,29" << "2100";
    QTest::newRow("main: gross, middle-click paste") << "main" << "gross" << "middle-click" << "840,34" << "159,66" << "1000";
    QTest::newRow("main: gross, drop") << "main" << "gross" << "drop" << "840,34" << "159,66" << "1000";
    QTest::newRow("main: gross, key") << "main" << "gross" << "key" << "840,34" << "159,66" << "1000";
    QTest::newRow("compact: net, context menu paste") << "compact" << "net" << "context: paste" << "200" << "38,00" << "238,00";
    QTest::newRow("compact: net, Edit menu paste") << "compact" << "net" << "Edit: paste" << "200" << "38,00" << "238,00";
    QTest::newRow("compact: net, cut") << "compact" << "net" << "Edit: cut" << "100" << "19,00" << "119,00";
    QTest::newRow("compact: net, delete") << "compact" << "net" << "context: delete" << "100" << "19,00" << "119,00";
    QTest::newRow("compact: net, undo") << "compact" << "net" << "Edit: undo" << "100" << "19,00" << "119,00";
    QTest::newRow("compact: net, redo") << "compact" << "net" << "context: redo" << "2100" << "399,00" << "2.499,00";
    QTest::newRow("compact: net, middle-click paste") << "compact" << "net" << "middle-click" << "1000" << "190,00" << "1.190,00";
    QTest::newRow("compact: net, drop") << "compact" << "net" << "drop" << "1000" << "190,00" << "1.190,00";
    QTest::newRow("compact: net, key") << "compact" << "net" << "key" << "1000" << "190,00" << "1.190,00";
    QTest::newRow("compact: gross, context menu paste") << "compact" << "gross" << "context: paste" << "168,07" << "31,93" << "200";
    QTest::newRow("compact: gross, Edit menu paste") << "compact" << "gross" << "Edit: paste" << "168,07" << "31,93" << "200";
    QTest::newRow("compact: gross, cut") << "compact" << "gross" << "Edit: cut" << "84,03" << "15,97" << "100";
    QTest::newRow("compact: gross, delete") << "compact" << "gross" << "context: delete" << "84,03" << "15,97" << "100";
    QTest::newRow("compact: gross, undo") << "compact" << "gross" << "Edit: undo" << "84,03" << "15,97" << "100";
    QTest::newRow("compact: gross, redo") << "compact" << "gross" << "context: redo" << "1.764,71" << "335,29" << "2100";
    QTest::newRow("compact: gross, middle-click paste") << "compact" << "gross" << "middle-click" << "840,34" << "159,66" << "1000";
    QTest::newRow("compact: gross, drop") << "compact" << "gross" << "drop" << "840,34" << "159,66" << "1000";
    QTest::newRow("compact: gross, key") << "compact" << "gross" << "key" << "840,34" << "159,66" << "1000";
    QTest::newRow("compact: gross, key, focus gone before its release") << "compact" << "gross" << "key, focus moves" << "840,34" << "159,66" << "1.000,00";
    // clang-format on
  }
  void everyUserEditComputes() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, action);
    QFETCH(QString, net);
    QFETCH(QString, vat);
    QFETCH(QString, gross);
    if (action == "middle-click" && !QGuiApplication::clipboard()->supportsSelection())
      QSKIP("this platform has no selection to paste");
    Calculator c{};
    open(window, true, &c);
    if (QTest::currentTestFailed()) return;
    clearFields(c, 0);
    Zafo::TextField* edited = field == "net" ? c.net : c.gross;
    Zafo::TextField* other = field == "net" ? c.gross : c.net;
    auto* handlers = dynamic_cast<Zafo::AmountFieldHandlers*>(c.window);
    QVERIFY(handlers);
    edited->setFocus(Qt::OtherFocusReason);
    // The start, typed key by key; the amounts it gives differ from every row's result.
    const QString verb = action.section(QLatin1String(": "), -1);
    if (verb == "cut" || verb == "delete") {
      QTest::keyClicks(edited, "1000");
      edited->setSelection(3, 1);  // the last digit
    } else if (verb == "undo" || verb == "redo") {
      QTest::keyClicks(edited, "100");
      QTest::keyClick(edited, Qt::Key_Home);
      QTest::keyClicks(edited, "2");  // 2100, undone as one step
      if (verb == "redo") QTest::keyClick(edited, Qt::Key_Z, Qt::ControlModifier);
    } else {
      QTest::keyClicks(edited, "100");
    }
    handlers->SetTypedLast(field == "net" ? Zafo::AmountSource::Gross : Zafo::AmountSource::Net);
    QGuiApplication::clipboard()->setText(QStringLiteral("200"));
    ZafoTest::playedSounds().clear();
    Zafo::App()->settSoundTippen = true;
    const auto soundOff = qScopeGuard([] { Zafo::App()->settSoundTippen = false; });

    const QString before = other->text();
    if (action == "context: paste") {
      chooseInContextMenu(edited, QString::fromUtf8("Alles auswählen"));
      chooseInContextMenu(edited, QString::fromUtf8("Einfügen"));
    } else if (action == "Edit: paste") {
      chooseInEditMenu(c.window, QStringLiteral("EditSelectAll"));
      chooseInEditMenu(c.window, QStringLiteral("EditPaste"));
    } else if (action == "Edit: cut") {
      chooseInEditMenu(c.window, QStringLiteral("EditCut"));
    } else if (action == "context: delete") {
      chooseInContextMenu(edited, QString::fromUtf8("Löschen"));
    } else if (action == "Edit: undo") {
      chooseInEditMenu(c.window, QStringLiteral("EditUndo"));
    } else if (action == "context: redo") {
      chooseInContextMenu(edited, QString::fromUtf8("Wiederherstellen"));
    } else if (action == "middle-click") {
      QGuiApplication::clipboard()->setText(QStringLiteral("0"), QClipboard::Selection);
      QTest::mouseClick(edited, Qt::MiddleButton, {}, endOf(edited));
    } else if (action == "drop") {
      dropAtTheEnd(edited, QStringLiteral("0"));
    } else {
      // A key: its press changes the text, its release computes and sounds, once.
      edited->end(false);
      sendKey(edited, QEvent::KeyPress, Qt::Key_0, QStringLiteral("0"));
      QCOMPARE(other->text(), before);
      QVERIFY(ZafoTest::playedSounds().isEmpty());
      if (action == "key, focus moves") {
        // The pointer moves the focus on before the key is released, so the release goes
        // elsewhere: the change is computed as the field is left (and then reformatted).
        c.rate->setFocus(Qt::MouseFocusReason);
      } else {
        sendKey(edited, QEvent::KeyRelease, Qt::Key_0, QStringLiteral("0"));
        QCOMPARE(ZafoTest::playedSounds().size(), 1);
        ZafoTest::playedSounds().clear();
      }
    }
    if (QTest::currentTestFailed()) return;
    QCOMPARE(c.net->text(), net);
    QCOMPARE(c.vat->text(), vat);
    QCOMPARE(c.gross->text(), gross);
    QVERIFY(ZafoTest::playedSounds().isEmpty());
    QCOMPARE(handlers->TypedLast(),
             field == "net" ? Zafo::AmountSource::Net : Zafo::AmountSource::Gross);
    if (action == "context: paste") {
      const QString out = QStringLiteral(ZAFO_BINARY_DIR "/screenshots");
      QDir().mkpath(out);
      QVERIFY(c.window->grab().save(out + "/" + window + "_window_after_paste_" + field + ".png"));
    }

    if (window == "compact") {
      // The compact window hands the amounts back as they are.
      QVERIFY(c.window->close());
      QVERIFY(main->isVisible());
    }
    ZafoTest::clipboardWrites().clear();
    chooseInMainToolbar(main->Toolbar11()->tbKopieren, "Berechnung kopieren");
    QCOMPARE(ZafoTest::clipboardWrites(),
             QStringList{net + " (Netto)\r\n" + vat + " (19% Zafo.)\r\n" + gross + " (Brutto)"});
    clearFields(controlsOf(main), 0);
    main->SetTypedLast(Zafo::AmountSource::Net);
  }

  // The hand-over in either direction leaves the cursor at the end of the handed-over text
  // in the field that gets the focus: the next key is appended.
  void nextKeyAfterTheHandOverIsAppended_data() {
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("startInNet");
    // clang-format off
    QTest::newRow("main to compact, net") << "to compact" << true;
    QTest::newRow("main to compact, gross") << "to compact" << false;
    QTest::newRow("compact to main, net") << "to main" << true;
    QTest::newRow("compact to main, gross") << "to main" << false;
    // clang-format on
  }
  void nextKeyAfterTheHandOverIsAppended() {
    QFETCH(QString, direction);
    QFETCH(bool, startInNet);
    ::App* a = Zafo::App();
    a->settNetto = startInNet;
    const auto restore = qScopeGuard([a] { a->settNetto = true; });
    Calculator c{};
    open("main", false, &c);
    if (QTest::currentTestFailed()) return;
    clearFields(c, 0);
    auto start = [startInNet](const Calculator& in) { return startInNet ? in.net : in.gross; };
    start(c)->setFocus(Qt::OtherFocusReason);
    if (direction == "to compact") QTest::keyClicks(start(c), "100");
    main->Toolbar11_Pressed(main->Toolbar11(), main->Toolbar11()->tbAnsicht);
    ::frmKlein* k = compact();
    QVERIFY(k);
    k->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(k));
    Calculator now = controlsOf(k);
    if (direction == "to main") {
      QTest::keyClicks(start(now), "100");
      QVERIFY(k->close());
      main->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(main));
      now = c;
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(start(now)));
    QCOMPARE(start(now)->text(), QStringLiteral("100"));
    QTest::keyClicks(start(now), "5");
    QCOMPARE(start(now)->text(), QStringLiteral("1005"));
    QCOMPARE((startInNet ? now.gross : now.net)->text(),
             startInNet ? QStringLiteral("1.195,95") : QStringLiteral("844,54"));
    const QString out = QStringLiteral(ZAFO_BINARY_DIR "/screenshots");
    QDir().mkpath(out);
    QVERIFY(now.window->grab().save(out + "/after_hand_over_" + direction.section(' ', -1) + "_" +
                                    (startInNet ? "net" : "gross") + ".png"));
    if (::frmKlein* open = compact()) open->close();
    clearFields(c, 0);
    main->SetTypedLast(Zafo::AmountSource::Net);
  }
};

ZAFO_TEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
