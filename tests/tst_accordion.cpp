// The accordion: sections open and close independently, animated or at once; its scroll
// range and position and when it reports them; the header colour states, the click and
// drawing handlers; and ContrastColor.
#include <QSignalSpy>
#include <QtTest>

#include "platform/pack/ContrastColor.h"
#include "platform/pack/GraffitiAccordion.h"
#include "support/Pointer.h"
#include "testmain.h"

namespace {
// Four pages of the settings window's sizes, the first one expanded.
struct Fixture {
  // Built without show(), so tests see the widget hidden. With only the first page open the
  // content is 4 * 24 + 269 = 365 pixels high, less than the 432 of the default height, so nothing
  // scrolls until a test opens more.
  explicit Fixture(bool animated, int width = 672, int height = 432) {
    accordion.resize(width, height);
    accordion.SetAnimated(animated);
    accordion.SetAnimationTime(250);
    accordion.SetHeaderHeight(24);
    const QList<std::pair<QString, int>> pages = {{QStringLiteral("Allgemein"), 269},
                                                  {QStringLiteral("Farben, Geräusche usw."), 620},
                                                  {QStringLiteral("Zafo.-Sätze"), 313},
                                                  {QStringLiteral("Settings-Datei"), 315}};
    for (const auto& [caption, height] : pages) {
      auto* page = new QWidget;
      page->resize(665, height);
      auto* item = new GraffitiAccordionItem(caption, page);
      item->SetCustomColors(true);
      item->SetBackgroundColor(0x555555);
      item->SetBackgroundColorExpanded(0x000000);
      item->SetBackgroundColorOver(0x808080);
      item->SetTextColor(ContrastColor(item->BackgroundColor()));
      item->SetTextColorExpanded(ContrastColor(item->BackgroundColorExpanded()));
      item->SetTextColorOver(ContrastColor(item->BackgroundColorOver()));
      item->SetTag(QVariant::fromValue(Zafo::Color(0x00FF00)));
      // The list is still empty for the first page alone, so that one starts expanded. The append
      // has to stay after this call, or every section would start collapsed.
      item->SetExpanded(items.isEmpty());
      items.append(item);
    }
    for (auto* item : items) accordion.AddItem(item);
  }
  // Finds the header widget by position, as HeaderRect is in the accordion's coordinates and moves
  // with scrolling. A header whose centre lies outside the accordion has no child there and gives
  // null, so a test must keep the header it clicks in view.
  QWidget* header(int index) {
    return accordion.childAt(accordion.HeaderRect(items[index]).center());
  }
  // The point is in the header's own coordinates. The default lies at mid-height of the 24 pixel
  // header.
  void click(int index, QPoint at = QPoint(300, 12)) {
    QTest::mouseClick(header(index), Qt::LeftButton, {}, at);
  }
  GraffitiAccordion accordion;
  QList<GraffitiAccordionItem*> items;
};
}  // namespace

// Apart from contrastColor and openingIsRaisedOnce, each test builds its own Fixture, so no state
// carries over. All but the animation test switch animation off, so a section has its final height
// when the click or call returns and the signal count can be checked at once.
class TestAccordion : public QObject {
  Q_OBJECT
 private slots:
  void contrastColor_data() {
    QTest::addColumn<uint>("colour");
    QTest::addColumn<uint>("contrast");
    // clang-format off
    QTest::newRow("dark grey") << 0x555555u << 0xFFFFFFu;
    QTest::newRow("black") << 0x000000u << 0xFFFFFFu;
    // Brightness weighs the channels 0.299, 0.587 and 0.114, and 128 itself already counts as
    // bright. Equal channels give their own value, so 0x80 gets black text and 0x7F white.
    QTest::newRow("brightness exactly 128") << 0x808080u << 0x000000u;
    QTest::newRow("just below 128") << 0x7F7F7Fu << 0xFFFFFFu;
    QTest::newRow("white") << 0xFFFFFFu << 0x000000u;
    // 0.587 * 255 is about 149.7, above the limit, while blue alone reaches 0.114 * 255, about 29.
    // A plain average would treat both alike.
    QTest::newRow("pure green is bright") << 0x00FF00u << 0x000000u;
    QTest::newRow("pure blue is dark") << 0x0000FFu << 0xFFFFFFu;
    QTest::newRow("alpha plays no part") << 0xFF808080u << 0x000000u;
    // 127.815: not rounded up to 128
    QTest::newRow("fraction below 128") << 0x7F8081u << 0xFFFFFFu;
    // clang-format on
  }
  void contrastColor() {
    QFETCH(uint, colour);
    QFETCH(uint, contrast);
    QCOMPARE(ContrastColor(colour), Zafo::Color(contrast));
  }

