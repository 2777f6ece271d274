// Renders every kit control and the accordion in their states to PNG files in
// build/gallery/ (for people to look at) and checks the colours that matter in the
// pictures: faces, corners, marks and header states.
#include <QDir>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

#include "app/Pictures.h"
#include "platform/kit/DesktopCustomButton.h"
#include "platform/kit/DesktopCustomCheckBox.h"
#include "platform/kit/DesktopCustomRadioButton.h"
#include "platform/kit/DesktopPictureButton.h"
#include "platform/pack/ContrastColor.h"
#include "platform/pack/GraffitiAccordion.h"
#include "support/Pointer.h"
#include "support/TestPicture.h"
#include "testmain.h"

namespace {
// Gives the full path of one picture and creates the folder first, because QImage::save does not
// make missing folders. mkpath also succeeds when the folder is already there, so it can run again
// for each picture.
QString galleryFile(const QString& name) {
  const QString dir = QStringLiteral(ZAFO_BINARY_DIR "/gallery");
  QDir().mkpath(dir);
  return dir + QLatin1Char('/') + name;
}

// A white panel that holds the controls, as the settings pages show them.
struct Panel {
  explicit Panel(QSize size) {
    widget.resize(size);
    // Auto fill paints the palette's Window colour, so the ground behind the cut corners is
    // exactly white whatever theme the desktop uses. The corner checks compare with that white.
    widget.setAutoFillBackground(true);
    QPalette pal = widget.palette();
    pal.setColor(QPalette::Window, Qt::white);
    widget.setPalette(pal);
  }
  // grab() draws the widget and its children into a pixmap without the window being shown. The
  // tests read the returned image with widget coordinates, which fits as long as the device pixel
  // ratio is 1.
  QImage Shot(const QString& file) {
    const QImage image = widget.grab().toImage();
    image.save(galleryFile(file));
    return image;
  }
  // Parent of the controls, which the tests create with plain new: they are deleted together with
  // the panel at the end of a slot.
  QWidget widget;
};

// Looks for one pixel of exactly this colour; smoothed edges are blends and do not count. QRect's
// bottom() and right() are the last row and column inside, hence <=. An empty rectangle gives
// false. The area has to lie within the image.
bool containsColour(const QImage& image, QRect area, QColor colour) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) == colour) return true;
  return false;
}

// Colours expected of an enabled button face or a set mark, of a pressed one, and of a disabled
// push button.
const QColor kOrange(0xF2, 0x6B, 0x3A), kOrangeDown(0xF6, 0x89, 0x62), kDisabled(0xB0, 0xB0, 0xB0);
}  // namespace

