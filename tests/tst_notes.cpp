/*
 * Checks how GraffitiWindowNotifier stacks GraffitiNote toasts in a window and how they leave it
 * again: by Remove, by timeout, by the close button or with the window itself. Add makes a note a
 * child of the window, places it and starts its time; a note that goes is dropped from the list,
 * reported by NoteHidden and deleted a little later, and the others close the gap. Most tests set
 * the animation time to 0 so that positions are final as soon as Add returns. The remaining tests
 * look at a note by itself: its growth with the text and the colours of its type.
 */
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

#include "platform/pack/GraffitiNote.h"
#include "platform/pack/GraffitiWindowNotifier.h"
#include "testmain.h"

namespace {

// A toast as the main window makes it for a copy.
GraffitiNote* MakeNote(std::int64_t tag, const QString& content = QStringLiteral("Text")) {
  // Has no parent yet. Add passes it to the window; a caller that does not add it has to delete
  // it.
  auto* note = new GraffitiNote;
  note->SetAllowFocus(true);
  note->SetWidth(300);
  // A starting height: with auto height on, longer content makes the note taller than this.
  note->SetHeight(50);
  note->SetTitle(QStringLiteral("Kopiert!"));
  note->SetContent(content);
  note->SetCloseButton(true);
  note->SetType(0);
  note->SetTag(tag);
  note->SetStyle(0);
  return note;
}

// The tags in stacking order, so that a comparison checks both which notes are left and their
// sequence.
QList<std::int64_t> Tags(const GraffitiWindowNotifier& n) {
  QList<std::int64_t> tags;
  for (GraffitiNote* note : n.Notes()) tags << note->Tag();
  return tags;
}

}  // namespace