  void sectionsOpenAndCloseOnTheirOwn() {
    Fixture f(false);
    // Connected after the fixture is complete, so signals raised while it was set up are not
    // counted.
    QSignalSpy updates(&f.accordion, &GraffitiAccordion::ScrollUpdate);
    QCOMPARE(f.accordion.ItemCount(), 4);
    QCOMPARE(f.accordion.ContentHeight(), 4 * 24 + 269);
    QCOMPARE(f.accordion.ScrollMax(), 0);
    // isVisibleTo asks whether the page would show if the accordion did. isVisible would be false
    // for every page, since the window is never shown.
    QVERIFY(f.items[0]->Container()->isVisibleTo(&f.accordion));
    QVERIFY(!f.items[1]->Container()->isVisibleTo(&f.accordion));
    QCOMPARE(f.accordion.HeaderRect(f.items[1]), QRect(0, 24 + 269, 672, 24));

    f.click(1);
    QVERIFY(f.items[0]->Expanded());
    QVERIFY(f.items[1]->Expanded());
    QCOMPARE(f.accordion.ContentHeight(), 4 * 24 + 269 + 620);
    // 96 + 269 + 620 = 985 pixels of content in a view of 432 leave 553 to scroll.
    QCOMPARE(f.accordion.ScrollMax(), 4 * 24 + 269 + 620 - 432);
    QCOMPARE(updates.count(), 1);
    // The geometry is relative to the container's own parent: the top is 0 although the section
    // starts at 24 + 269 + 24 = 317 in the accordion. The page made 665 wide is stretched to the
    // accordion's 672.
    QCOMPARE(f.items[1]->Container()->geometry(), QRect(0, 0, 672, 620));

    f.click(0);
    QVERIFY(!f.items[0]->Expanded());
    QVERIFY(f.items[1]->Expanded());
    QCOMPARE(f.accordion.HeaderRect(f.items[1]), QRect(0, 24, 672, 24));
    QCOMPARE(updates.count(), 2);

    // Expanding from code works as a click does.
    f.items[3]->SetExpanded(true);
    QCOMPARE(f.accordion.ContentHeight(), 4 * 24 + 620 + 315);
    QCOMPARE(updates.count(), 3);
    // Setting the state it already has changes no height and must not report again.
    f.items[3]->SetExpanded(true);
    QCOMPARE(updates.count(), 3);
  }

  void animationEndsWithOneScrollUpdate() {
    Fixture f(true);
    QSignalSpy updates(&f.accordion, &GraffitiAccordion::ScrollUpdate);
    QElapsedTimer clock;
    clock.start();
    f.click(1);
    QVERIFY(f.items[1]->Expanded());
    QVERIFY(f.accordion.IsAnimating());
    // Expanded() switches with the click, but the scroll range is reported when the animation has
    // ended, so a listener gets the final range and no intermediate ones.
    QCOMPARE(updates.count(), 0);
    QVERIFY(f.accordion.ContentHeight() < 4 * 24 + 269 + 620);
    QTRY_COMPARE(updates.count(), 1);
    // The animation is set to 250 ms. The lower bound of 200 leaves room for coarse timers and
    // still fails if the section jumps open.
    QVERIFY(clock.elapsed() >= 200);
    QVERIFY(!f.accordion.IsAnimating());
    QCOMPARE(f.accordion.ContentHeight(), 4 * 24 + 269 + 620);
    QCOMPARE(f.accordion.ScrollMax(), 4 * 24 + 269 + 620 - 432);

    // Collapsing again, reversed halfway: still one update, at the collapsed height.
    f.click(1);
    QTest::qWait(100);
    // The three clicks collapse, expand and collapse section 1 again. Its header stays at y = 293
    // throughout, because only the open page above it decides its place, so each click hits it in
    // mid-animation.
    f.click(1);
    f.click(1);
    QTRY_COMPARE(updates.count(), 2);
    QCOMPARE(f.accordion.ContentHeight(), 4 * 24 + 269);
    QCOMPARE(f.accordion.ScrollMax(), 0);
  }