// Each slot builds its own Panel and saves under its own file names, so no slot depends on another
// having run before it.
class TestGallery : public QObject {
  Q_OBJECT
 private slots:
  // Four buttons are set up alike and then put into four states, so the same offsets can be
  // checked on each and only the expected face differs. The right column is mainly there for the
  // picture; of it only the rectangular corner is checked.
  void pushButtons() {
    Panel panel(QSize(380, 200));
    const Zafo::Picture icon = ZafoTest::TestPicture(16);
    QList<DesktopCustomButton*> row;
    const QStringList captions = {"Hinzufügen", "Hinzufügen", "Hinzufügen", "Hinzufügen"};
    for (int i = 0; i < 4; ++i) {
      auto* b = new DesktopCustomButton(&panel.widget);
      // Rows are 34 pixels apart, so the tops are at 20, 54, 88 and 122. The checks below repeat
      // this formula.
      b->setGeometry(20, 20 + 34 * i, 151, 22);
      b->SetCaption(captions[i]);
      b->SetIcon(icon);
      b->SetIconAlign(0);
      b->SetIconDeltaX(10);
      b->SetCaptionAlign(2);
      row.append(b);
    }
    auto* reset = new DesktopCustomButton(&panel.widget);
    reset->setGeometry(200, 20, 106, 50);
    reset->SetCaption(QStringLiteral("Reset"));
    reset->SetIcon(icon);
    reset->SetIconAlign(2);
    reset->SetIconDeltaY(5);
    reset->SetCaptionPlacement(1);
    auto* ok = new DesktopCustomButton(&panel.widget);
    ok->setGeometry(200, 88, 113, 22);
    ok->SetCaption(QStringLiteral("OK"));
    auto* square = new DesktopCustomButton(&panel.widget);
    square->setGeometry(200, 122, 113, 22);
    square->SetCaption(QStringLiteral("Abbrechen"));
    square->SetButtonShape(1);

    // A press without a release keeps the button down while the picture is taken. The point is in
    // the button's own coordinates.
    QTest::mousePress(row[1], Qt::LeftButton, {}, QPoint(70, 11));  // pressed
    row[2]->setEnabled(false);                                      // disabled
    row[3]->SetHasHoverColor(true);                                 // hovered
    ZafoTest::Hover(row[3], QPointF(2, 2));
    const QImage shot = panel.Shot(QStringLiteral("DesktopCustomButton.png"));
    // The release has to come after Shot, as it ends the pressed look.
    QTest::mouseRelease(row[1], Qt::LeftButton, {}, QPoint(70, 11));

    // In the order of the rows: at rest, pressed, disabled, hovered.
    const QColor faces[] = {kOrange, kOrangeDown, kDisabled, QColor(0xF8, 0x5C, 0x24)};
    for (int i = 0; i < 4; ++i) {
      // Top left corner of button i. For i = 2 it is (20, 88), so the first face sample is read at
      // (160, 90).
      const QPoint at(20, 20 + 34 * i);
      QCOMPARE(shot.pixelColor(at + QPoint(140, 2)), faces[i]);  // face, clear of icon and text
      // With a radius of 8 the curve's centre is (8, 8). The middle of pixel (4, 4) is just under
      // 5 away and so on the face; that of (2, 1) is about 8.5 away and so outside. The latter
      // need only differ from the face, as smoothing may tint it.
      QCOMPARE(shot.pixelColor(at + QPoint(4, 4)), faces[i]);    // inside the curve
      QCOMPARE(shot.pixelColor(at), QColor(Qt::white));          // the corner is cut off ...
      QVERIFY(shot.pixelColor(at + QPoint(2, 1)) != faces[i]);   // ... by a radius of 8
      QCOMPARE(shot.pixelColor(at + QPoint(8, 0)), faces[i]);    // and the edge is straight after
    }
    // Starts 40 pixels in, to the right of the icon, and covers x 60 to 159 and y 24 to 37. That
    // is well inside the button, so the white panel cannot satisfy the search for a white caption.
    const QRect caption0(20 + 40, 20 + 4, 100, 14);
    QVERIFY(containsColour(shot, caption0, Qt::white));  // white caption
    // 68 is two rows of 34: the same area on the disabled button, whose caption is light grey.
    QVERIFY(containsColour(shot, caption0.translated(0, 68), QColor(0xE0, 0xE0, 0xE0)));
    QCOMPARE(shot.pixelColor(200, 122), kOrange);  // rectangular corners
  }