class TestNotes : public QObject {
  Q_OBJECT
 private slots:
  void notesStackFromTheCorner_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("first");  // top-left of the first note
    QTest::addColumn<int>("step");      // vertical distance to the next note
    // Window 640 x 400, notes 300 x 50, margin 10.
    // clang-format off
    QTest::newRow("top-left") << 0 << QPoint(10, 10) << 60;
    // x = 640 - 300 - 10 = 330.
    QTest::newRow("top-right") << 1 << QPoint(330, 10) << 60;
    // y = 400 - 50 - 10 = 340; the stack grows upwards, hence the negative step.
    QTest::newRow("bottom-left") << 2 << QPoint(10, 340) << -60;
    QTest::newRow("bottom-right") << 3 << QPoint(330, 340) << -60;
    // clang-format on
  }
  void notesStackFromTheCorner() {
    QFETCH(int, position);
    QFETCH(QPoint, first);
    QFETCH(int, step);
    QWidget window;
    window.resize(640, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GraffitiWindowNotifier n(&window);
    n.SetPosition(position);
    // Serves as the distance to the window's edge and as the gap between notes, which makes the
    // step 50 + 10 = 60.
    n.SetMargin(10);
    n.SetAnimationTime(0);
    // QPointer turns null when its note is deleted, which the end of the test waits for.
    QList<QPointer<GraffitiNote>> notes;
    for (int i = 0; i < 3; ++i) {
      notes << MakeNote(i);
      // Keeps the height at exactly 50 whatever the font; the expected rectangles depend on it.
      notes.last()->SetAutoHeight(false);
      n.Add(notes.last(), 10000);
    }
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(notes[i]->parentWidget(), &window);
      QVERIFY(notes[i]->isVisible());
      QCOMPARE(notes[i]->geometry(), QRect(first + QPoint(0, i * step), QSize(300, 50)));
    }
    // The middle one goes: the last moves into its place.
    n.Remove(notes[1]);
    // The list is up to date as soon as Remove returns, although the note object may live on for a
    // moment.
    QCOMPARE(Tags(n), (QList<std::int64_t>{0, 2}));
    // From slot 2 to slot 1: for top-left, from (10, 130) to (10, 70).
    QCOMPARE(notes[2]->pos(), first + QPoint(0, step));
    QTRY_VERIFY(notes[1].isNull());  // deleted after it has gone
  }

  void stacksBelowTheMenuAndToolBarsOfAMainWindow() {
    QMainWindow window;
    window.setMenuBar(new QMenuBar);
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.addToolBar(QStringLiteral("tools"))->addAction(QStringLiteral("Neu"));
    auto* central = new QWidget;
    window.setCentralWidget(central);
    window.resize(682, 282);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GraffitiWindowNotifier n(&window);
    n.SetAnimationTime(0);
    n.SetMargin(10);
    GraffitiNote* note = MakeNote(0);
    n.Add(note, 10000);
    // Makes sure the bars really take up space; otherwise the next check could not tell the
    // central widget's corner from the window's.
    QVERIFY(central->geometry().top() > 0);
    // No position was set, so this also pins top-left as the default.
    QCOMPARE(note->pos(), central->geometry().topLeft() + QPoint(10, 10));
    QVERIFY(note->geometry().bottom() < window.height());
  }

  void noteGoesWhenItsTimeIsUp() {
    QWidget window;
    window.resize(640, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GraffitiWindowNotifier n(&window);
    n.SetAnimationTime(40);  // slides out, then reports
    n.SetEasing(1);
    QSignalSpy shown(&n, &GraffitiWindowNotifier::NoteShown);
    QSignalSpy hidden(&n, &GraffitiWindowNotifier::NoteHidden);
    // The notifier deletes a note once it has reported it hidden: read it in the report.
    QList<std::int64_t> hiddenTags;
    connect(&n, &GraffitiWindowNotifier::NoteHidden, this,
            [&](GraffitiWindowNotifier*, GraffitiNote* note) { hiddenTags << note->Tag(); });
    QPointer<GraffitiNote> shortNote = MakeNote(7);
    QPointer<GraffitiNote> longNote = MakeNote(8);
    // 60 ms against 60 s: the first runs out well within the waiting time of QTRY_COMPARE, the
    // second does not.
    n.Add(shortNote, 60);
    n.Add(longNote, 60000);
    // NoteShown comes from within Add, without waiting for the slide to end.
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.at(0).at(1).value<GraffitiNote*>(), shortNote.data());
    QTRY_COMPARE(hidden.count(), 1);
    QCOMPARE(hiddenTags, QList<std::int64_t>{7});
    QCOMPARE(Tags(n), (QList<std::int64_t>{8}));
    QTRY_VERIFY(shortNote.isNull());
    QVERIFY(longNote && longNote->isVisible());
    // The remaining note has moved into the first place.
    QTRY_COMPARE(longNote->pos(), n.TargetGeometry(0).topLeft());
  }

  void animationUsesTheTimeAndEasingSet() {
    QWidget window;
    window.resize(640, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GraffitiWindowNotifier n(&window);
    // Long enough for the animation to be still running when it is examined below.
    n.SetAnimationTime(1000);
    n.SetEasing(1);
    GraffitiNote* note = MakeNote(0);
    n.Add(note, 10000);
    // Found as a child object of the note, so the animation has to keep the note as its parent.
    auto* anim = note->findChild<QPropertyAnimation*>();
    QVERIFY(anim);
    QCOMPARE(anim->state(), QAbstractAnimation::Running);
    QCOMPARE(anim->duration(), 1000);
    QCOMPARE(anim->easingCurve().type(), QEasingCurve::InQuad);
    QVERIFY(anim->startValue().toPoint().x() < 0);  // slides in from the left edge
    QCOMPARE(anim->endValue().toPoint(), QPoint(10, 10));
  }

  // A click on a note reports it with its tag; the handler removes it. The close button
  // removes its note without reporting a press.
  void pressAndCloseButton() {
    QWidget window;
    window.resize(640, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GraffitiWindowNotifier n(&window);
    n.SetAnimationTime(0);
    QSignalSpy pressed(&n, &GraffitiWindowNotifier::NotePressed);
    QSignalSpy hidden(&n, &GraffitiWindowNotifier::NoteHidden);
    // Removes the note while its own press is still being handled, so Remove must not delete it on
    // the spot.
    connect(&n, &GraffitiWindowNotifier::NotePressed, &n,
            [](GraffitiWindowNotifier* sender, GraffitiNote* note) { sender->Remove(note); });
    // Needs more than 32 bits: cut to 32, the three tags would arrive as 0, 1 and 2. The cast
    // makes the shift itself run in 64 bits.
    const std::int64_t big = std::int64_t(1) << 40;
    QList<GraffitiNote*> notes;
    for (std::int64_t tag : {big, big + 1, big + 2}) {
      notes << MakeNote(tag);
      n.Add(notes.last(), 10000);
    }
    QTest::mouseClick(notes[1], Qt::LeftButton, {}, QPoint(40, 25));
    QCOMPARE(pressed.count(), 1);
    // Reads the note after its removal, which again relies on the deletion being put off.
    QCOMPARE(pressed.at(0).at(1).value<GraffitiNote*>()->Tag(), big + 1);
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(Tags(n), (QList<std::int64_t>{big, big + 2}));

    QAbstractButton* close = notes[2]->CloseButtonWidget();
    QVERIFY(close && close->isVisible());
    QVERIFY(notes[2]->rect().contains(close->geometry()));
    QTest::mouseClick(close, Qt::LeftButton);
    // Still 1: the click on the button did not count as a press on the note beneath it.
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(hidden.count(), 2);
    QCOMPARE(Tags(n), (QList<std::int64_t>{big}));

    // Removing a note that is gone, or one never added, changes nothing.
    GraffitiNote stranger;
    // The note lives on the stack, so Remove must leave its deletion alone too.
    n.Remove(&stranger);
    QCOMPARE(n.Count(), 1);
  }

  void showingANoteKeepsTheFocusWhereItIs() {
    QWidget window;
    window.resize(640, 400);
    auto* field = new QLineEdit(&window);
    field->move(10, 300);
    window.show();
    window.activateWindow();
    // A field has the keyboard focus only while its window is active, so exposure alone would not
    // be enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QVERIFY(field->hasFocus());
    GraffitiWindowNotifier n(&window);
    n.SetAnimationTime(0);
    GraffitiNote* note = MakeNote(0);
    n.Add(note, 10000);
    QTest::mouseClick(note, Qt::LeftButton, {}, QPoint(40, 25));
    QVERIFY(field->hasFocus());
    QCOMPARE(QApplication::activeWindow(), &window);
    // Holds although MakeNote calls SetAllowFocus(true).
    QCOMPARE(note->focusPolicy(), Qt::NoFocus);
  }

  void longTextGrowsTheToastButNotAFixedBox() {
    const QString text = QStringLiteral(
        "Wir haben uns bei der Entwicklung dieser App sehr viel Mühe gegeben und viel Liebe "
        "in die kleinen Details gesteckt. Wir würden uns sehr über eine Bewertung freuen.");
    GraffitiNote* toast = MakeNote(0, text);
    QVERIFY(toast->height() > 50);
    toast->SetMaximumHeight(70);
    // A maximum set afterwards shrinks a note that has already grown.
    QCOMPARE(toast->height(), 70);
    // Was never added to a notifier and so has no owner.
    delete toast;
    GraffitiNote box;
    box.SetAutoHeight(false);
    box.setGeometry(20, 20, 580, 65);
    box.SetContent(text);
    QCOMPARE(box.size(), QSize(580, 65));
  }

  // The fixed note box of the rating window: type 0 draws its blue bar on a light blue
  // ground; colours set for the custom type do not show until the type is 4.
  void noteBoxDrawsTheColoursOfItsType() {
    QWidget window;
    auto* box = new GraffitiNote(&window);
    box->SetStyle(3);
    box->SetType(0);
    box->SetCompact(true);
    box->SetCloseButton(false);
    box->SetAutoHeight(false);
    box->SetBarSize(10);
    box->SetBorderSize(1);
    box->SetMargin(10);
    box->SetTitleBold(true);
    box->SetContentItalic(true);
    box->SetContent(QStringLiteral("Inhalt"));
    // Black in all four places: if a type 0 box took these colours, the pixel checks below would
    // find black instead of blue.
    for (auto set : {&GraffitiNote::SetBackgroundColor, &GraffitiNote::SetBarColor,
                     &GraffitiNote::SetContentColor, &GraffitiNote::SetTitleColor})
      (box->*set)(Zafo::RGB(0, 0, 0));
    box->setGeometry(20, 20, 580, 65);
    window.resize(620, 105);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // With the button switched off there is no hidden widget either; the pointer is null.
    QVERIFY(!box->CloseButtonWidget());

    QImage img = box->grab().toImage();
    // x = 5 is the middle of the 10 pixel bar and y = 32 the middle of the 65 pixel height. The
    // positions assume one image pixel per widget pixel.
    QCOMPARE(img.pixelColor(5, 32).rgb(), QColor(0x50, 0xA0, 0xE6).rgb());    // bar
    // Far to the right and low down, clear of the short text.
    QCOMPARE(img.pixelColor(560, 50).rgb(), QColor(0xE6, 0xF0, 0xFF).rgb());  // ground
    QCOMPARE(img.pixelColor(300, 0).rgb(), QColor(0x50, 0xA0, 0xE6).rgb());   // border
    QCOMPARE(img.pixelColor(0, 0).rgb(), QColor(0x50, 0xA0, 0xE6).rgb());     // square corner

    box->SetType(4);
    box->SetBackgroundColor(Zafo::RGB(0x11, 0x22, 0x33));
    img = box->grab().toImage();
    QCOMPARE(img.pixelColor(560, 50).rgb(), QColor(0x11, 0x22, 0x33).rgb());
  }

  // The note's time is not up and Remove is not called; as a child of the window it is deleted
  // inside delete window. That is why the last check does not need to wait.
  void windowClosingTakesItsNotesAlong() {
    auto* window = new QWidget;
    window->resize(640, 400);
    auto* n = new GraffitiWindowNotifier(window);
    n->SetAnimationTime(0);
    QPointer<GraffitiNote> note = MakeNote(0);
    n->Add(note, 10000);
    delete window;
    QVERIFY(note.isNull());
  }
};

ZAFO_TEST_MAIN(TestNotes)
#include "tst_notes.moc"
