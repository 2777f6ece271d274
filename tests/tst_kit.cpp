// The button kit: value changes and their notifications, radio groups, clicks and the
// face states, icon and caption placement, and that no kit control takes the focus.
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include "platform/kit/DesktopCustomButton.h"
#include "platform/kit/DesktopCustomCheckBox.h"
#include "platform/kit/DesktopCustomRadioButton.h"
#include "platform/kit/DesktopPictureButton.h"
#include "support/Pointer.h"
#include "support/TestPicture.h"
#include "testmain.h"

namespace {
// One logged notification. The defaulted comparison covers all three members, so comparing two
// lists checks senders, values, origin and order at once.
struct Change {
  QObject* sender;
  // Read from the control while its signal is being handled, so it also proves that the new value
  // is in place before the signal goes out.
  bool value;
  bool byUser;
  bool operator==(const Change&) const = default;
};

// Works for a control that has Value() and a ValueChanged signal with sender and user flag. The
// log is captured by reference and must outlive the last signal; the connection itself ends with
// the control.
template <class Control>
void record(Control* c, QList<Change>& log) {
  QObject::connect(c, &Control::ValueChanged, c, [&log](Control* sender, bool byUser) {
    log.append({sender, sender->Value(), byUser});
  });
}

// Integer halves: a box of 311 by 22 is clicked at 155, 11.
QPoint inside(QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }
}  // namespace