  // The list holds the check boxes at 0 to 4 and the radio buttons at 5 to 9, so index offset + k
  // means row k of either kind.
  void checkBoxesAndRadioButtons() {
    Panel panel(QSize(380, 250));
    QList<Zafo::Kit::ToggleBase*> controls;
    const QStringList captions = {"Nicht angekreuzt", "Angekreuzt", "Gedrückt", "Gesperrt",
                                  "Gesperrt, angekreuzt"};
    for (int i = 0; i < 5; ++i) {
      auto* box = new DesktopCustomCheckBox(&panel.widget);
      box->setGeometry(20, 20 + 34 * i, 160, 22);
      box->SetCaption(captions[i]);
      controls.append(box);
    }
    // Placed at y 0, so that the radio buttons' rows line up with the check boxes; their x of 0 is
    // 200 in the picture.
    auto* radioPanel = new QWidget(&panel.widget);
    radioPanel->setGeometry(200, 0, 180, 250);
    for (int i = 0; i < 5; ++i) {
      auto* radio = new DesktopCustomRadioButton(radioPanel);
      radio->setGeometry(0, 20 + 34 * i, 170, 22);
      radio->SetCaption(i == 0 ? QStringLiteral("Nettobetrag") : captions[i]);
      controls.append(radio);
    }
    // Row 4 is not ticked here yet: selecting controls[9] while it shares a group with controls[6]
    // would take the selection away from row 1.
    for (int offset : {0, 5}) {
      controls[offset + 1]->SetValue(true);
      controls[offset + 4]->setEnabled(false);
      controls[offset + 3]->setEnabled(false);
    }
    // The disabled radio buttons sit in their own group so that they keep their values.
    auto* disabledGroup = new QWidget(radioPanel);
    disabledGroup->setGeometry(0, 20 + 34 * 3, 170, 60);
    // setParent moves a widget to (0, 0) of its new parent, so the places are set again. The group
    // starts at 122, and offsets 0 and 34 give 122 and 156, the rows these two had before.
    controls[8]->setParent(disabledGroup);
    controls[9]->setParent(disabledGroup);
    controls[8]->move(0, 0);
    controls[9]->move(0, 34);
    controls[9]->SetValue(true);
    controls[4]->SetValue(true);
    QTest::mousePress(controls[2], Qt::LeftButton, {}, QPoint(8, 11));
    QTest::mousePress(controls[7], Qt::LeftButton, {}, QPoint(8, 11));
    const QImage shot = panel.Shot(QStringLiteral("DesktopCustomCheckBox_RadioButton.png"));
    QTest::mouseRelease(controls[2], Qt::LeftButton, {}, QPoint(8, 11));

    // Samples the box beside its tick, and the circle 4 pixels left of its dot. In row 1 these are
    // (23, 60) and (204, 65), while the dot is read at (208, 65).
    auto markFill = [&](int x0, int row) { return shot.pixelColor(x0 + 3, 20 + 34 * row + 6); };
    auto radioFill = [&](int row) { return shot.pixelColor(200 + 4, 20 + 34 * row + 11); };
    QCOMPARE(markFill(20, 0), QColor(Qt::white));  // not ticked
    QCOMPARE(markFill(20, 1), kOrange);            // ticked
    QCOMPARE(markFill(20, 2), kOrangeDown);        // pressed
    QCOMPARE(markFill(20, 3), QColor(Qt::white));  // disabled
    QCOMPARE(markFill(20, 4), QColor(Qt::white));  // disabled, ticked: white box, grey tick
    // The mark is searched as a 16 pixel square, 3 pixels below the control's top, which centres
    // it in the height of 22.
    QVERIFY(containsColour(shot, QRect(20, 20 + 34 * 4 + 3, 16, 16), QColor(0xA0, 0xA0, 0xA0)));
    QVERIFY(containsColour(shot, QRect(20, 20 + 3, 16, 16), kOrange));  // orange outline
    QCOMPARE(radioFill(0), QColor(Qt::white));
    QCOMPARE(radioFill(1), kOrange);
    QCOMPARE(radioFill(2), kOrangeDown);
    QCOMPARE(shot.pixelColor(200 + 8, 20 + 34 + 11), QColor(Qt::white));  // the selected dot
  }

