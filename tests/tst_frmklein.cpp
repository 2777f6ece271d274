#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTableWidget>
#include <QtTest>

#include "app/App.h"
#include "calculator/Toolbar1.h"
#include "calculator/Window1.h"
#include "calculator/frmKlein.h"
#include "core/Exceptions.h"
#include "core/GraffitiSettings.h"
#include "platform/pack/GraffitiTooltip.h"
#include "platform/services/WindowRegistry.h"
#include "settings/conEinstellungen3.h"
#include "settings/frmEinstellungen.h"
#include "support/CalculatorWindows.h"
#include "support/Pointer.h"
#include "support/TextShown.h"
#include "testmain.h"

namespace {

// Records what the window holds when its opening starts, before the opening changes it.
class DesignProbe : public ::frmKlein {
 public:
  // The start values cannot be mistaken for a recorded state: QComboBox reports -1 when nothing is
  // selected, so a row still at -2 means the opening event never ran.
  QStringList rows;
  int row = -2;
  QString vatText;
  // Replaces the window's own opening handler without calling it, so the recorded values are those
  // of the finished design and nothing the real opening does can blur them.
  void Event_Opening() override {
    for (int i = 0; i < cmbSteuer()->count(); ++i) rows << cmbSteuer()->itemText(i);
    row = cmbSteuer()->currentIndex();
    vatText = lblZafoAnteil()->text();
  }
};

::frmKlein* compact() {
  // Looks the window up by its registered name instead of asking Zafo::frmKlein() for it, so the
  // check itself brings no window into being. qobject_cast turns a missing window, or one of
  // another type, into null.
  return qobject_cast<::frmKlein*>(
      Zafo::WindowRegistry::Find(QString::fromLatin1(::frmKlein::RegisteredName)));
}

// Reads the list entries in order, empty ones included. A rate typed into the edit field is not an
// entry and does not show up here.
QStringList rowsOf(QComboBox* box) {
  QStringList rows;
  for (int i = 0; i < box->count(); ++i) rows << box->itemText(i);
  return rows;
}

}  // namespace

class TestFrmKlein : public QObject {
  Q_OBJECT
  ::Window1* main = nullptr;
  ::frmKlein* k = nullptr;