  void scrollPositionIsLimitedAndRaisesNothing() {
    Fixture f(false);
    QSignalSpy updates(&f.accordion, &GraffitiAccordion::ScrollUpdate);
    // Nothing to scroll yet: a position of 100 (the scroll bar's design maximum) stays 0.
    f.accordion.SetScrollPosition(100);
    QCOMPARE(f.accordion.ScrollPosition(), 0);

    f.items[1]->SetExpanded(true);
    const int max = f.accordion.ScrollMax();
    // Opening the section has raised a signal of its own. Clearing it leaves the count below to
    // the SetScrollPosition calls, which must stay silent even when they limit the value.
    updates.clear();
    f.accordion.SetScrollPosition(50);
    QCOMPARE(f.accordion.ScrollPosition(), 50);
    QCOMPARE(f.accordion.HeaderRect(f.items[0]).top(), -50);
    f.accordion.SetScrollPosition(100000);
    QCOMPARE(f.accordion.ScrollPosition(), max);
    f.accordion.SetScrollPosition(-5);
    QCOMPARE(f.accordion.ScrollPosition(), 0);
    QCOMPARE(updates.count(), 0);

    // Collapsing while scrolled to the end pulls the position back into the new range.
    f.accordion.SetScrollPosition(max);
    f.items[1]->SetExpanded(false);
    QCOMPARE(f.accordion.ScrollMax(), 0);
    QCOMPARE(f.accordion.ScrollPosition(), 0);
  }

