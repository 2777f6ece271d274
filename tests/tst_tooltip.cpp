#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "platform/pack/GraffitiTooltip.h"
#include "testmain.h"

namespace {

// A window with two labels, shown and active.
struct Fixture {
  QWidget window;
  QLabel* a = new QLabel(QStringLiteral("a"), &window);
  QLabel* b = new QLabel(QStringLiteral("b"), &window);
  QLabel* c = new QLabel(QStringLiteral("c"), &window);
  GraffitiTooltip* manager = new GraffitiTooltip(&window);
  Fixture() {
    window.resize(400, 300);
    a->setGeometry(10, 10, 100, 20);
    b->setGeometry(10, 40, 100, 20);
    c->setGeometry(10, 70, 100, 20);
  }
  bool Open() {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
  }
};

// About 250 pixels in the default tooltip font.
const QString kLong = QStringLiteral("Zafo-Anteil ausgehend vom Bruttobetrag. Anklicken!");

}  // namespace

class TestTooltip : public QObject {
  Q_OBJECT
 private slots:
  void itemFindsTheFirstItemOfAControl() {
    Fixture f;
    auto* a1 = new GraffitiTooltipItem(f.a, QStringLiteral("eins"), 200);
    auto* b1 = new GraffitiTooltipItem(f.b, QStringLiteral("zwei"), 200);
    auto* a2 = new GraffitiTooltipItem(f.a, QStringLiteral("drei"), 200);
    QCOMPARE(f.manager->Item(f.a), nullptr);
    f.manager->Add(a1);
    f.manager->Add(b1);
    f.manager->Add(a2);  // a second item of the same control is taken as it is
    f.manager->Add(a1);  // the same item again stays in its place
    QCOMPARE(f.manager->Items(), (QList<GraffitiTooltipItem*>{a1, b1, a2}));
    QCOMPARE(f.manager->Item(f.a), a1);
    QCOMPARE(f.manager->Item(f.b), b1);
    QCOMPARE(f.manager->Item(f.c), nullptr);
    QCOMPARE(f.manager->Item(nullptr), nullptr);
    for (auto* item : {a1, b1, a2}) QCOMPARE(item->Owner(), f.manager);
    // Once the first item goes, the next one of that control is found.
    delete a1;
    QCOMPARE(f.manager->Item(f.a), a2);
    QCOMPARE(f.manager->Count(), 2);
  }