  // Closes an open compact window and switches to a fresh, active one.
  void openCompact() {
    // Closing comes first because the switch should build a new window. The zero wait then lets
    // pending events run, deferred deletions among them, before the switch.
    if (::frmKlein* open = compact()) open->close();
    QTest::qWait(0);
    Zafo::SwitchToCompactWindow();
    k = compact();
    QVERIFY(k);
    // The switch alone does not guarantee that the window system has made the window active yet.
    // Waiting here means the first activation is over before a slot looks at the rows or the
    // focus.
    k->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(k));
  }

  // Another window takes the activation, then the compact window gets it back.
  void activateAgain() { ZafoTest::ActivateAgain(k); }

  // The tax label needs its own reset, since emptying the amount fields in code does not
  // recalculate it. "0,00" is also the text a new calculation leaves there.
  void clearFields() {
    k->txtNetto()->clear();
    k->txtBrutto()->clear();
    k->lblZafoAnteil()->setText(QStringLiteral("0,00"));
  }

 private slots:
  void initTestCase() {
    main = ZafoTest::OpenMainCalculator();
    QVERIFY(main);
  }

  // The rows already come from the rate setting at this stage, while the tax label still holds its
  // design text "ZafoAnteil". That separates what construction does from what the opening does.
  void designBeforeOpening() {
    DesignProbe probe;
    probe.Construct();
    QCOMPARE(probe.rows, (QStringList{"19", "7"}));
    QCOMPARE(probe.row, 0);
    QCOMPARE(probe.vatText, QStringLiteral("ZafoAnteil"));
    QCOMPARE(probe.AuswahlSteuer, std::int64_t(0));
    probe.hide();
  }

  void switchHidesMainAndHandsOver() {
    main->txtNetto()->setText(QStringLiteral("100,00"));
    main->lblZafoAnteil()->setText(QStringLiteral("7,00"));
    main->txtBrutto()->setText(QStringLiteral("107,00"));
    main->cmbSteuer()->setCurrentIndex(1);
    main->cmbSteuer()->setEditText(QStringLiteral("16"));  // the amounts' rate, typed
    openCompact();
    QVERIFY(!main->isVisible());
    QCOMPARE(Zafo::Window1(), main);
    QVERIFY(!main->isVisible());
    QCOMPARE(Zafo::frmKlein(), k);  // a second call constructs nothing
    QCOMPARE(k->txtNetto()->text(), QStringLiteral("100,00"));
    QCOMPARE(k->lblZafoAnteil()->text(), QStringLiteral("7,00"));
    QCOMPARE(k->txtBrutto()->text(), QStringLiteral("107,00"));
    QCOMPARE(k->cmbSteuer()->currentIndex(), 1);
    QCOMPARE(k->cmbSteuer()->currentText(), QStringLiteral("16"));  // kept by the activation
    QCOMPARE(k->AuswahlSteuer, std::int64_t(1));
    QCOMPARE(k->focusWidget(), static_cast<QWidget*>(k->txtNetto()));
  }

  void windowDesign() {
    QCOMPARE(k->windowTitle(), QStringLiteral("Zafo. 2024"));
    QCOMPARE(k->size(), QSize(240, 117));
    // Minimum and maximum share the height 117, which fixes it. Only the width can change, from
    // 240 up to 32000.
    QCOMPARE(k->minimumSize(), QSize(240, 117));
    QCOMPARE(k->maximumSize(), QSize(32000, 117));
    QVERIFY(!(k->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(k->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(k->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!k->autoFillBackground());
    QVERIFY(!k->HasBackgroundColor);
    QCOMPARE(k->txtNetto()->placeholderText(), QStringLiteral("Netto"));
    QCOMPARE(k->txtBrutto()->placeholderText(), QStringLiteral("Brutto"));
    // The mask drops the vertical alignment bits, so the comparison is about left, centre and
    // right only.
    QCOMPARE(k->txtNetto()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(k->lblZafoAnteil()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(k->lblZafoAnteil()->TextColor(), Zafo::Color(0xFF2600));
    QCOMPARE(k->Label1()->text(), QStringLiteral("+%"));
    QCOMPARE(k->Label1()->TextColor(), Zafo::Color(0x000000));
    QVERIFY(!k->Label1()->Underline());
    QVERIFY(k->cmbSteuer()->isEditable());
    QVERIFY(!k->cmbSteuer()->completer());
    QVERIFY(!k->canNetto()->Backdrop().isNull());
    QVERIFY(!k->canNeu()->Backdrop().isNull());
    QVERIFY(!k->canNeu()->Backdrop().SameAs(k->canNetto()->Backdrop()));
    QCOMPARE(k->tooltipController()->Count(), 0);
    // The amount fields take text of any length.
    const QString longText(40000, QLatin1Char('1'));
    // 40000 characters is more than QLineEdit's default limit of 32767, so a field left at that
    // default would cut the text and fail the size check.
    k->txtNetto()->setText(longText);
    QCOMPARE(k->txtNetto()->text().size(), longText.size());
    k->txtNetto()->setText(QStringLiteral("100,00"));
    QVERIFY(k->IsEventImplemented("Activated"));
    QVERIFY(!k->IsEventImplemented("Resized"));
  }

  // Renders the window at its design width and widened into build/screenshots for looking
  // at.
  void screenshots() {
    // Only the saving is checked, not the look of the pictures. 400 is the same widened width that
    // the geometry table below uses.
    const QString out = QStringLiteral(ZAFO_BINARY_DIR "/screenshots");
    QDir().mkpath(out);
    k->resize(240, 117);
    QVERIFY(k->grab().save(out + "/compact_window.png"));
    k->resize(400, 117);
    QVERIFY(k->grab().save(out + "/compact_window_400.png"));
    k->resize(240, 117);
  }

  void controlsAndResizing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QRect>("at400");
    // clang-format off
    QTest::newRow("txtNetto") << "txtNetto" << QRect(92, 9, 100, 22) << QRect(92, 9, 260, 22);
    QTest::newRow("lblZafoAnteil") << "lblZafoAnteil" << QRect(92, 43, 100, 20) << QRect(92, 43, 260, 20);
    QTest::newRow("txtBrutto") << "txtBrutto" << QRect(92, 75, 100, 22) << QRect(92, 75, 260, 22);
    QTest::newRow("cmbSteuer") << "cmbSteuer" << QRect(20, 43, 59, 20) << QRect(20, 43, 59, 20);
    QTest::newRow("canNetto") << "canNetto" << QRect(204, 11, 16, 16) << QRect(364, 11, 16, 16);
    QTest::newRow("canBrutto") << "canBrutto" << QRect(204, 75, 16, 16) << QRect(364, 75, 16, 16);
    QTest::newRow("canSteuer") << "canSteuer" << QRect(204, 43, 16, 16) << QRect(364, 43, 16, 16);
    QTest::newRow("Label1") << "Label1" << QRect(54, 20, 26, 20) << QRect(54, 20, 26, 20);
    QTest::newRow("canNeu") << "canNeu" << QRect(20, 81, 16, 16) << QRect(20, 81, 16, 16);
    // clang-format on
  }
  void controlsAndResizing() {
    QFETCH(QString, name);
    QFETCH(QRect, design);
    QFETCH(QRect, at400);
    auto* c = k->findChild<QWidget*>(name);
    QVERIFY(c);
    QCOMPARE(c->parentWidget(), static_cast<QWidget*>(k));
    k->resize(240, 117);
    QCOMPARE(c->geometry(), design);
    k->resize(400, 117);
    QCOMPARE(k->size(), QSize(400, 117));
    QCOMPARE(c->geometry(), at400);
    k->resize(200, 300);  // below the minimum width, above the fixed height
    QCOMPARE(k->size(), QSize(240, 117));
    QCOMPARE(c->geometry(), design);
  }

  void focusAndKeys() {
    // Tab: net, gross, rate box, net again; icons and labels never take the focus.
    k->txtNetto()->setFocus();
    QTest::keyClick(k->txtNetto(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(k->txtBrutto()));
    QTest::keyClick(k->txtBrutto(), Qt::Key_Tab);
    QCOMPARE(k->focusWidget(), static_cast<QWidget*>(k->cmbSteuer()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(k->txtNetto()));
    for (QWidget* c :
         {static_cast<QWidget*>(k->canNetto()), static_cast<QWidget*>(k->canNeu()),
          static_cast<QWidget*>(k->Label1()), static_cast<QWidget*>(k->lblZafoAnteil())})
      QCOMPARE(c->focusPolicy(), Qt::NoFocus);
    // A click on an icon must leave the caret where the user was typing, so the net field still
    // has the focus afterwards.
    QTest::mouseClick(k->canSteuer(), Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(k->txtNetto()));

    // Return is swallowed, letters are typed.
    clearFields();
    k->cmbSteuer()->setCurrentIndex(0);
    // At row 0 a net of 1 gives 1 * 1.19 = 1,19. The letter typed after it changes the net text to
    // "1a" but not the gross amount, and Enter in the gross field leaves its text alone.
    QTest::keyClicks(k->txtNetto(), "1");
    QTest::keyClick(k->txtNetto(), Qt::Key_Return);
    QTest::keyClicks(k->txtNetto(), "a");
    QCOMPARE(k->txtNetto()->text(), QStringLiteral("1a"));
    QTest::keyClick(k->txtBrutto(), Qt::Key_Enter);
    QCOMPARE(k->txtBrutto()->text(), QStringLiteral("1,19"));
  }

  // Choosing 7 records the row but leaves the gross at 119,00, worked out at 19. The next key
  // turns the net into 1000 and is the first to use the new rate: 1.070,00.
  void rateChoiceComputesNothing() {
    clearFields();
    k->cmbSteuer()->setCurrentIndex(0);
    QTest::keyClicks(k->txtNetto(), "100");
    k->cmbSteuer()->setCurrentIndex(1);
    QCOMPARE(k->AuswahlSteuer, std::int64_t(1));
    QCOMPARE(k->txtBrutto()->text(), QStringLiteral("119,00"));
    QTest::keyClicks(k->txtNetto(), "0");
    QCOMPARE(k->txtBrutto()->text(), QStringLiteral("1.070,00"));
  }

  void typedRateKeepsTheSelectedRow() {
    // A rate typed like a row's text and the box left: the selected row stays, the typed
    // text is the rate, and the closing hands the selected row back.
    clearFields();
    k->cmbSteuer()->setCurrentIndex(1);
    k->cmbSteuer()->setFocus(Qt::TabFocusReason);
    k->cmbSteuer()->lineEdit()->selectAll();
    QTest::keyClicks(k->cmbSteuer()->lineEdit(), "19");
    QTest::keyClick(k->cmbSteuer()->lineEdit(), Qt::Key_Return);
    k->txtNetto()->setFocus(Qt::TabFocusReason);  // the box loses the focus
    QCOMPARE(k->cmbSteuer()->currentText(), QStringLiteral("19"));
    QCOMPARE(k->cmbSteuer()->currentIndex(), 1);
    QCOMPARE(k->AuswahlSteuer, std::int64_t(1));
    QTest::keyClicks(k->txtNetto(), "100");
    QCOMPARE(k->txtBrutto()->text(), QStringLiteral("119,00"));
    // An activation with the list unchanged keeps the typed rate the amounts belong to.
    activateAgain();
    QCOMPARE(k->cmbSteuer()->currentText(), QStringLiteral("19"));
    QCOMPARE(k->txtBrutto()->text(), QStringLiteral("119,00"));
    k->cmbSteuer()->setCurrentIndex(0);
  }

  void longTextsShowWhole() {
    clearFields();
    QLineEdit* rate = k->cmbSteuer()->lineEdit();
    k->cmbSteuer()->setFocus(Qt::TabFocusReason);
    rate->selectAll();
    QTest::keyClicks(rate, "19,25");
    k->txtBrutto()->setFocus(Qt::TabFocusReason);
    // The figures are picked to come out even: 11925000000 / 1.1925 = 10000000000, leaving
    // 1925000000 as tax. With separators and decimals these are long texts for fields 100 pixels
    // wide at the design width.
    QTest::keyClicks(k->txtBrutto(), "11925000000");
    k->txtNetto()->setFocus(Qt::TabFocusReason);  // the gross field is reformatted
    k->txtNetto()->clearFocus();
    QCOMPARE(k->txtNetto()->text(), QStringLiteral("10.000.000.000,00"));
    QCOMPARE(k->txtBrutto()->text(), QStringLiteral("11.925.000.000,00"));
    QCOMPARE(k->lblZafoAnteil()->text(), QStringLiteral("1.925.000.000,00"));
    const QString out = QStringLiteral(ZAFO_BINARY_DIR "/screenshots");
    QDir().mkpath(out);
    QVERIFY(k->grab().save(out + "/compact_window_long_texts.png"));
    for (QLineEdit* field :
         {rate, static_cast<QLineEdit*>(k->txtNetto()), static_cast<QLineEdit*>(k->txtBrutto())}) {
      // The helper returns a description of what is wrong, or an empty string if the text fits, so
      // a failure prints its reason.
      const QString problem = ZafoTest::WholeTextProblem(field);
      QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    const QString problem = ZafoTest::WholeTextProblem(k->lblZafoAnteil());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    k->cmbSteuer()->setCurrentIndex(0);
    clearFields();
  }

  // A text too wide for its field even in the smallest font shows its start once the
  // focus has left, in the amount fields and the rate box alike.
  void tooWideEvenShrunkShowsItsStart_data() {
    QTest::addColumn<QString>("control");
    // clang-format off
    QTest::newRow("net field") << "net";
    QTest::newRow("rate box") << "rate";
    // clang-format on
  }
  void tooWideEvenShrunkShowsItsStart() {
    QFETCH(QString, control);
    clearFields();
    QLineEdit* edit =
        control == "net" ? static_cast<QLineEdit*>(k->txtNetto()) : k->cmbSteuer()->lineEdit();
    QWidget* owner = control == "net" ? static_cast<QWidget*>(k->txtNetto()) : k->cmbSteuer();
    owner->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, QString(40, QLatin1Char('9')));
    QCOMPARE(edit->cursorPosition(), 40);
    k->txtBrutto()->setFocus(Qt::TabFocusReason);
    const QFont shown = edit->font();
    QVERIFY(QFontMetricsF(shown).horizontalAdvance(edit->text()) > edit->width());
    QCOMPARE(edit->cursorPosition(), 0);
    k->cmbSteuer()->setCurrentIndex(0);
    clearFields();
  }

  // Leaving a field tidies only its own text: "1234,5" becomes "1.234,50" while the gross stays as
  // it was. An emptied field is left empty and does not turn into "0,00".
  void focusLossReformats() {
    clearFields();
    k->txtNetto()->setFocus();
    QTest::keyClicks(k->txtNetto(), "1234,5");
    const QString gross = k->txtBrutto()->text();
    k->txtBrutto()->setFocus();  // the net field loses the focus
    QCOMPARE(k->txtNetto()->text(), QStringLiteral("1.234,50"));
    QCOMPARE(k->txtBrutto()->text(), gross);
    k->txtBrutto()->clear();
    k->txtNetto()->setFocus();  // an empty gross field stays empty
    QCOMPARE(k->txtBrutto()->text(), QString());
  }

  // Three keys are typed, but the third comes after the setting is switched off, so exactly two
  // sounds are expected. The setting is read at each key, not once when the window opens.
  void keySound() {
    ZafoTest::playedSounds().clear();
    Zafo::App()->settSoundTippen = true;
    QTest::keyClicks(k->txtNetto(), "1");
    QTest::keyClicks(k->txtBrutto(), "2");
    Zafo::App()->settSoundTippen = false;
    QTest::keyClicks(k->txtNetto(), "3");
    QCOMPARE(ZafoTest::playedSounds().size(), 2);
    QVERIFY(ZafoTest::playedSounds().first().endsWith("/mech-keyboard-02-102918.mp3"));
  }

  // A held key computes once, on its real release: the window system's auto-repeat
  // releases between the repeated presses neither compute nor play the key sound, in the
  // amount fields and in the rate box alike.
  void heldKeyComputesOnce_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("gross");
    // clang-format off
    QTest::newRow("net field, 111 at 19") << "net" << "132,09";
    QTest::newRow("rate box, 1000 at 111") << "rate" << "2.110,00";
    // clang-format on
  }
  void heldKeyComputesOnce() {
    QFETCH(QString, control);
    QFETCH(QString, gross);
    clearFields();
    k->cmbSteuer()->setCurrentIndex(0);
    QWidget* target = k->txtNetto();
    if (control == "rate") {
      QTest::keyClicks(k->txtNetto(), "1000");  // at 19 %: 1.190,00
      k->cmbSteuer()->setEditText(QString());
      target = k->cmbSteuer();
    }
    target->setFocus(Qt::OtherFocusReason);
    const QString before = k->txtBrutto()->text();
    ZafoTest::playedSounds().clear();
    Zafo::App()->settSoundTippen = true;
    const auto soundOff = qScopeGuard([] { Zafo::App()->settSoundTippen = false; });
    auto send = [target](QEvent::Type type, bool repeat) {
      QKeyEvent e(type, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), repeat);
      QApplication::sendEvent(target, &e);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 2; ++i) {
      send(QEvent::KeyRelease, true);
      QCOMPARE(k->txtBrutto()->text(), before);
      send(QEvent::KeyPress, true);
    }
    QVERIFY(ZafoTest::playedSounds().isEmpty());
    send(QEvent::KeyRelease, false);
    QCOMPARE(k->txtBrutto()->text(), gross);
    QCOMPARE(ZafoTest::playedSounds().size(), 1);
    clearFields();
    k->cmbSteuer()->setCurrentIndex(0);
  }

  void activationRebuildsAndKeepsRow() {
    // A changed list keeps the shown rate where it is still a row, at its new place.
    clearFields();
    k->cmbSteuer()->setCurrentIndex(1);
    QTest::keyClicks(k->txtNetto(), "100");
    Zafo::App()->settZafoSatz = QStringLiteral("5;19;7");
    activateAgain();
    QCOMPARE(rowsOf(k->cmbSteuer()), (QStringList{"5", "19", "7"}));
    QCOMPARE(k->cmbSteuer()->currentIndex(), 2);
    QCOMPARE(k->cmbSteuer()->currentText(), QStringLiteral("7"));
    QCOMPARE(k->AuswahlSteuer, std::int64_t(2));
    QCOMPARE(k->txtBrutto()->text(), QStringLiteral("107,00"));

    // A typed rate, or a row the list no longer has, gives way to the first row, and the
    // amounts follow it.
    k->cmbSteuer()->setEditText(QStringLiteral("16"));
    k->txtNetto()->clear();
    QTest::keyClicks(k->txtNetto(), "1000");
    QCOMPARE(k->txtBrutto()->text(), QStringLiteral("1.160,00"));
    Zafo::App()->settZafoSatz = QStringLiteral("19;7;5");
    activateAgain();
    QCOMPARE(k->cmbSteuer()->currentIndex(), 0);
    QCOMPARE(k->cmbSteuer()->currentText(), QStringLiteral("19"));
    QCOMPARE(k->AuswahlSteuer, std::int64_t(0));
    QCOMPARE(k->txtBrutto()->text(), QStringLiteral("1.190,00"));
    k->cmbSteuer()->setCurrentIndex(2);
    Zafo::App()->settZafoSatz = QStringLiteral("19");
    activateAgain();
    QCOMPARE(rowsOf(k->cmbSteuer()), (QStringList{"19"}));
    QCOMPARE(k->AuswahlSteuer, std::int64_t(0));
    QCOMPARE(k->lblZafoAnteil()->text(), QStringLiteral("190,00"));
    Zafo::App()->settZafoSatz = QStringLiteral("19;7");
    activateAgain();
    k->cmbSteuer()->setCurrentIndex(1);
    clearFields();
  }

  void tooltips() {
    GraffitiTooltip* tips = k->tooltipController();
    // Moving over a control before it was ever entered shows nothing and makes no item.
    ZafoTest::MovePointer(k->canNetto());
    // Holds only while no earlier slot has hovered over a control of this window, since an item is
    // made on the first entry and then kept.
    QCOMPARE(tips->Count(), 0);

    struct Row {
      QWidget* control;
      const char* text;
      int width;
    };
    // Text and greatest width for each control that has a tooltip. The gross icon is the
    // exception, with 200 instead of 600.
    const Row rows[] = {
        {k->lblZafoAnteil(), "Zafo-Anteil ausgehend vom Bruttobetrag.", 600},
        {k->canNetto(), "Nettobetrag kopieren", 600},
        {k->canSteuer(), "Zafo.-Anteil kopieren", 600},
        {k->canBrutto(), "Bruttobetrag kopieren", 200},
        {k->canNeu(), "Neue Berechnung", 600},
    };
    for (const Row& r : rows) {
      ZafoTest::Hover(r.control);
      GraffitiTooltipItem* item = tips->Item(r.control);
      QVERIFY(item);
      QCOMPARE(item->Text(), QString::fromUtf8(r.text));
      QCOMPARE(item->MaximumWidth(), r.width);
      QVERIFY(item->IsShown());
      QVERIFY(item->Window()->width() <= r.width);
      QCOMPARE(r.control->cursor().shape(), Qt::PointingHandCursor);
      ZafoTest::Unhover(r.control);
      QVERIFY(!item->IsShown());
      ZafoTest::Hover(r.control);  // reused, not made again
      QCOMPARE(tips->Item(r.control), item);
      QVERIFY(item->IsShown());
      ZafoTest::Unhover(r.control);
    }
    // Five controls were hovered twice each, so five items show that the second hover reused the
    // first one's item. The settings link has none.
    QCOMPARE(tips->Count(), 5);
    QVERIFY(!tips->Item(k->Label1()));

    // A press hides the tooltip; the next movement brings it back.
    ZafoTest::Hover(k->lblZafoAnteil());
    // The spy starts after the hover, so its count covers the click alone: press and release
    // together hide the tooltip once.
    QSignalSpy hidden(tips, &GraffitiTooltip::ItemHidden);
    QTest::mouseClick(k->lblZafoAnteil(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(hidden.size(), 1);
    QVERIFY(!tips->Item(k->lblZafoAnteil())->IsShown());
    ZafoTest::MovePointer(k->lblZafoAnteil());
    QVERIFY(tips->Item(k->lblZafoAnteil())->IsShown());
    ZafoTest::Unhover(k->lblZafoAnteil());
  }

  void tooltipStaysAtItsIconWhileThePointerMoves() {
    // The net icon's tooltip stands beside the icon and stays there however the pointer
    // moves within it; it never reaches the tax icon below.
    QWidget* icon = k->canNetto();
    // Everything is compared in screen coordinates, because the tooltip is a window of its own and
    // does not share the icon's coordinate system.
    const QRect iconRect(icon->mapToGlobal(QPoint(0, 0)), icon->size());
    // The test moves the real mouse pointer. The guard puts it back on every way out, including a
    // failed check.
    const auto restore = qScopeGuard([pointer = QCursor::pos()] { QCursor::setPos(pointer); });
    QCursor::setPos(iconRect.topLeft() + QPoint(1, 1));
    ZafoTest::Hover(icon);
    GraffitiTooltipItem* item = k->tooltipController()->Item(icon);
    QVERIFY(item && item->IsShown());
    const QRect shown = item->Window()->geometry();
    for (const QPoint& p : {QPoint(8, 8), QPoint(15, 15), QPoint(2, 14)}) {
      QCursor::setPos(iconRect.topLeft() + p);
      // The event carries the same spot twice, relative to the icon and on the screen, and the
      // real pointer is moved there too, so a handler sees one position whichever source it reads.
      QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(iconRect.topLeft() + p), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(icon, &e);
      QCOMPARE(item->Window()->geometry(), shown);
    }
    QVERIFY(!shown.intersects(iconRect));
    // Not touching the icon while covering the height of its centre means the tooltip is at the
    // left or right of it, not above or below.
    QVERIFY(shown.top() <= iconRect.center().y() && shown.bottom() >= iconRect.center().y());
    QVERIFY(!shown.intersects(
        QRect(k->canSteuer()->mapToGlobal(QPoint(0, 0)), k->canSteuer()->size())));
    ZafoTest::Unhover(icon);
  }

  // Two icons are pressed by calling their handlers and the third by a real click, so the
  // connection from mouse to handler is covered too. The empty gross field still causes a write,
  // which makes "" the third entry and leaves the clipboard empty.
  void copyIcons() {
    k->txtNetto()->setText(QStringLiteral("100,00"));
    k->lblZafoAnteil()->setText(QStringLiteral("19,00"));
    k->txtBrutto()->clear();
    ZafoTest::clipboardWrites().clear();
    // The tax label copies nothing.
    QVERIFY(!k->lblZafoAnteil_MouseDown(k->lblZafoAnteil(), 1, 1));
    QCOMPARE(ZafoTest::clipboardWrites().size(), 0);

    ZafoTest::Hover(k->canNetto());
    QVERIFY(!k->canNetto_MouseDown(k->canNetto(), 1, 1));
    QVERIFY(!k->tooltipController()->Item(k->canNetto())->IsShown());
    QVERIFY(!k->canSteuer_MouseDown(k->canSteuer(), 1, 1));
    QTest::mouseClick(k->canBrutto(), Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(ZafoTest::clipboardWrites(), (QStringList{"100,00", "19,00", ""}));
    QCOMPARE(Zafo::ClipboardText(), QString());
    QCOMPARE(ZafoTest::shownMessages().size(), 0);
    QCOMPARE(k->txtNetto()->text(), QStringLiteral("100,00"));
  }

  void newCalculation() {
    ZafoTest::playedSounds().clear();
    k->txtNetto()->setText(QStringLiteral("100"));
    k->txtBrutto()->setText(QStringLiteral("107,00"));
    k->cmbSteuer()->setCurrentIndex(1);
    QCOMPARE(k->AuswahlSteuer, std::int64_t(1));
    // Under the C locale a formatted zero would read "0.00", so the expected "0,00" shows that the
    // reset text is fixed. The German locale is set again straight after the click for the checks
    // and slots that follow.
    QLocale::setDefault(QLocale::c());  // the reset text does not follow the locale
    // This setting decides where the caret lands after a reset: false gives the gross field, true
    // the net field, as the second press below shows.
    Zafo::App()->settNetto = false;
    Zafo::App()->settSoundNEU = true;
    ZafoTest::Hover(k->canNeu());
    QTest::mouseClick(k->canNeu(), Qt::LeftButton, {}, QPoint(8, 8));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(!k->tooltipController()->Item(k->canNeu())->IsShown());
    QCOMPARE(k->txtNetto()->text(), QString());
    QCOMPARE(k->txtBrutto()->text(), QString());
    QCOMPARE(k->cmbSteuer()->currentIndex(), 0);
    QCOMPARE(k->lblZafoAnteil()->text(), QStringLiteral("0,00"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(k->txtBrutto()));
    QCOMPARE(ZafoTest::playedSounds().size(), 1);
    QVERIFY(ZafoTest::playedSounds().first().endsWith("/announcement-sound-21466.mp3"));
    // The row reached AuswahlSteuer and survives the next activation.
    QCOMPARE(k->AuswahlSteuer, std::int64_t(0));
    // If the reset changed only the box and not AuswahlSteuer, this activation would bring back
    // row 1.
    activateAgain();
    QCOMPARE(k->cmbSteuer()->currentIndex(), 0);

    Zafo::App()->settNetto = true;
    Zafo::App()->settSoundNEU = false;
    QVERIFY(!k->canNeu_MouseDown(k->canNeu(), 1, 1));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(k->txtNetto()));
    QCOMPARE(ZafoTest::playedSounds().size(), 1);
    Zafo::App()->settSoundNEU = true;
    ZafoTest::Unhover(k->canNeu());
  }

  // Entering the link turns it from black to blue with an underline, and leaving undoes both. The
  // cursor shape is checked only while the pointer is over it.
  void settingsLinkLook() {
    Zafo::Label* link = k->Label1();
    ZafoTest::Hover(link);
    QCOMPARE(link->TextColor(), Zafo::Color(0x0000FF));
    QVERIFY(link->Underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    ZafoTest::Unhover(link);
    QCOMPARE(link->TextColor(), Zafo::Color(0x000000));
    QVERIFY(!link->Underline());
  }

  void settingsLinkOpensSettingsModally() {
    k->cmbSteuer()->setCurrentIndex(1);
    bool shownModally = false;
    // Starts as k so that the null expected later can only come from the settings window itself,
    // which has no parent.
    QWidget* parent = k;
    // While the settings window is open, its rate-list page gets a third rate; closing the
    // window stores it.
    QTimer::singleShot(0, [&] {
      ::frmEinstellungen* settings = Zafo::frmEinstellungen();
      shownModally = settings->isVisible() && QApplication::activeModalWidget() == settings;
      parent = settings->parentWidget();
      conEinstellungen3* rates = settings->findChild<conEinstellungen3*>();
      QVERIFY(rates);
      rates->ListBox1()->insertRow(rates->ListBox1()->rowCount());
      // The table takes ownership of the new item, so it is not deleted here.
      rates->ListBox1()->setItem(rates->ListBox1()->rowCount() - 1, 0,
                                 new QTableWidgetItem(QStringLiteral("5")));
      settings->reject();
    });
    // The click does not return until the modal settings window is closed. The timer set up before
    // it therefore fires inside that window's event loop, and everything done to the settings has
    // to happen there.
    ZafoTest::Hover(k->Label1());
    QTest::mouseClick(k->Label1(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(shownModally);
    QCOMPARE(parent, nullptr);
    QVERIFY(!Zafo::WindowRegistry::Find(QString::fromLatin1(::frmEinstellungen::RegisteredName)));
    // The press leaves the link look alone.
    QCOMPARE(k->Label1()->TextColor(), Zafo::Color(0x0000FF));
    ZafoTest::Unhover(k->Label1());
    QCOMPARE(Zafo::App()->settZafoSatz, QStringLiteral("19;7;5"));
    // Active again, the compact window lists the new rates and keeps its row.
    k->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(k));
    // Retried because the activation arrives through the event loop and the rows are rebuilt only
    // then.
    QTRY_COMPARE(rowsOf(k->cmbSteuer()), (QStringList{"19", "7", "5"}));
    QCOMPARE(k->cmbSteuer()->currentIndex(), 1);
    QCOMPARE(k->AuswahlSteuer, std::int64_t(1));
    // The main window, hidden behind, got the new list.
    QVERIFY(!main->isVisible());
    QCOMPARE(rowsOf(main->cmbSteuer()), (QStringList{"19", "7", "5"}));
    // The window is not activated again here, so it may go on showing three rates. Row 1 is 7 in
    // either list, which is all the next slot relies on.
    Zafo::App()->settZafoSatz = QStringLiteral("19;7");
  }

  void closingHandsBack() {
    clearFields();
    k->cmbSteuer()->setCurrentIndex(1);
    k->cmbSteuer()->setEditText(QStringLiteral("16"));
    QTest::keyClicks(k->txtNetto(), "100");
    QCOMPARE(k->txtBrutto()->text(), QStringLiteral("116,00"));
    main->cmbSteuer()->setCurrentIndex(0);
    QPointer<::frmKlein> closed = k;
    QVERIFY(k->close());
    QVERIFY(main->isVisible());
    QCOMPARE(main->txtNetto()->text(), QStringLiteral("100"));
    QCOMPARE(main->lblZafoAnteil()->text(), QStringLiteral("16,00"));
    QCOMPARE(main->txtBrutto()->text(), QStringLiteral("116,00"));
    // The row goes back, and the rate the amounts were computed with, typed or not.
    QCOMPARE(main->cmbSteuer()->currentIndex(), 1);
    QCOMPARE(main->cmbSteuer()->currentText(), QStringLiteral("16"));
    QVERIFY(!compact());
    QTRY_VERIFY(closed.isNull());  // the closed window is gone

    // The next switch builds a new compact window from its design values.
    main->cmbSteuer()->setCurrentIndex(0);
    openCompact();
    QVERIFY(k != nullptr);
    QCOMPARE(k->AuswahlSteuer, std::int64_t(0));
    QCOMPARE(k->tooltipController()->Count(), 0);
    // The texts travel as the user saw them, though hiding the main window took the focus
    // from its net field.
    QCOMPARE(k->txtNetto()->text(), QStringLiteral("100"));
    k->close();
    QVERIFY(main->isVisible());
  }

  void switchNeverLeavesNoWindow() {
    // During shutdown no compact window is made: the main window stays on screen.
    main->show();
    QVERIFY(!compact());
    {
      Zafo::WindowRegistry::SetShuttingDown(true);
      // The inner block ends the shutdown state before the checks below it, and the guard also
      // ends it if the check for the exception fails and leaves the slot early.
      const auto reset = qScopeGuard([] { Zafo::WindowRegistry::SetShuttingDown(false); });
      QVERIFY_THROWS_EXCEPTION(Zafo::NilObjectException, Zafo::SwitchToCompactWindow());
    }
    QVERIFY(main->isVisible());
    QVERIFY(!compact());
  }

  void emptyRatePieces() {
    // The compact window lists the same rows as the main window, empty pieces included.
    Zafo::App()->settZafoSatz = QStringLiteral("19;;7;");
    openCompact();
    QCOMPARE(rowsOf(k->cmbSteuer()), (QStringList{"19", "", "7", ""}));
    Zafo::App()->settZafoSatz = QString();
    activateAgain();
    QCOMPARE(k->cmbSteuer()->count(), 0);
    QCOMPARE(k->AuswahlSteuer, std::int64_t(-1));      // no row selected
    QVERIFY(!k->canNeu_MouseDown(k->canNeu(), 1, 1));  // no first row: nothing fails
    Zafo::App()->settZafoSatz = QStringLiteral("19;7");
    k->close();
  }
};

ZAFO_TEST_MAIN(TestFrmKlein)
#include "tst_frmklein.moc"
