// Renders the component-pack widgets in their states to PNG files in build/gallery/, for a
// person to look at. The checks here only make sure that every picture was written.
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/pack/GraffitiNote.h"
#include "platform/pack/GraffitiRating.h"
#include "platform/pack/GraffitiTooltip.h"
#include "platform/pack/GraffitiWindowNotifier.h"
#include "platform/pack/PackStyle.h"
#include "testmain.h"

namespace {

// Returns the output folder and creates it, with missing parents, on first use. An existing folder
// is fine. The result of mkpath is not looked at, so a folder that cannot be made shows up as a
// failed save.
QString GalleryDir() {
  const QString dir = QStringLiteral(ZAFO_BINARY_DIR "/gallery");
  QDir().mkpath(dir);
  return dir;
}

// Draws the widget with its children into name.png and replaces a picture of that name from an
// earlier run. QVERIFY2 returns from this helper alone: the running test is marked as failed, but
// its function goes on after the call.
void SaveGrab(QWidget* w, const QString& name) {
  const QPixmap shot = w->grab();
  const QString path = GalleryDir() + QLatin1Char('/') + name + QStringLiteral(".png");
  QVERIFY2(shot.save(path), qPrintable(path));
}

}  // namespace

// Each test builds its widgets on a window or sheet, waits until that is exposed and then takes
// the picture. Sizes and positions are fixed numbers, so a changed widget size can make neighbours
// overlap in the picture without failing a test.
class TestPackGallery : public QObject {
  Q_OBJECT
 private slots:
  void ratings() {
    // One sheet: each value once as text (at rest) and once as stars (hovered), at the
    // programs' size of 100 x 32, and once more at twice the size.
    QWidget sheet;
    // A fixed grey ground keeps the picture independent of the desktop's colours.
    sheet.setAutoFillBackground(true);
    QPalette pal = sheet.palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    sheet.setPalette(pal);
    const double values[] = {-1, 0, 0.5, 1, 2.5, 3, 4.5, 5};
    int y = 10;
    for (double v : values) {
      // Column 0 is the text, column 1 the stars at x = 10 + 115 = 125, column 2 the large stars,
      // twice as wide but 40 high to fit the row.
      for (int col = 0; col < 3; ++col) {
        auto* r = new GraffitiRating(&sheet);
        Zafo::Pack::StarRatingStyle(r);  // as the main window and the rating window
        r->SetValue(v);
        if (col == 2) {
          r->setGeometry(240, y, 200, 40);
          r->SetView(1);
        } else {
          r->setGeometry(10 + col * 115, y, 100, 32);
          // Switches to the stars directly, so no mouse has to hover over the widget.
          if (col == 1) r->SetView(1);
        }
      }
      // The tallest widget of a row is 40 high, which leaves a gap of 8.
      y += 48;
    }
    // Possible only now that y has passed the last row: 10 + 8 * 48 = 394.
    sheet.resize(460, y);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    SaveGrab(&sheet, QStringLiteral("rating"));
  }

  // Copy notes stacked in a window of the main window's size, as the main window sets the
  // notifier up (animation off so that the picture shows them in place).
  void notesStacked() {
    QWidget window;
    window.resize(682, 282);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GraffitiWindowNotifier n(&window);
    n.SetMargin(10);
    n.SetPosition(0);
    n.SetEasing(1);
    n.SetAnimationTime(0);
    n.SetShowCountInDock(true);
    const QString contents[] = {QStringLiteral("Nettobetrag befindet sich in der Zwischenablage!"),
                                QStringLiteral("Zafo.-Anteil befindet sich in der Zwischenablage!"),
                                QStringLiteral("Berechnung befindet sich in der Zwischenablage!")};
    int tag = 0;
    for (const QString& c : contents) {
      auto* note = new GraffitiNote;
      note->SetAllowFocus(true);
      note->SetWidth(300);
      note->SetHeight(50);
      note->SetTitle(QStringLiteral("Kopiert!"));
      note->SetContent(c);
      note->SetCloseButton(true);
      note->SetType(0);
      note->SetTag(tag++);
      note->SetStyle(0);
      // The window becomes the owner. Ten seconds are ample for both pictures.
      n.Add(note, 10000);
    }
    SaveGrab(&window, QStringLiteral("notes-stacked"));
    // Moves notes that are already showing. With the animation off the second picture can follow
    // at once.
    n.SetPosition(3);
    SaveGrab(&window, QStringLiteral("notes-stacked-bottom-right"));
  }

  void noteTypes() {
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    int y = 10;
    // One note for each type from 0 to 4, placed by hand without a notifier.
    for (int type = 0; type <= 4; ++type) {
      auto* note = new GraffitiNote(&sheet);
      note->SetWidth(300);
      note->SetHeight(50);
      note->SetTitle(QStringLiteral("Typ %1").arg(type));
      note->SetContent(
          QStringLiteral("Eine Nachricht mit etwas mehr Text, die umbricht, "
                         "wenn sie nicht in eine Zeile passt."));
      // Types 0, 2 and 4 get the button, 1 and 3 do not, so the sheet shows both layouts.
      note->SetCloseButton(type % 2 == 0);
      note->SetType(type);
      // The custom type is the one that draws with colours set from outside.
      if (type == 4) {
        note->SetBackgroundColor(Zafo::RGB(0x33, 0x33, 0x33));
        note->SetBarColor(Zafo::RGB(0xFF, 0x26, 0x00));
        note->SetTitleColor(Zafo::RGB(0xFF, 0xFF, 0xFF));
        note->SetContentColor(Zafo::RGB(0xDD, 0xDD, 0xDD));
      }
      note->move(10, y);
      // The height is read after the text is set, because auto height may have made the note
      // taller than 50.
      y += note->height() + 10;
    }
    // 10 + 300 + 10, the same margin on both sides.
    sheet.resize(320, y);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    SaveGrab(&sheet, QStringLiteral("note-types"));
  }