class TestKit : public QObject {
  Q_OBJECT
 private slots:
  void checkBoxReportsEachChangeOnce() {
    QWidget page;
    auto* box = new DesktopCustomCheckBox(&page);
    box->setGeometry(20, 52, 311, 22);
    box->SetCaption(QStringLiteral("Zufallsabfrage \"Bewertung\" deaktivieren"));
    QList<Change> log;
    record(box, log);

    QVERIFY(!box->Value());
    box->SetValue(false);  // same value: nothing
    QVERIFY(log.isEmpty());
    box->SetValue(true);
    box->SetValue(true);
    // Two calls with true leave one entry, because the second changes nothing.
    QCOMPARE(log, (QList<Change>{{box, true, false}}));
    QCOMPARE(box->VisualState(), 1);
    // State 0 stands for false and 1 for true, and setting the state notifies just as SetValue()
    // does.
    box->SetVisualState(0);
    QCOMPARE(log.last(), (Change{box, false, false}));

    log.clear();
    QTest::mouseClick(box, Qt::LeftButton, {}, inside(box));
    QTest::mouseClick(box, Qt::LeftButton, {}, inside(box));
    // Each click toggles, so two clicks return to the start value and leave two entries, both
    // marked as the user's.
    QCOMPARE(log, (QList<Change>{{box, true, true}, {box, false, true}}));

    // A press that ends outside, another mouse button, or a disabled box change nothing.
    log.clear();
    QTest::mousePress(box, Qt::LeftButton, {}, inside(box));
    // The box is 311 wide, so the release at x 316 lies outside it although the press was inside.
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() + 5, 5));
    QTest::mouseClick(box, Qt::RightButton, {}, inside(box));
    box->setEnabled(false);
    QTest::mouseClick(box, Qt::LeftButton, {}, inside(box));
    QVERIFY(log.isEmpty());
    QVERIFY(!box->Value());
    // Code may still change a disabled box.
    box->SetValue(true);
    QCOMPARE(log, (QList<Change>{{box, true, false}}));
  }

  void radioButtonsWithOneParentFormAGroup() {
    // The parent widget alone defines a group, so two pages make two independent groups. The pages
    // also own the buttons created on them.
    QWidget page, otherPage;
    auto* netto = new DesktopCustomRadioButton(&page);
    auto* brutto = new DesktopCustomRadioButton(&page);
    auto* third = new DesktopCustomRadioButton(&page);
    auto* elsewhere = new DesktopCustomRadioButton(&otherPage);
    // The buttons of a page lie on top of each other, which does no harm: the test sends its
    // clicks directly to a given widget.
    for (auto* r : {netto, brutto, third, elsewhere}) r->resize(129, 22);
    QList<Change> log;
    for (auto* r : {netto, brutto, third, elsewhere}) record(r, log);

    // As designed, none is selected.
    for (auto* r : {netto, brutto, third}) QVERIFY(!r->Value());
    elsewhere->SetValue(true);
    netto->SetValue(true);
    // Selecting netto gives a single entry, since no other button of its group was selected that
    // would have to report first.
    QCOMPARE(log, (QList<Change>{{elsewhere, true, false}, {netto, true, false}}));

    // A click on another one: the deselected one reports first.
    log.clear();
    QTest::mouseClick(brutto, Qt::LeftButton, {}, inside(brutto));
    // The deselected button reports as changed by the user too, although the click was on the
    // other one.
    QCOMPARE(log, (QList<Change>{{netto, false, true}, {brutto, true, true}}));
    QVERIFY(elsewhere->Value());  // the other parent's group is untouched

    // A click on the selected one raises nothing.
    log.clear();
    QTest::mouseClick(brutto, Qt::LeftButton, {}, inside(brutto));
    QVERIFY(log.isEmpty());

    // From code: the same order, not by the user; deselecting leaves none selected.
    third->SetValue(true);
    QCOMPARE(log, (QList<Change>{{brutto, false, false}, {third, true, false}}));
    log.clear();
    third->SetValue(false);
    QCOMPARE(log, (QList<Change>{{third, false, false}}));
    for (auto* r : {netto, brutto, third}) QVERIFY(!r->Value());
  }

  void radioHandlerMayDeleteTheClickedButton() {
    QWidget page;
    auto* a = new DesktopCustomRadioButton(&page);
    // The QPointer becomes null when the button is deleted, which is how the test can check for it
    // afterwards.
    QPointer<DesktopCustomRadioButton> b = new DesktopCustomRadioButton(&page);
    a->resize(100, 22);
    b->resize(100, 22);
    // Selected before the handler is connected; otherwise this change would already delete b.
    a->SetValue(true);
    // The handler runs inside b's own SetValue(), so the button code must check that b still
    // exists after a has reported, before it touches b again.
    connect(a, &DesktopCustomRadioButton::ValueChanged, this, [&b] { delete b.data(); });
    b->SetValue(true);  // a reports first and deletes b: b's own change is dropped
    QVERIFY(!b);
    QVERIFY(!a->Value());
  }

  void buttonRaisesPressedForAClickInside() {
    QWidget page;
    auto* button = new DesktopCustomButton(&page);
    button->setGeometry(199, 123, 151, 22);
    button->SetCaption(QStringLiteral("Hinzufügen"));
    // Keeps the senders instead of a count, so one comparison checks both how often the signal
    // came and from which button.
    QList<DesktopCustomButton*> pressed;
    connect(button, &DesktopCustomButton::Pressed, this,
            [&pressed](DesktopCustomButton* sender) { pressed.append(sender); });

    QCOMPARE(button->CurrentFaceColor(), QColor(0xF2, 0x6B, 0x3A));
    QTest::mousePress(button, Qt::LeftButton, {}, inside(button));
    QVERIFY(button->IsDown());
    QCOMPARE(button->CurrentFaceColor(), QColor(0xF6, 0x89, 0x62));
    QTest::mouseRelease(button, Qt::LeftButton, {}, inside(button));
    QCOMPARE(pressed, (QList<DesktopCustomButton*>{button}));
    // The colour follows the state: down changes it, and the release brings back the resting
    // colour.
    QCOMPARE(button->CurrentFaceColor(), QColor(0xF2, 0x6B, 0x3A));

    // Dragged out before the release: no press.
    QTest::mousePress(button, Qt::LeftButton, {}, inside(button));
    QTest::mouseMove(button, QPoint(-10, -10));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-10, -10));
    // Still 1 from the first click, so the drag added nothing.
    QCOMPARE(pressed.size(), 1);

    button->setEnabled(false);
    QCOMPARE(button->CurrentFaceColor(), QColor(0xB0, 0xB0, 0xB0));
    QTest::mouseClick(button, Qt::LeftButton, {}, inside(button));
    QCOMPARE(pressed.size(), 1);
  }

  void hoverColourOnlyWhenSwitchedOn() {
    DesktopCustomButton button;
    button.resize(95, 22);
    ZafoTest::Hover(&button, QPointF(5, 5));
    // Hovering is tracked even while the hover colour is off. Switching it on then changes the
    // colour at once, with no further mouse movement.
    QVERIFY(button.IsHovered());
    QCOMPARE(button.CurrentFaceColor(), QColor(0xF2, 0x6B, 0x3A));
    button.SetHasHoverColor(true);
    QCOMPARE(button.CurrentFaceColor(), QColor(0xF8, 0x5C, 0x24));
  }

  void pictureButtonPressedAndDisabled() {
    QWidget page;
    auto* button = new DesktopPictureButton(&page);
    button->setGeometry(174, 225, 317, 70);
    button->setEnabled(false);
    int presses = 0;
    // Adds the result of the comparison, so a signal naming another sender would add 0 and fail
    // the count below.
    connect(button, &DesktopPictureButton::Pressed, this,
            [&presses, button](DesktopPictureButton* sender) { presses += sender == button; });
    QTest::mouseClick(button, Qt::LeftButton, {}, inside(button));
    QCOMPARE(presses, 0);
    button->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton, {}, inside(button));
    QCOMPARE(presses, 1);
  }

  void iconAndCaptionPlacement() {
    const Zafo::Picture icon = ZafoTest::TestPicture(16);
    QCOMPARE(Zafo::Kit::PictureSize(icon), QSizeF(16, 16));

    // On one line: icon at the left edge moved 10 right, caption centred and clear of it.
    DesktopCustomButton inLine;
    inLine.resize(151, 22);
    inLine.SetIcon(icon);
    inLine.SetCaption(QStringLiteral("Löschen"));
    inLine.SetIconAlign(0);
    inLine.SetIconDeltaX(10);
    inLine.SetCaptionAlign(2);
    inLine.SetCaptionPlacement(0);
    Zafo::Kit::FaceRects r = inLine.FacePlacement();
    // x is the left edge 0 plus the shift of 10; y centres the icon in the height: (22 - 16) / 2 =
    // 3.
    QCOMPARE(r.Icon, QRectF(10, 3, 16, 16));
    QVERIFY(r.Caption.left() > r.Icon.right());
    // The caption is centred on the whole width, 151 / 2 = 75.5, and not on the space left beside
    // the icon, which ends at 26.
    QCOMPARE(r.Caption.center().x(), 151 / 2.0);
    QCOMPARE(r.Caption.center().y(), 11.0);

    // Below: icon centred, moved 5 down, caption centred under it.
    DesktopCustomButton below;
    below.resize(106, 50);
    below.SetIcon(icon);
    below.SetCaption(QStringLiteral("Reset"));
    below.SetIconAlign(2);
    below.SetIconDeltaY(5);
    below.SetCaptionAlign(2);
    below.SetCaptionPlacement(1);
    r = below.FacePlacement();
    // x is (106 - 16) / 2 = 45 and y is the top edge plus 5. The icon therefore ends at 21, and
    // the caption has to fit between 21 and 50.
    QCOMPARE(r.Icon, QRectF(45, 5, 16, 16));
    QVERIFY(r.Caption.top() >= r.Icon.bottom());
    QVERIFY(r.Caption.bottom() <= 50);
    QCOMPARE(r.Caption.center().x(), 53.0);

    // No icon: the caption alone is centred.
    DesktopCustomButton plain;
    plain.resize(113, 22);
    plain.SetCaption(QStringLiteral("OK"));
    r = plain.FacePlacement();
    QVERIFY(r.Icon.isEmpty());
    QCOMPARE(r.Caption.center(), QPointF(56.5, 11));

    // Higher representations are chosen for finer displays.
    QCOMPARE(Zafo::Kit::BestRepresentation(icon, 1).devicePixelRatio(), 1.0);
    // A ratio between two representations takes the finer one, so 1.5 gives 2 and the image is
    // scaled down instead of up.
    QCOMPARE(Zafo::Kit::BestRepresentation(icon, 1.5).devicePixelRatio(), 2.0);
    // Above the finest representation available, that one is used: 3 still gives 2.
    QCOMPARE(Zafo::Kit::BestRepresentation(icon, 3).devicePixelRatio(), 2.0);
    // An empty picture gives a null result, which callers have to expect.
    QVERIFY(Zafo::Kit::BestRepresentation(Zafo::Picture(), 1).isNull());
  }

  void kitControlsTakeNoFocus() {
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* button = new DesktopCustomButton(&window);
    auto* box = new DesktopCustomCheckBox(&window);
    auto* radio = new DesktopCustomRadioButton(&window);
    auto* picture = new DesktopPictureButton(&window);
    int y = 30;
    // The list type is written out because the four pointers have different types, from which a
    // plain braced list could not deduce one.
    for (QWidget* w : std::initializer_list<QWidget*>{button, box, radio, picture}) {
      w->setGeometry(0, y, 120, 22);
      // Rows of height 22 at a distance of 30 start at 30, 60, 90 and 120, so the controls do not
      // overlap each other.
      y += 30;
      QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    }
    window.show();
    // The application has a focus widget only while one of its windows is active, so the window
    // must be on screen before the focus is set.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    field->setFocus();
    for (QWidget* w : std::initializer_list<QWidget*>{button, box, radio, picture}) {
      QTest::mouseClick(w, Qt::LeftButton, {}, inside(w));
      // Checked after each click, so a failure stops at the control that took the focus.
      QCOMPARE(QApplication::focusWidget(), field);
    }
  }
};

ZAFO_TEST_MAIN(TestKit)
#include "tst_kit.moc"