  // Checks where icon and caption land. The disabled and pressed looks are only for the picture.
  void pictureButtons() {
    Panel panel(QSize(520, 200));
    const Zafo::Picture icon = ZafoTest::TestPicture(16);
    QList<DesktopPictureButton*> small;
    for (int i = 0; i < 3; ++i) {
      auto* b = new DesktopPictureButton(&panel.widget);
      b->setGeometry(20, 20 + 34 * i, 129, 22);
      b->SetCaption(QStringLiteral("Kopfzeile"));
      b->SetIcon(icon);
      b->SetIconAlign(0);
      b->SetIconDeltaX(10);
      b->SetCaptionAlign(2);
      small.append(b);
    }
    small[1]->setEnabled(false);
    QTest::mousePress(small[2], Qt::LeftButton, {}, QPoint(60, 11));
    auto* trash = new DesktopPictureButton(&panel.widget);
    trash->setGeometry(174, 20, 317, 70);
    trash->SetCaption(QStringLiteral("Settings-Datei jetzt löschen..."));
    trash->SetBold(true);
    trash->SetIcon(ZafoTest::TestPicture(32));
    trash->SetIconAlign(2);
    trash->SetCaptionAlign(2);
    trash->SetCaptionPlacement(1);
    trash->SetIconDeltaY(10);
    auto* trashOff = new DesktopPictureButton(&panel.widget);
    trashOff->setGeometry(174, 110, 317, 70);
    // Caption and icon are read back from the first big button, so both show the same content.
    trashOff->SetCaption(trash->Caption());
    trashOff->SetBold(true);
    trashOff->SetIcon(trash->Icon());
    trashOff->SetIconAlign(2);
    trashOff->SetCaptionPlacement(1);
    trashOff->SetIconDeltaY(10);
    trashOff->setEnabled(false);
    const QImage shot = panel.Shot(QStringLiteral("DesktopPictureButton.png"));
    QTest::mouseRelease(small[2], Qt::LeftButton, {}, QPoint(60, 11));

    // The icon sits 10 pixels in from the left, the big one 10 pixels down and centred.
    QCOMPARE(shot.pixelColor(20 + 10 + 2, 20 + 11), QColor(0x20, 0x60, 0xC0));
    // The button is 317 wide, so its middle is near 158 and a 32 pixel icon begins near 142. The
    // sample at 158 - 12 = 146 is a few pixels inside the icon, at half its height.
    QCOMPARE(shot.pixelColor(174 + 158 - 12, 20 + 10 + 16), QColor(0x20, 0x60, 0xC0));
    // In the button's own coordinates the icon ends at 10 + 32 = 42; the two 20s cancel out. The
    // caption must not start above that.
    QVERIFY(trash->FacePlacement().Caption.top() >= 20 + 10 + 32 - 20);
  }

  // The shipped icons on buttons set up as the settings pages set theirs up.
  void shippedIconsOnPageButtons() {
    Panel panel(QSize(665, 330));
    // The only check in this slot. On failure QVERIFY leaves the slot, so no picture is saved
    // without the icon.
    QVERIFY(Zafo::eyedropper2x());
    const Zafo::Picture list[] = {Zafo::plus2x(), Zafo::minus2x(), Zafo::loopcircular2x()};
    const QString captions[] = {"Hinzufügen", "Löschen", "Standard"};
    for (int i = 0; i < 3; ++i) {
      auto* b = new DesktopCustomButton(&panel.widget);
      b->setGeometry(20, 20 + 34 * i, 151, 22);
      b->SetCaption(captions[i]);
      b->SetIcon(list[i]);
      b->SetIconAlign(0);
      b->SetIconDeltaX(10);
      b->SetCaptionAlign(2);
    }
    auto* reset = new DesktopCustomButton(&panel.widget);
    reset->setGeometry(539, 20, 106, 50);
    reset->SetCaption(QStringLiteral("Reset"));
    reset->SetIcon(Zafo::loopcircular2x());
    reset->SetIconAlign(2);
    reset->SetIconDeltaY(5);
    reset->SetCaptionAlign(2);
    reset->SetCaptionPlacement(1);
    const QString colourCaptions[] = {"Kopfzeile", "Überschrift", "Hauptteil"};
    for (int i = 0; i < 3; ++i) {
      auto* b = new DesktopPictureButton(&panel.widget);
      b->setGeometry(198, 20 + 34 * i, 129, 22);
      b->SetCaption(colourCaptions[i]);
      b->SetIcon(Zafo::eyedropper2x());
      b->SetIconAlign(0);
      b->SetIconDeltaX(10);
      b->SetCaptionAlign(2);
    }
    auto* box = new DesktopCustomCheckBox(&panel.widget);
    box->setGeometry(174, 130, 317, 22);
    box->SetCaption(QStringLiteral("Ich möchte die Settings-Datei jetzt löschen"));
    auto* trash = new DesktopPictureButton(&panel.widget);
    trash->setGeometry(174, 178, 317, 70);
    trash->SetCaption(QStringLiteral("Settings-Datei jetzt löschen..."));
    trash->SetBold(true);
    trash->SetIcon(Zafo::trash2x());
    trash->SetIconAlign(2);
    trash->SetCaptionAlign(2);
    trash->SetCaptionPlacement(1);
    trash->SetIconDeltaY(10);
    trash->setEnabled(false);
    auto* ok = new DesktopCustomButton(&panel.widget);
    ok->setGeometry(505, 288, 113, 22);
    ok->SetCaption(QStringLiteral("OK"));
    panel.Shot(QStringLiteral("ShippedIcons.png"));
  }

