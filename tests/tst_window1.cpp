/*
 * Tests the main window through the real widgets: fixed layout, captions, toolbar items, typed
 * amounts, focus changes, panel colours, link and rating. Qt Test runs the slots in declaration
 * order, and they share one window: an early slot opens it and stores the pointer, and the later
 * ones use that pointer unchecked. Tests of the calculation first put the fields in a known state,
 * then send key events and read the texts the window wrote. Settings and hooks live in the
 * application object or in global services, so a slot that changes them sets them back for the
 * slots after it.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QtTest>

#include "app/App.h"
#include "app/LinkLabel.h"
#include "calculator/PanelColors.h"
#include "calculator/Toolbar1.h"
#include "calculator/Window1.h"
#include "core/GraffitiSettings.h"
#include "platform/pack/GraffitiRating.h"
#include "platform/services/Sound.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WindowRegistry.h"
#include "support/TextShown.h"
#include "testmain.h"

namespace {

// Records what the window holds when its opening starts, before the opening changes it.
class DesignProbe : public ::Window1 {
 public:
  QString title, vatText;
  QStringList rows;
  // Starts at -2 because a combo box without a selection reports -1; neither the 0 expected later
  // nor an empty box can be mistaken for a handler that did not run.
  int row = -2;
  double rating = 0;
  // Replaces the window's own opening step without calling it, so what it reads is the state the
  // design alone produced.
  void Event_Opening() override {
    title = windowTitle();
    vatText = lblZafoAnteil()->text();
    for (int i = 0; i < cmbSteuer()->count(); ++i) rows << cmbSteuer()->itemText(i);
    row = cmbSteuer()->currentIndex();
    rating = GraffitiRating1()->Value();
  }
};

// The point is in the widget's own coordinates and is used directly as an image pixel, which
// matches only at a device pixel ratio of 1. At a ratio of 2, (5, 100) would read the spot at
// about (2, 50).
QColor pixelAt(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

// Each character is a press and a release sent straight to the field, so the window computes after
// each one and the field need not have the focus. Characters outside Latin-1 turn into 0, so pass
// plain digits and punctuation.
void typeInto(QWidget* field, const QString& text) {
  for (QChar c : text) QTest::keyClick(field, c.toLatin1());
}

}  // namespace

// To run one slot by name, name accessorOpensOneWindow before it as well; otherwise w is still
// null, except for designBeforeOpening, which builds its own window.
class TestWindow1 : public QObject {
  Q_OBJECT
  ::Window1* w = nullptr;

  // Sets texts without key events, so nothing is computed here. Selecting row 0 also replaces a
  // typed rate such as "19,25" with the row's "19", even when row 0 is already the current one.
  void resetFields() {
    w->txtNetto()->clear();
    w->txtBrutto()->clear();
    w->lblZafoAnteil()->setText(QStringLiteral("0,00"));
    w->cmbSteuer()->setCurrentIndex(0);
  }

 private slots:
  void designBeforeOpening() {
    DesignProbe probe;
    probe.Construct();
    // The design title and the "ZafoAnteil" text are what the opening later replaces with the
    // version title and "0,00"; accessorOpensOneWindow checks that second state.
    QCOMPARE(probe.title, QStringLiteral("Zafo. 2024  -  FREEWARE"));
    QCOMPARE(probe.vatText, QStringLiteral("ZafoAnteil"));
    QCOMPARE(probe.rows, (QStringList{"19", "7"}));
    QCOMPARE(probe.row, 0);
    // The probe's field starts at 0, so -1 can only have come from the rating control.
    QCOMPARE(probe.rating, -1.0);
    probe.hide();
  }

  void accessorOpensOneWindow() {
    w = Zafo::Window1();
    QVERIFY(w);
    QCOMPARE(Zafo::Window1(), w);
    QVERIFY(w->isVisible());
    QCOMPARE(Zafo::WindowRegistry::Find("Window1.Window1"), static_cast<QWidget*>(w));
    QCOMPARE(w->windowTitle(),
             QStringLiteral("Zafo. 2024 V%1  (Windows)").arg(Zafo::App()->ShortVersion));
    // Two calls must return the same control; an accessor that made a new one on each call would
    // fail here.
    QCOMPARE(w->txtNetto(), w->txtNetto());
    QCOMPARE(w->lblZafoAnteil()->text(), QStringLiteral("0,00"));
    QCOMPARE(w->cmbSteuer()->currentText(), QStringLiteral("19"));
    w->activateWindow();
    // The focus tests further down need an active window, since Qt gives no widget the keyboard
    // focus in an inactive one.
    QVERIFY(QTest::qWaitForWindowActive(w));
  }

  void frameIsFixed() {
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes are what stops the user from resizing the window.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    // The width follows from the controls: the right panel starts at 456, is 206 wide and leaves a
    // margin of 20, which makes 682.
    QCOMPARE(w->centralWidget()->size(), QSize(682, 282));
    // The toolbar covers no control: the design area starts below it.
    QVERIFY(w->Toolbar11()->geometry().bottom() < w->centralWidget()->geometry().top());
    QVERIFY(!w->autoFillBackground());
    QVERIFY(!w->HasBackgroundColor);
  }

  // Rectangles are relative to the central widget, not to the named parent. txtNetto at (40, 145)
  // inside canNetto at (20, 20) therefore has the local position (20, 125). When a panel moves,
  // the rows of its children change too. LinkLabel1 has no row; its position is checked in
  // texts().
  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");
    const QString win = QStringLiteral("Window1Area");
    // clang-format off
    QTest::newRow("canNetto") << "canNetto" << win << QRect(20, 20, 206, 198);
    QTest::newRow("txtNetto") << "txtNetto" << "canNetto" << QRect(40, 145, 166, 35);
    QTest::newRow("canNettoTitel") << "canNettoTitel" << "canNetto" << QRect(20, 20, 206, 33);
    QTest::newRow("lblNettoTitel") << "lblNettoTitel" << "canNettoTitel" << QRect(20, 20, 206, 33);
    QTest::newRow("Label1") << "Label1" << "canNetto" << QRect(40, 77, 166, 60);
    QTest::newRow("canSteuer") << "canSteuer" << win << QRect(238, 20, 206, 198);
    QTest::newRow("cmbSteuer") << "cmbSteuer" << "canSteuer" << QRect(340, 88, 58, 20);
    QTest::newRow("lblZafoAnteil") << "lblZafoAnteil" << "canSteuer" << QRect(258, 157, 166, 20);
    QTest::newRow("canSteuerTitel") << "canSteuerTitel" << "canSteuer" << QRect(238, 20, 206, 33);
    QTest::newRow("lblSteuerTitel") << "lblSteuerTitel" << "canSteuerTitel" << QRect(238, 20, 206, 33);
    QTest::newRow("Label3") << "Label3" << "canSteuer" << QRect(258, 132, 166, 20);
    QTest::newRow("Label4") << "Label4" << "canSteuer" << QRect(405, 88, 19, 20);
    QTest::newRow("Label5") << "Label5" << "canSteuer" << QRect(258, 88, 77, 20);
    QTest::newRow("canBrutto") << "canBrutto" << win << QRect(456, 20, 206, 198);
    QTest::newRow("txtBrutto") << "txtBrutto" << "canBrutto" << QRect(476, 145, 166, 35);
    QTest::newRow("canBruttoTitel") << "canBruttoTitel" << "canBrutto" << QRect(456, 20, 206, 33);
    QTest::newRow("lblBruttoTitel") << "lblBruttoTitel" << "canBruttoTitel" << QRect(456, 20, 206, 33);
    QTest::newRow("Label2") << "Label2" << "canBrutto" << QRect(476, 77, 166, 60);
    QTest::newRow("canTitel") << "canTitel" << win << QRect(20, 230, 205, 33);
    QTest::newRow("GraffitiRating1") << "GraffitiRating1" << win << QRect(562, 230, 100, 32);
    QTest::newRow("Canvas1") << "Canvas1" << win << QRect(281, 241, 16, 16);
    // clang-format on
  }
  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    // Searches the whole widget tree by object name, so nested controls are found as well as
    // direct children.
    auto* c = w->findChild<QWidget*>(name);
    QVERIFY(c);
    QCOMPARE(c->parentWidget()->objectName(), parent);
    // mapTo adds up the offsets of the parents in between and needs the central widget to be an
    // ancestor of the control.
    QCOMPARE(QRect(c->mapTo(w->centralWidget(), QPoint(0, 0)), c->size()), rect);
    QVERIFY(c->isVisible());
  }

  void texts() {
    QCOMPARE(w->lblNettoTitel()->text(), QStringLiteral("Netto"));
    QCOMPARE(w->lblSteuerTitel()->text(), QStringLiteral("Steuer"));
    QCOMPARE(w->lblBruttoTitel()->text(), QStringLiteral("Brutto"));
    QCOMPARE(w->Label1()->text(),
             QStringLiteral("Geben Sie den Nettobetrag ein, um den Bruttobetrag zu ermitteln."));
    QCOMPARE(w->Label2()->text(),
             QStringLiteral("Geben Sie den Bruttobetrag ein, um den Nettobetrag zu ermitteln."));
    QCOMPARE(w->Label3()->text(), QStringLiteral("Zafo.-Anteil:"));
    QCOMPARE(w->Label4()->text(), QStringLiteral("%"));
    QCOMPARE(w->Label5()->text(), QStringLiteral("Steuersatz:"));
    QCOMPARE(w->txtNetto()->placeholderText(), QStringLiteral("Nettobetrag"));
    QCOMPARE(w->txtBrutto()->placeholderText(), QStringLiteral("Bruttobetrag"));
    QCOMPARE(w->txtNetto()->font().pixelSize(), 20);
    // The mask drops the vertical flags, so only the horizontal alignment is compared.
    QCOMPARE(w->txtNetto()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(w->lblNettoTitel()->font().bold());
    QCOMPARE(w->lblNettoTitel()->font().pixelSize(), 16);
    QCOMPARE(w->cmbSteuer()->font().pixelSize(), 15);
    QCOMPARE(w->lblZafoAnteil()->TextColor(), Zafo::Color(0xFF2600));
    QCOMPARE(w->Label5()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(w->Label1()->wordWrap());
    QVERIFY(w->cmbSteuer()->isEditable());
    // With Qt's default completer, typing "1" would be filled up to "19", and a rate such as 16
    // would be awkward to enter. NoInsert below keeps a typed rate from becoming a new row when
    // Return is pressed.
    QVERIFY(!w->cmbSteuer()->completer());
    QCOMPARE(w->cmbSteuer()->insertPolicy(), QComboBox::NoInsert);
    // The caption is derived from the address: it must be exactly the host part of URL.
    QCOMPARE(w->LinkLabel1()->text(), QUrl(w->LinkLabel1()->URL).host());
    QVERIFY(w->LinkLabel1()->URL.startsWith("https://"));
    QCOMPARE(w->LinkLabel1()->toolTip(), QStringLiteral("Zur Homepage"));
    QCOMPARE(w->LinkLabel1()->pos(), QPoint(298, 235));
    QCOMPARE(w->LinkLabel1()->TextColor(), Zafo::Color(0x0433FF));
    QVERIFY(w->Timer1()->interval() == 3000 && !w->Timer1()->isSingleShot());
    QCOMPARE(w->GraffitiRating1()->Caption(), QStringLiteral("Bewerten"));
    QCOMPARE(w->GraffitiRating1()->ValueFormat(), QStringLiteral("%1 Sterne"));
    QCOMPARE(w->GraffitiRating1()->EffectiveFont().pixelSize(), 14);  // sizes are pixels
    QVERIFY(!w->canTitel()->Backdrop().isNull());
    QVERIFY(!w->Canvas1()->Backdrop().isNull());
  }

  void toolbarItems() {
    ::Toolbar1* t = w->Toolbar11();
    struct Row {
      const char* name;
      const char* caption;
      int style;
    };
    // clang-format off
    const Row rows[] = {
        {"tbNeu", "Neu", 0},
        {"tbKopieren", "Kopieren", 3},
        {"ToolItem1", "Untitled", 1},
        {"tbAnsicht", "Ansicht", 0},
        {"ToolItem2", "Untitled", 1},
        {"tbInfo", "Info", 0},
        {"tbMehr", "Mehr...", 3},
        {"ToolItem4", "Untitled", 1},
        {"tbUpdate", "Update", 0},
        {"tbEinstellungen", "Einstellungen", 0},
        {"ToolItem5", "Untitled", 1},
        {"tbPlix", "Plix-Codes", 0},
        {"ToolItem6", "Untitled", 1},
        {"ToolItem3", "Untitled", 6},
        {"tbHilfe", "Hilfe", 0},
        {"tbBeenden", "Beenden", 0},
    };
    // clang-format on
    QCOMPARE(t->Count(), 16);
    QCOMPARE(t->actions().size(), 16);
    // The table's order is the order on screen: item i must also be action i of the toolbar.
    // Inserting an item shifts the fixed indexes checked after the loop.
    for (int i = 0; i < 16; ++i) {
      Zafo::ToolbarButton* item = t->Item(i);
      QCOMPARE(t->actions().at(i), static_cast<QAction*>(item));
      QCOMPARE(item->Name(), QString::fromLatin1(rows[i].name));
      QCOMPARE(item->Caption(), QString::fromLatin1(rows[i].caption));
      QCOMPARE(item->ButtonStyle(), rows[i].style);
      QVERIFY(item->Enabled());
      QVERIFY(item->Tooltip().isEmpty());
      // Styles 0 and 3 carry an icon, styles 1 and 6 do not; only style 3 carries a menu.
      const bool button = rows[i].style == 0 || rows[i].style == 3;
      QCOMPARE(!item->Icon().isNull(), button);
      QCOMPARE(item->Menu() != nullptr, rows[i].style == 3);  // the window's opening gives them
    }
    QCOMPARE(t->tbNeu.data(), t->Item(0));
    QCOMPARE(t->ToolItem3.data(), t->Item(13));
    QCOMPARE(t->tbBeenden.data(), t->Item(15));
    // The pressed event reaches the window with the item.
    Zafo::ToolbarButton* pressed = nullptr;
    // The window's own handler is set aside, because it would answer tbInfo by showing a modal
    // window and the trigger would not return until that closed. The replacement writes to a local
    // variable and so must not outlive this slot.
    auto saved = t->Pressed;
    t->Pressed = [&](Zafo::Toolbar*, Zafo::ToolbarButton* i) { pressed = i; };
    t->tbInfo->trigger();
    QCOMPARE(pressed, t->tbInfo.data());
    t->Pressed = saved;
  }

  // Tab goes from net to rate to gross and back to net, so neither the toolbar nor the rating
  // takes part in the cycle. Each key goes to the widget that has the focus at that moment.
  void tabOrder() {
    w->txtNetto()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtNetto()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cmbSteuer()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtBrutto()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtNetto()));
  }

  void keySoundAfterTheAmounts() {
    resetFields();
    QStringList played;
    QString grossWhenPlayed;
    // The hook receives the file instead of a player and notes the gross text at that moment,
    // which shows whether the amounts were written before the sound started.
    Zafo::SetSoundHook([&](const QString& path) {
      played << QFileInfo(path).fileName();
      grossWhenPlayed = w->txtBrutto()->text();
    });
    Zafo::App()->settSoundTippen = false;
    typeInto(w->txtNetto(), "1");
    QVERIFY(played.isEmpty());
    Zafo::App()->settSoundTippen = true;
    typeInto(w->txtNetto(), "0");
    QCOMPARE(played, QStringList{"mech-keyboard-02-102918.mp3"});
    // Net 10 at 19 % gives 11,90. Had the sound come before the calculation, the hook would have
    // seen 1,19, left over from the first key.
    QCOMPARE(grossWhenPlayed, QStringLiteral("11,90"));
    Zafo::App()->settSoundTippen = false;
    Zafo::SetSoundHook(nullptr);
  }

  void keySoundPlaysOnceForEachReleaseWithoutCuttingOff() {
    // Real players: a release 20 ms after the last one starts the sound again without
    // stopping the one that still plays.
    resetFields();
    Zafo::SetSoundHook(nullptr);
    // A failed check returns from the slot at once; the guard still switches the sound off and
    // puts the recorders back, so later slots do not play real sounds.
    const auto restore = qScopeGuard([] {
      Zafo::App()->settSoundTippen = false;
      ZafoTest::installRecorders();
    });
    Zafo::App()->settSoundTippen = true;
    ZafoTest::soundPlayerEvents().clear();
    QTest::keyClick(w->txtNetto(), '1');
    QTest::qWait(20);
    QTest::keyClick(w->txtNetto(), '2');
    const QStringList events = ZafoTest::soundPlayerEvents();
    QCOMPARE(events.filter(QStringLiteral("start mech-keyboard-02-102918.mp3 ")).size(), 2);
    QCOMPARE(events.filter(QStringLiteral("stop ")), QStringList());
    // The two keys make 12, and 12 × 1.19 = 14.28: the overlapping sounds do not hold up the
    // calculation.
    QCOMPARE(w->txtBrutto()->text(), QStringLiteral("14,28"));
    QTest::qWait(300);
  }

  void returnIsSwallowed() {
    resetFields();
    typeInto(w->txtNetto(), "100");
    // QLineEdit emits returnPressed when it handles the key itself, so a count of 0 shows that the
    // key was stopped before the field acted on it.
    QSignalSpy returns(w->txtNetto(), &QLineEdit::returnPressed);
    QTest::keyClick(w->txtNetto(), Qt::Key_Return);
    QCOMPARE(w->txtNetto()->text(), QStringLiteral("100"));
    QCOMPARE(returns.count(), 0);
    QCOMPARE(w->txtBrutto()->text(), QStringLiteral("119,00"));
  }

  void choosingARateComputesNothing() {
    resetFields();
    typeInto(w->txtNetto(), "100");
    QCOMPARE(w->txtBrutto()->text(), QStringLiteral("119,00"));
    // Row 1 is the rate 7. The gross amount and the tax share keep their values for 19 until a key
    // is released in an amount field.
    w->cmbSteuer()->setCurrentIndex(1);
    QCOMPARE(w->txtBrutto()->text(), QStringLiteral("119,00"));
    QCOMPARE(w->lblZafoAnteil()->text(), QStringLiteral("19,00"));
    // The next key release computes with the new rate, even one that changes no text.
    QTest::keyClick(w->txtNetto(), Qt::Key_End);
    QCOMPARE(w->txtBrutto()->text(), QStringLiteral("107,00"));
    // Both results are overwritten so that the Shift key, which changes no text, must visibly
    // write them again: 100 at 7 % gives 107,00 and 7,00.
    w->txtBrutto()->setText(QStringLiteral("anything"));
    w->lblZafoAnteil()->setText(QStringLiteral("x"));
    QTest::keyClick(w->txtNetto(), Qt::Key_Shift);
    QCOMPARE(w->txtBrutto()->text(), QStringLiteral("107,00"));
    QCOMPARE(w->lblZafoAnteil()->text(), QStringLiteral("7,00"));
  }

  void leavingAFieldReformatsOnlyIt() {
    resetFields();
    w->txtNetto()->setFocus();
    QTRY_VERIFY(w->txtNetto()->hasFocus());
    typeInto(w->txtNetto(), "100");
    // Setting the text computes nothing, so "5" does not fit the net amount on purpose: if leaving
    // the net field recalculated, it would become 119,00.
    w->txtBrutto()->setText(QStringLiteral("5"));
    w->txtBrutto()->setFocus();
    QTRY_VERIFY(w->txtBrutto()->hasFocus());
    QCOMPARE(w->txtNetto()->text(), QStringLiteral("100,00"));
    QCOMPARE(w->txtBrutto()->text(), QStringLiteral("5"));
    QCOMPARE(w->lblZafoAnteil()->text(), QStringLiteral("19,00"));
    w->txtBrutto()->setText(QStringLiteral("1190"));
    w->txtNetto()->setFocus();
    QTRY_VERIFY(w->txtNetto()->hasFocus());
    // Leaving the field adds the thousands dot and two decimals to "1190".
    QCOMPARE(w->txtBrutto()->text(), QStringLiteral("1.190,00"));
    w->txtNetto()->clear();
    w->txtBrutto()->setFocus();
    QTRY_VERIFY(w->txtBrutto()->hasFocus());
    // An empty field stays empty when left and does not turn into "0,00".
    QCOMPARE(w->txtNetto()->text(), QString());
    w->txtBrutto()->setText(QStringLiteral("1.190,00"));
    w->txtNetto()->setFocus();
    QTRY_VERIFY(w->txtNetto()->hasFocus());
    // Formatted text survives another pass: the dot is read as a thousands separator, not as a
    // decimal point, so 1.190,00 does not shrink to 1,19.
    QCOMPARE(w->txtBrutto()->text(), QStringLiteral("1.190,00"));
  }

  // A typed rate and amounts of ten billion show whole once the focus has left them: from
  // the first digit to the last, in a smaller font where needed, at the design geometry.
  void longTextsShowWhole() {
    resetFields();
    // A text that fits keeps the design font.
    QCOMPARE(w->cmbSteuer()->lineEdit()->font().pixelSize(), 15);
    QCOMPARE(w->cmbSteuer()->lineEdit()->text(), QStringLiteral("19"));
    // Kept for comparison at the end: long texts may shrink the font but not move or resize the
    // fields.
    const QRect rateGeometry = w->cmbSteuer()->geometry();
    const QRect netGeometry = w->txtNetto()->geometry();
    QLineEdit* rate = w->cmbSteuer()->lineEdit();
    w->cmbSteuer()->setFocus();
    QTRY_VERIFY(w->cmbSteuer()->hasFocus());
    rate->selectAll();
    // Typing over the selection replaces "19" and leaves a rate that is no row of the list.
    QTest::keyClicks(rate, "19,25");
    w->txtNetto()->setFocus();
    QTRY_VERIFY(w->txtNetto()->hasFocus());
    typeInto(w->txtNetto(), "10000000000");
    w->txtBrutto()->setFocus();  // the net field is reformatted
    QTRY_VERIFY(w->txtBrutto()->hasFocus());
    // A field being edited keeps its design font, so the gross field has to lose the focus too
    // before its text is measured.
    w->txtBrutto()->clearFocus();
    QCOMPARE(rate->text(), QStringLiteral("19,25"));
    QCOMPARE(w->txtNetto()->text(), QStringLiteral("10.000.000.000,00"));
    QCOMPARE(w->txtBrutto()->text(), QStringLiteral("11.925.000.000,00"));
    QCOMPARE(w->lblZafoAnteil()->text(), QStringLiteral("1.925.000.000,00"));

    const QString out = QStringLiteral(ZAFO_BINARY_DIR "/screenshots");
    QDir().mkpath(out);
    QVERIFY(w->grab().save(out + "/main_window_long_texts.png"));
    for (QLineEdit* field :
         {rate, static_cast<QLineEdit*>(w->txtNetto()), static_cast<QLineEdit*>(w->txtBrutto())}) {
      // An empty string means that the text shows whole; otherwise the string becomes the failure
      // message.
      const QString problem = ZafoTest::WholeTextProblem(field);
      QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // The label keeps its font and only paints smaller, so its font metrics still report a text
    // wider than the label. The edit fields differ: their font itself changes and returns on
    // focus.
    QVERIFY(w->lblZafoAnteil()->fontMetrics().horizontalAdvance(w->lblZafoAnteil()->text()) >
            w->lblZafoAnteil()->width());  // drawn smaller than its font
    const QString problem = ZafoTest::WholeTextProblem(w->lblZafoAnteil());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(w->cmbSteuer()->geometry(), rateGeometry);
    QCOMPARE(w->txtNetto()->geometry(), netGeometry);

    // Being edited, the field has its design font again.
    w->txtNetto()->setFocus();
    QTRY_VERIFY(w->txtNetto()->hasFocus());
    QCOMPARE(w->txtNetto()->font().pixelSize(), 20);
    resetFields();
    QCOMPARE(rate->font().pixelSize(), 15);  // "19" fits again
  }

  void panelDefaults() {
    ::App* a = Zafo::App();
    // 0 stands for "not set" and selects the built-in panel colours.
    a->FarbeNettoHaupt = a->FarbeSteuerKopf = a->FarbeBruttoKopf = 0;
    // The body's controls begin 20 pixels from the left and its header is 33 high, so (5, 100)
    // hits bare background.
    const QPoint inBody(5, 100), inHeader(3, 3);
    for (Zafo::Canvas* body : {w->canNetto(), w->canSteuer(), w->canBrutto()})
      QCOMPARE(pixelAt(body, inBody), QColor(0xB0, 0xC4, 0xDE));
    for (Zafo::Canvas* header : {w->canNettoTitel(), w->canSteuerTitel(), w->canBruttoTitel()})
      QCOMPARE(pixelAt(header, inHeader), QColor(0x46, 0x82, 0xB4));
    for (Zafo::Label* title : {w->lblNettoTitel(), w->lblSteuerTitel(), w->lblBruttoTitel()})
      QCOMPARE(title->TextColor(), Zafo::PanelTitleDefault);
  }

  void panelColoursFollowTheirOwnProperty() {
    ::App* a = Zafo::App();
    // The top byte of a colour holds transparency, with 0 as opaque. Black counts as not set
    // whatever its transparency, so 0x000001 shows and 0x7F000000 falls back to the default.
    a->FarbeSteuerKopf = 0x000001;  // darkest colour that shows
    QCOMPARE(pixelAt(w->canSteuerTitel(), QPoint(3, 3)), QColor(0, 0, 1));
    QCOMPARE(pixelAt(w->canNettoTitel(), QPoint(3, 3)), QColor(0x46, 0x82, 0xB4));
    a->FarbeSteuerKopf = 0x7F000000;  // transparent black: not set
    QCOMPARE(pixelAt(w->canSteuerTitel(), QPoint(3, 3)), QColor(0x46, 0x82, 0xB4));
    a->FarbeSteuerKopf = 0;
    // A title keeps its colour until it is set again.
    a->FarbeSteuerText = 0x123456;
    // Panel backgrounds read the property at each paint, but a title's colour is stored in its
    // label and changes only when the opening handler runs again.
    QCOMPARE(w->lblSteuerTitel()->TextColor(), Zafo::PanelTitleDefault);
    Zafo::PanelHandlers::lblSteuerTitel_Opening(w->lblSteuerTitel());
    QCOMPARE(w->lblSteuerTitel()->TextColor(), Zafo::Color(0x123456));
    a->FarbeSteuerText = 0;
    // Run once more after the reset, because clearing the property alone would leave the label at
    // 0x123456.
    Zafo::PanelHandlers::lblSteuerTitel_Opening(w->lblSteuerTitel());
  }

  // The refresh the settings dialog asks for: every panel part repainted, every title
  // recoloured by the panel-colour rule.
  void refreshPanelsRepaintsAndRecoloursAllThree() {
    ::App* a = Zafo::App();
    QTRY_VERIFY(w->isVisible());
    // Delivers paints that are already pending before the filter is installed, so they are not
    // credited to the refresh.
    QCoreApplication::processEvents();
    struct PaintCounter : QObject {
      // A set, so a canvas painted twice still counts once and the size can be compared with the
      // number of canvases.
      QSet<QObject*> painted;
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted.insert(o);
        // Returning false lets the paint go on to the canvas; true would swallow it.
        return false;
      }
    } counter;
    const QList<Zafo::Canvas*> canvases = {w->canNetto(),  w->canNettoTitel(),
                                           w->canSteuer(), w->canSteuerTitel(),
                                           w->canBrutto(), w->canBruttoTitel()};
    for (Zafo::Canvas* c : canvases) c->installEventFilter(&counter);
    // Titles unchanged: the panels repaint because the refresh asks them to.
    w->RefreshPanels();
    // Repaints arrive through the event loop, so this check waits; the title colours below are set
    // directly and are compared at once.
    QTRY_COMPARE(counter.painted.size(), canvases.size());

    a->FarbeNettoText = 0x123456;
    a->FarbeSteuerText = 0x40000000;  // black with transparency: not set
    a->FarbeBruttoText = 0x010101;
    w->RefreshPanels();
    QCOMPARE(w->lblNettoTitel()->TextColor(), Zafo::Color(0x123456));
    QCOMPARE(w->lblSteuerTitel()->TextColor(), Zafo::PanelTitleDefault);
    QCOMPARE(w->lblBruttoTitel()->TextColor(), Zafo::Color(0x010101));
    a->FarbeNettoText = a->FarbeSteuerText = a->FarbeBruttoText = 0;
    w->RefreshPanels();
    for (Zafo::Canvas* c : canvases) c->removeEventFilter(&counter);
  }

  void aPartialPaintFillsTheWholeCanvasWithItsAlpha() {
    ::App* a = Zafo::App();
    a->FarbeNettoHaupt = 0x80FF0000;  // red, half transparent
    // Deliberately larger than the 2 × 2 area handed to the paint handler: the pixel at (19, 9),
    // the far corner, is coloured only if the handler fills beyond that area.
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
      QPainter g(&image);
      // Source mode writes colour and alpha as they are instead of blending them with what is
      // there, so the alpha can be read back exactly.
      g.setCompositionMode(QPainter::CompositionMode_Source);
      Zafo::PanelHandlers::canNetto_Paint(w->canNetto(), g, {QRect(0, 0, 2, 2)});
    }
    const QColor corner = image.pixelColor(19, 9);
    QCOMPARE(corner.red(), 255);
    // The stored byte is transparency and Qt's alpha is opacity, so 0x80 (128) becomes 255 - 128 =
    // 127.
    QCOMPARE(corner.alpha(), 255 - 0x80);
    a->FarbeNettoHaupt = 0;
  }

  void homeLinkOpensTheMakersSite() {
    QStringList opened;
    Zafo::SetUrlOpenerHook([&](const QString& a) { opened << a; });
    // The middle of the 16 × 16 picture beside the link: a click there must open nothing.
    QTest::mouseClick(w->Canvas1(), Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(opened.isEmpty());
    QTest::mouseClick(w->LinkLabel1(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(opened, QStringList{w->LinkLabel1()->URL});
    QCOMPARE(w->LinkLabel1()->TextColor(), Zafo::Color(0x0433FF));
    Zafo::SetUrlOpenerHook(nullptr);
  }

  void ratingChangeReachesApp() {
    w->GraffitiRating1()->SetValue(3.5);
    QCOMPARE(Zafo::App()->Bewertung, 3.5);
    w->GraffitiRating1()->SetValue(-1);
    // Reset after the rating control, because a change of the control writes its value into this
    // property.
    Zafo::App()->Bewertung = 0;
  }

  // A window destroyed while one of its amount fields has the focus: the focus loss that
  // Qt delivers during the destruction must not reach the half-destroyed window.
  void destroyedWithTheFocusInAField() {
    // On the heap, so that the test picks the moment of destruction: while txtNetto still has the
    // focus.
    auto* other = new DesignProbe;
    other->Construct();
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other));
    other->txtNetto()->setFocus();
    typeInto(other->txtNetto(), "12");
    QVERIFY(other->txtNetto()->hasFocus());
    delete other;
    // Getting here without a crash is the main result; the shared window must also be unaffected
    // by the other one's end.
    QVERIFY(w->isVisible());
  }
};

ZAFO_TEST_MAIN(TestWindow1)
#include "tst_window1.moc"