  void addingWatchesNoMouse() {
    Fixture f;
    QVERIFY(f.Open());
    auto* item = new GraffitiTooltipItem(f.a, QStringLiteral("eins"), 200);
    f.manager->Add(item);
    QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), f.a->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(f.a, &enter);
    QTest::mouseMove(f.a, QPoint(20, 10));
    QVERIFY(!item->IsShown());
  }

  void showPlacesTheTooltipNextToThePointer() {
    Fixture f;
    QVERIFY(f.Open());
    auto* item = new GraffitiTooltipItem(f.a, QStringLiteral("Neue Berechnung"), 600);
    f.manager->Add(item);
    QCursor::setPos(200, 150);
    item->Show();
    QVERIFY(item->IsShown());
    const QRect first = item->Window()->geometry();
    QVERIFY2(!first.contains(QPoint(200, 150)), "the tooltip does not cover the pointer");
    QVERIFY((first.topLeft() - QPoint(200, 150)).manhattanLength() < 40);
    // Shown again after the pointer has moved: it follows.
    QCursor::setPos(260, 170);
    item->Show();
    QCOMPARE(item->Window()->pos() - first.topLeft(), QPoint(60, 20));
    QCOMPARE(item->Window()->size(), first.size());
  }

  void besideItsControlTheTooltipStaysWhileShown() {
    Fixture f;
    QVERIFY(f.Open());
    f.manager->SetPlacement(GraffitiTooltip::AtControl);
    auto* item = new GraffitiTooltipItem(f.a, QStringLiteral("Nettobetrag kopieren"), 600);
    f.manager->Add(item);
    const QRect control(f.a->mapToGlobal(QPoint(0, 0)), f.a->size());
    QCursor::setPos(control.topLeft() + QPoint(2, 2));
    item->Show();
    const QRect first = item->Window()->geometry();
    // Beside the control, level with it, covering neither it nor the control below it.
    QVERIFY(!first.intersects(control));
    QVERIFY(first.left() > control.right() && first.left() - control.right() < 10);
    QVERIFY(first.top() <= control.center().y() && first.bottom() >= control.center().y());
    QVERIFY(!first.intersects(QRect(f.b->mapToGlobal(QPoint(0, 0)), f.b->size())));
    // The pointer moves within the control: the tooltip stays.
    QCursor::setPos(control.bottomRight() - QPoint(2, 2));
    item->Show();
    QCOMPARE(item->Window()->geometry(), first);
    // Hidden and shown again, it comes back at the control, not at the pointer.
    QCursor::setPos(250, 250);
    item->Hide();
    item->Show();
    QCOMPARE(item->Window()->geometry(), first);
  }

  void textIsWrappedToTheMaximumWidthAndReplaced() {
    Fixture f;
    QVERIFY(f.Open());
    auto* narrow = new GraffitiTooltipItem(f.a, kLong, 200);
    auto* wide = new GraffitiTooltipItem(f.b, kLong, 600);
    auto* shortText = new GraffitiTooltipItem(f.c, QStringLiteral("Neu"), 600);
    for (auto* i : {narrow, wide, shortText}) {
      f.manager->Add(i);
      i->Show();
    }
    const int line = shortText->Window()->height();
    QVERIFY(narrow->Window()->width() <= 200);
    QVERIFY(narrow->Window()->width() > 150);
    QVERIFY(narrow->Window()->height() > line * 3 / 2);  // wrapped
    QVERIFY(wide->Window()->width() <= 600);
    QVERIFY(wide->Window()->width() > 200);
    QCOMPARE(wide->Window()->height(), line);  // one line fits
    QVERIFY(shortText->Window()->width() < 60);

    // A word longer than the line is broken rather than cut off.
    auto* word = new GraffitiTooltipItem(f.a, QString(60, QLatin1Char('W')), 120);
    f.manager->Add(word);
    word->Show();
    QVERIFY(word->Window()->width() <= 120);
    QVERIFY(word->Window()->height() > line);

    // Replacing the text of a shown tooltip resizes it; the same text changes nothing.
    narrow->SetText(QStringLiteral("Klicken zum Bearbeiten..."));
    QCOMPARE(narrow->Text(), QStringLiteral("Klicken zum Bearbeiten..."));
    QCOMPARE(narrow->Window()->height(), line);
    const QRect before = narrow->Window()->geometry();
    narrow->SetText(QStringLiteral("Klicken zum Bearbeiten..."));
    QCOMPARE(narrow->Window()->geometry(), before);
    QCOMPARE(narrow->MaximumWidth(), 200);
  }

  void everyHideRaisesItemHidden() {
    Fixture f;
    QVERIFY(f.Open());
    auto* item = new GraffitiTooltipItem(f.a, QStringLiteral("eins"), 200);
    QSignalSpy hidden(f.manager, &GraffitiTooltip::ItemHidden);
    item->Hide();  // not added yet: no manager to tell
    QCOMPARE(hidden.count(), 0);
    f.manager->Add(item);
    item->Hide();  // never shown
    item->Show();
    item->Hide();
    QVERIFY(!item->IsShown());
    item->Hide();  // already hidden
    QCOMPARE(hidden.count(), 3);
    for (const QList<QVariant>& args : hidden) {
      QCOMPARE(args.at(0).value<GraffitiTooltip*>(), f.manager);
      QCOMPARE(args.at(1).value<GraffitiTooltipItem*>(), item);
    }
    // Shown again after a hide (the next movement after a click).
    item->Show();
    QVERIFY(item->IsShown());
  }

  void containerIsShownAtItsSize() {
    Fixture f;
    QVERIFY(f.Open());
    auto* container = new QWidget;
    container->resize(300, 104);
    auto* title = new QLabel(QStringLiteral("Zafo.-Anteil kopieren"), container);
    title->setGeometry(20, 4, 260, 27);
    QPointer<QWidget> guard(container);
    auto* item = new GraffitiTooltipItem(f.a, container);
    f.manager->Add(item);
    QCOMPARE(item->Container(), container);
    item->Show();
    QVERIFY(item->IsShown());
    QCOMPARE(item->Window()->size(), QSize(300, 104));
    QCOMPARE(container->parentWidget(), item->Window());
    QCOMPARE(container->geometry(), QRect(0, 0, 300, 104));
    QVERIFY(container->isVisible());
    delete item;  // the container goes with its item
    QVERIFY(guard.isNull());
  }

  void neverTakesActivationOrFocus() {
    Fixture f;
    auto* field = new QLineEdit(&f.window);
    field->setGeometry(10, 100, 200, 24);
    QVERIFY(f.Open());
    field->setFocus();
    QVERIFY(field->hasFocus());
    auto* text = new GraffitiTooltipItem(f.a, QStringLiteral("eins"), 200);
    auto* container = new QWidget;
    container->resize(300, 104);
    container->setFocusPolicy(Qt::StrongFocus);
    auto* rich = new GraffitiTooltipItem(f.b, container);
    f.manager->Add(text);
    f.manager->Add(rich);
    for (auto* item : {text, rich}) {
      QCursor::setPos(f.window.mapToGlobal(QPoint(50, 50)));
      item->Show();
      QApplication::processEvents();
      QWidget* w = item->Window();
      QVERIFY(w->isWindow());
      QCOMPARE(w->windowType(), Qt::ToolTip);
      QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));
      QVERIFY(w->windowFlags() & Qt::WindowDoesNotAcceptFocus);
      QVERIFY(w->windowFlags() & Qt::WindowTransparentForInput);
      QVERIFY(!w->isActiveWindow());
      QCOMPARE(QApplication::activeWindow(), &f.window);
      QVERIFY(field->hasFocus());
    }
  }

  void hidingTheControlTakesTheTooltipAway() {
    Fixture f;
    QVERIFY(f.Open());
    auto* item = new GraffitiTooltipItem(f.a, QStringLiteral("eins"), 200);
    f.manager->Add(item);
    item->Show();
    QPointer<QWidget> popup = item->Window();
    f.window.hide();  // e.g. the main window giving way to the compact window
    QVERIFY(!item->IsShown());
    item->Show();  // nothing to show beside a control out of sight
    QVERIFY(!item->IsShown());
    delete f.manager;  // the items and their tooltip windows go with the manager
    QVERIFY(popup.isNull());
  }
};

ZAFO_TEST_MAIN(TestTooltip)
#include "tst_tooltip.moc"
