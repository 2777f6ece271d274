/*
 * Drives the star rating widget GraffitiRating through its setter, its display text, mouse clicks,
 * hover events and the closing of its window. Values run from -1, which means unrated, through 0
 * to 5. Tests that need events place the widget in a shown window and wait for exposure before
 * sending anything. Signal spies count the notifications, so a missing or a doubled one fails as
 * much as a wrong value does.
 */
#include <QDialog>
#include <QMainWindow>
#include <QSignalSpy>
#include <QtTest>

#include "platform/pack/GraffitiRating.h"
#include "testmain.h"

class TestRating : public QObject {
  Q_OBJECT
 private slots:
  // A value set that differs from the stored one is stored clamped and always notified,
  // also when the clamped value is the one already stored; the stored value itself set
  // again notifies nothing.
  void valueIsClampedAndNotifiedWhenItDiffers_data() {
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("againNotifies");  // notifications of the same value set again
    // clang-format off
    QTest::newRow("half step") << 3.5 << 3.5 << 0;
    QTest::newRow("zero") << 0.0 << 0.0 << 0;
    // 7.0 is stored as 5.0, so setting 7.0 again still differs from the stored value and notifies
    // a second time.
    QTest::newRow("above five") << 7.0 << 5.0 << 1;
    QTest::newRow("below none") << -3.0 << -1.0 << 1;
    // NaN compares unequal to every number, so it counts as a change each time, although -1 is
    // stored both times.
    QTest::newRow("not a number") << std::nan("") << -1.0 << 1;
    // The setter keeps 2.3 as it is; only clicks are bound to half steps.
    QTest::newRow("off the grid, from a file") << 2.3 << 2.3 << 0;
    // clang-format on
  }
  void valueIsClampedAndNotifiedWhenItDiffers() {
    QFETCH(double, set);
    QFETCH(double, stored);
    QFETCH(int, againNotifies);
    GraffitiRating r;
    // No row stores 4.0, so the first set below is a change in every row. It comes before the spy
    // and is not counted.
    r.SetValue(4.0);
    QSignalSpy spy(&r, &GraffitiRating::ValueChange);
    r.SetValue(set);
    QCOMPARE(r.Value(), stored);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().value<GraffitiRating*>(), &r);
    r.SetValue(set);
    QCOMPARE(r.Value(), stored);
    QCOMPARE(spy.count(), 1 + againNotifies);
    r.SetValue(stored);  // the stored value itself: nothing
    QCOMPARE(spy.count(), 1 + againNotifies);
  }

  void startsUnratedShowingTheCaption() {
    GraffitiRating r;
    r.SetCaption(QStringLiteral("Bewerten"));
    r.SetValueFormat(QStringLiteral("%1 Sterne"));
    QCOMPARE(r.Value(), -1.0);
    QCOMPARE(r.DisplayText(), QStringLiteral("Bewerten"));
    // Zero is a rating and uses the format; only -1 shows the caption.
    r.SetValue(0);
    QCOMPARE(r.DisplayText(), QStringLiteral("0 Sterne"));
    r.SetValue(4.5);
    QCOMPARE(r.DisplayText(), QStringLiteral("4,5 Sterne"));  // German default locale
    r.SetValue(5);
    QCOMPARE(r.DisplayText(), QStringLiteral("5 Sterne"));
    r.SetValue(-1);
    QCOMPARE(r.DisplayText(), QStringLiteral("Bewerten"));
  }

  // A click anywhere on the stars gives 0 to 5 in half steps, never -1.
  void clickSetsHalfSteps() {
    QWidget window;
    auto* r = new GraffitiRating(&window);
    r->setGeometry(10, 10, 100, 32);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRectF stars = r->StarsRect();
    const qreal star = stars.width() / 5;
    QVERIFY(stars.left() >= 0 && stars.right() <= 100);

    QSignalSpy spy(r, &GraffitiRating::ValueChange);
    struct Case {
      qreal x;
      double value;
    };
    // A click rounds up to the next half star: 2.3 stars give 2.5 and 3.7 give 4.0. Just inside
    // the left edge the result is 0, and positions beside the stars count as the nearer end.
    const Case cases[] = {
        {stars.left() + star * 0.4, 0.5},
        {stars.left() + star * 0.9, 1.0},
        {stars.left() + star * 2.3, 2.5},
        {stars.left() + star * 3.7, 4.0},
        {stars.right() - 1, 5.0},
        {stars.left() + 1, 0.0},
        {0, 0.0},
        {99, 5.0},
    };
    // Starts at the widget's unrated value. The eight clicks give 0.5, 1, 2.5, 4, 5, 0, 0 and 5,
    // so seven of them are changes and the repeated 0 must not notify.
    double last = -1;
    int changes = 0;
    for (const Case& c : cases) {
      QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(int(c.x), 16));
      QCOMPARE(r->Value(), c.value);
      if (c.value != last) ++changes;
      last = c.value;
    }
    QCOMPARE(spy.count(), changes);
    // Every value a click can produce is a half step within 0..5.
    for (int x = 0; x < 100; ++x) {
      const double v = r->ValueAt(x);
      QVERIFY(v >= 0 && v <= 5);
      QCOMPARE(v * 2, std::round(v * 2));
    }
  }

  void compactViewShowsStarsOnlyWhileHovered() {
    QWidget window;
    auto* r = new GraffitiRating(&window);
    r->setGeometry(10, 10, 100, 32);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!r->StarsShown());
    // The second point is the position in the window: the local (50, 16) plus the widget's offset
    // of (10, 10).
    QEnterEvent enter(QPointF(50, 16), QPointF(60, 26), r->mapToGlobal(QPointF(50, 16)));
    QApplication::sendEvent(r, &enter);
    QVERIFY(r->StarsShown());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(r, &leave);
    QVERIFY(!r->StarsShown());
    r->SetView(1);
    QVERIFY(r->StarsShown());
  }

  void closingIsRaisedOnceWhenItsWindowCloses() {
    {
      QWidget window;
      auto* r = new GraffitiRating(&window);
      QSignalSpy spy(r, &GraffitiRating::Closing);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      window.hide();  // hidden, not closed
      QCOMPARE(spy.count(), 0);
      window.show();
      window.close();
      QCOMPARE(spy.count(), 1);
    }
    {
      QDialog dialog;
      auto* r = new GraffitiRating(&dialog);
      QSignalSpy spy(r, &GraffitiRating::Closing);
      // exec() blocks, so the timer is set first and fires inside the dialog's own event loop.
      QTimer::singleShot(0, &dialog, [&] { dialog.close(); });  // the close box
      dialog.exec();
      QCOMPARE(spy.count(), 1);
      // Ending through accept() counts as closing too. The same widget reports once for each run,
      // hence a total of 2.
      QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });  // a button
      dialog.exec();
      QCOMPARE(spy.count(), 2);
    }
  }
};

ZAFO_TEST_MAIN(TestRating)
#include "tst_rating.moc"