  // One page is open and one header hovered for the checked picture; then a second page is opened
  // and the view scrolled for a picture without checks.
  void accordion() {
    Panel panel(QSize(690, 432));
    auto* accordion = new GraffitiAccordion(&panel.widget);
    accordion->setGeometry(0, 0, 672, 432);
    // Without animation a page has its final height at once, and the picture cannot catch it half
    // open.
    accordion->SetAnimated(false);
    // The rectangle comes by reference, so moving it here takes effect for the caller. Items
    // without a tag keep their place; each item below gets one.
    accordion->DrawItemExpander = [](GraffitiAccordion*, GraffitiAccordionGraphics& g,
                                     GraffitiAccordionItem* item, QRectF& rect) {
      if (item->Tag().isValid()) rect.moveLeft(g.Width() / 4);
      return false;
    };
    const QStringList captions = {"Allgemein", "Farben, Geräusche usw.", "Zafo.-Sätze",
                                  "Settings-Datei"};
    // Page heights. The first one, 269, returns in the expected header positions below.
    const int heights[] = {269, 620, 313, 315};
    QList<GraffitiAccordionItem*> items;
    for (int i = 0; i < 4; ++i) {
      auto* page = new QWidget;
      page->resize(665, heights[i]);
      auto* label = new QLabel(QStringLiteral("Seite %1: %2").arg(i + 1).arg(captions[i]), page);
      label->move(20, 20);
      label->adjustSize();
      auto* item = new GraffitiAccordionItem(captions[i], page);
      item->SetCustomColors(true);
      item->SetBackgroundColor(0x555555);
      item->SetBackgroundColorExpanded(0x000000);
      item->SetBackgroundColorOver(0x808080);
      item->SetTextColor(ContrastColor(0x555555));
      item->SetTextColorExpanded(ContrastColor(0x000000));
      item->SetTextColorOver(ContrastColor(0x808080));
      item->SetTag(QVariant::fromValue(Zafo::Color(0x00FF00)));
      item->SetExpanded(i == 0);
      items.append(item);
      accordion->AddItem(item);
    }
    // childAt finds the child widget under the middle of the third header, and the hover goes to
    // that widget.
    ZafoTest::Hover(accordion->childAt(accordion->HeaderRect(items[2]).center()), QPointF(2, 2));
    const QImage shot = panel.Shot(QStringLiteral("GraffitiAccordion.png"));
    // Headers are 24 high. The first is at 0, its open page takes 269, so the second starts at 293
    // and the third at 317. Reading 3 pixels below each top gives the expanded, the normal and the
    // hovered background.
    QCOMPARE(shot.pixelColor(600, 3), QColor(0, 0, 0));
    QCOMPARE(shot.pixelColor(600, 24 + 269 + 3), QColor(0x55, 0x55, 0x55));
    QCOMPARE(shot.pixelColor(600, 2 * 24 + 269 + 3), QColor(0x80, 0x80, 0x80));
    // Captions: white on the dark headers, black on the hovered one.
    QVERIFY(containsColour(shot, QRect(300, 4, 72, 16), Qt::white));
    QVERIFY(containsColour(shot, QRect(290, 2 * 24 + 269 + 4, 92, 16), Qt::black));

    items[1]->SetExpanded(true);
    // The second page alone, 620 high, is taller than the view of 432, so there is something to
    // scroll.
    accordion->SetScrollPosition(accordion->ScrollMax());
    panel.Shot(QStringLiteral("GraffitiAccordion_scrolled.png"));
  }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
ZAFO_TEST_MAIN(TestGallery)
#include "tst_gallery.moc"