  // The fixed note box of the rating window, with its settings, on a white window.
  void noteBox() {
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::white);
    window.setPalette(pal);
    auto* box = new GraffitiNote(&window);
    box->setGeometry(20, 20, 580, 65);
    box->SetStyle(3);
    box->SetType(0);
    box->SetCompact(true);
    box->SetCloseButton(false);
    box->SetAnimationTime(500);
    // Without this the long text could change the height of 65 that is checked after showing.
    box->SetAutoHeight(false);
    box->SetBarSize(10);
    box->SetBorderSize(1);
    box->SetMargin(10);
    box->SetMaximumHeight(10000);
    box->SetTitle(QString());
    box->SetTitleBold(true);
    box->SetContent(QStringLiteral(
        "Wir haben uns bei der Entwicklung dieser App sehr viel Mühe gegeben und viel Liebe in "
        "die kleinen Details gesteckt. Wir würden uns sehr über eine Bewertung von Ihnen "
        "freuen."));
    box->SetContentItalic(true);
    // The four setters share one signature, so a loop over member pointers can call them. Type 0
    // keeps its own colours, and black must not appear in the picture.
    for (auto set : {&GraffitiNote::SetBackgroundColor, &GraffitiNote::SetBarColor,
                     &GraffitiNote::SetContentColor, &GraffitiNote::SetTitleColor})
      (box->*set)(Zafo::RGB(0, 0, 0));
    auto* r = new GraffitiRating(&window);
    Zafo::Pack::StarRatingStyle(r);  // as the main window and the rating window
    // Centred below the box: 260 + 50 = 310, half of the window's 620.
    r->setGeometry(260, 108, 100, 32);
    r->SetValue(3.5);
    window.resize(620, 160);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Neither the text nor showing the window may have resized the box.
    QCOMPARE(box->geometry(), QRect(20, 20, 580, 65));
    SaveGrab(&window, QStringLiteral("note-box"));
  }

  // Text tooltips at the programs' widths and a container tooltip, drawn onto one sheet
  // below the controls they belong to.
  void tooltips() {
    QWidget window;
    window.resize(700, 360);
    auto* label = new QLabel(QStringLiteral("Steuersatz:"), &window);
    label->setGeometry(20, 20, 77, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GraffitiTooltip manager(&window);

    auto* container = new QWidget;
    // The height follows from the children: the text ends at 47 + 37 = 84, plus 20 below it.
    container->resize(300, 104);
    auto* bar = new QLabel(container);
    bar->setGeometry(0, 0, 300, 35);
    bar->setStyleSheet(QStringLiteral("background:#0096FF; color:white; font-weight:bold;"));
    bar->setText(QStringLiteral("Zafo.-Anteil kopieren"));
    bar->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(
        QStringLiteral("Zafo-Anteil ausgehend vom Bruttobetrag. Zum Kopieren anklicken."),
        container);
    text->setGeometry(20, 47, 260, 37);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);

    // The last number is the width. The same sentence appears at 200 and at 600 to show it with
    // and without a tight limit; the last item carries a ready-made widget instead of text.
    QList<GraffitiTooltipItem*> items{
        new GraffitiTooltipItem(label, QStringLiteral("Klicken zum Bearbeiten..."), 200),
        new GraffitiTooltipItem(label, QStringLiteral("Bruttobetrag kopieren"), 200),
        new GraffitiTooltipItem(label, QStringLiteral("Zafo-Anteil ausgehend vom Bruttobetrag."),
                                200),
        new GraffitiTooltipItem(label, QStringLiteral("Zafo-Anteil ausgehend vom Bruttobetrag."),
                                600),
        new GraffitiTooltipItem(label, container)};
    // A tooltip is grabbed from its own window and does not appear in a grab of the main one, so
    // the sheet is put together by hand.
    QImage sheet(700, 360, QImage::Format_ARGB32);
    sheet.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter p(&sheet);
    p.drawPixmap(0, 0, window.grab());
    int y = 50;
    for (GraffitiTooltipItem* item : items) {
      manager.Add(item);
      // The point (40, 30) lies inside the label, which covers x from 20 to 96 and y from 20 to
      // 39.
      QCursor::setPos(window.mapToGlobal(QPoint(40, 30)));
      item->Show();
      // Has to happen between Show and Hide, while the tooltip is up.
      const QPixmap shot = item->Window()->grab();
      p.drawPixmap(30, y, shot);
      // Uses the real height of each tooltip, so wrapped texts and the container do not overlap
      // the next one.
      y += shot.height() + 12;
      item->Hide();
    }
    // Finishes painting before the image is written.
    p.end();
    const QString path = GalleryDir() + QStringLiteral("/tooltips.png");
    QVERIFY(sheet.save(path));
  }
};

ZAFO_TEST_MAIN(TestPackGallery)
#include "tst_pack_gallery.moc"