  void wheelScrollsAndReportsOnlyChanges() {
    Fixture f(false);
    f.items[1]->SetExpanded(true);
    QSignalSpy updates(&f.accordion, &GraffitiAccordion::ScrollUpdate);
    // Delivers the event straight to the accordion and returns once it is handled. The angle is in
    // eighths of a degree, so 120 is one notch of 15 degrees; positive turns scroll up.
    auto turn = [&](int angle) {
      QWheelEvent wheel(QPointF(300, 200), f.accordion.mapToGlobal(QPointF(300, 200)), QPoint(),
                        QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(&f.accordion, &wheel);
    };
    turn(-120);  // one notch down
    QVERIFY(f.accordion.ScrollPosition() > 0);
    QCOMPARE(updates.count(), 1);
    turn(120);  // back to the top
    QCOMPARE(f.accordion.ScrollPosition(), 0);
    QCOMPARE(updates.count(), 2);
    turn(120);  // already at the top: nothing changes, nothing reported
    QCOMPARE(updates.count(), 2);
  }

  // A handler returning true claims the click and the section stays as it is; false lets the
  // accordion toggle it. The handler gets the position within the header, here 40, 7.
  void itemClickHandlerCanKeepTheSection() {
    Fixture f(false);
    QList<std::tuple<GraffitiAccordionItem*, int, int>> clicks;
    bool claim = true;
    f.accordion.ItemClick = [&](GraffitiAccordion* a, GraffitiAccordionItem* item, int x, int y) {
      if (a == &f.accordion) clicks.append({item, x, y});
      return claim;
    };
    f.click(2, QPoint(40, 7));
    QCOMPARE(clicks, (QList<std::tuple<GraffitiAccordionItem*, int, int>>{{f.items[2], 40, 7}}));
    QVERIFY(!f.items[2]->Expanded());
    claim = false;
    f.click(2, QPoint(40, 7));
    QVERIFY(f.items[2]->Expanded());
  }

  void headerColoursFollowTheState() {
    Fixture f(false);
    auto colours = [&](int i) {
      return std::pair(f.accordion.HeaderBackgroundColor(f.items[i]),
                       f.accordion.HeaderTextColor(f.items[i]));
    };
    QCOMPARE(colours(0), std::pair(Zafo::Color(0x000000), Zafo::Color(0xFFFFFF)));  // expanded
    QCOMPARE(colours(1), std::pair(Zafo::Color(0x555555), Zafo::Color(0xFFFFFF)));  // collapsed
    // The hover has to last through the grab below, whose second pixel expects the hover colour.
    ZafoTest::Hover(f.header(1), QPointF(5, 5));
    QCOMPARE(colours(1), std::pair(Zafo::Color(0x808080), Zafo::Color(0x000000)));  // hovered

    // What the header shows: grab and look at a pixel of the background.
    const QImage shot = f.accordion.grab().toImage();
    // x = 600 lies to the right of the captions, so plain background is read. The three headers
    // start at 0, 293 and 317.
    QCOMPARE(shot.pixelColor(600, 5), QColor(0, 0, 0));
    QCOMPARE(shot.pixelColor(600, 24 + 269 + 5), QColor(0x80, 0x80, 0x80));
    QCOMPARE(shot.pixelColor(600, 2 * 24 + 269 + 5), QColor(0x55, 0x55, 0x55));

    // Without own colours and accordion-wide colours off, the palette's are used.
    f.items[2]->SetCustomColors(false);
    QCOMPARE(f.accordion.HeaderBackgroundColor(f.items[2]),
             Zafo::FromQColor(f.accordion.palette().color(QPalette::Button)));
    // The order of precedence is the item's own colours, then the accordion's, then the palette.
    // Item 2 has its own switched off above, so it now takes the accordion's.
    f.accordion.SetUseCustomColors(true);
    f.accordion.SetBackgroundColor(0x123456);
    QCOMPARE(f.accordion.HeaderBackgroundColor(f.items[2]), Zafo::Color(0x123456));
  }

  void expanderRectangleCanBeMoved() {
    // A width of 674 has the quarter 168.5, so the expected positions also show that the rectangle
    // is not rounded to whole pixels.
    Fixture f(false, 674);
    QList<double> widths, lefts;
    f.accordion.DrawItemExpander = [&](GraffitiAccordion*, GraffitiAccordionGraphics& g,
                                       GraffitiAccordionItem* item, QRectF& rect) {
      if (!item->Tag().isValid()) return false;
      const QRectF before = rect;
      rect.moveLeft(g.Width() / 4);
      widths.append(g.Width());
      lefts.append(rect.left());
      // moveLeft keeps size and top, so this yields false, which leaves the drawing to the
      // accordion, now at the moved rectangle. An unexpected change would return true and the
      // symbol would be missing below.
      return rect.size() != before.size() || rect.top() != before.top();
    };
    int texts = 0, backgrounds = 0;
    // Counts the call and returns false, so the accordion still draws the text itself.
    f.accordion.DrawItemText = [&](auto*, auto&, auto*, const QRectF&) { return ++texts, false; };
    f.accordion.DrawItemBackground = [&](auto*, auto&, auto*, const QRectF&) {
      return ++backgrounds, false;
    };
    const QImage shot = f.accordion.grab().toImage();
    QCOMPARE(widths, (QList<double>{674, 674, 674, 674}));
    QCOMPARE(lefts, (QList<double>{168.5, 168.5, 168.5, 168.5}));
    QCOMPARE(texts, 4);
    QCOMPARE(backgrounds, 4);
    // The symbol is drawn at the moved place, in the header's text colour (white on the
    // collapsed header below the first page), and no longer at the left.
    const int y = 24 + 269 + 12;
    bool whiteNearQuarter = false;
    // Scans twelve columns at mid-header, since the exact pixels of the symbol depend on its
    // shape. One pure white pixel is enough.
    for (int x = 168; x < 180; ++x) whiteNearQuarter |= shot.pixelColor(x, y) == QColor(Qt::white);
    QVERIFY(whiteNearQuarter);
    for (int x = 0; x < 24; ++x) QCOMPARE(shot.pixelColor(x, y), QColor(0x55, 0x55, 0x55));
  }

  // Whichever comes first, Open() or show(), raises the signal, and later calls of either add
  // nothing.
  void openingIsRaisedOnce() {
    GraffitiAccordion accordion;
    QSignalSpy opening(&accordion, &GraffitiAccordion::Opening);
    accordion.Open();
    accordion.show();
    accordion.Open();
    QCOMPARE(opening.count(), 1);
    GraffitiAccordion shownFirst;
    QSignalSpy opening2(&shownFirst, &GraffitiAccordion::Opening);
    shownFirst.show();
    QCOMPARE(opening2.count(), 1);
  }
};

ZAFO_TEST_MAIN(TestAccordion)
#include "tst_accordion.moc"
