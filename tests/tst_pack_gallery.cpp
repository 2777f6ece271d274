// Renders the component-pack widgets in their states to PNG files in build/gallery/, for a
// person to look at. The checks here only make sure that every picture was written.
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/GraffitiRating.h"
#include "testmain.h"

namespace {

QString GalleryDir() {
  const QString dir = QStringLiteral(ZAFO_BINARY_DIR "/gallery");
  QDir().mkpath(dir);
  return dir;
}

void SaveGrab(QWidget* w, const QString& name) {
  const QPixmap shot = w->grab();
  const QString path = GalleryDir() + QLatin1Char('/') + name + QStringLiteral(".png");
  QVERIFY2(shot.save(path), qPrintable(path));
}

// The rating as the main window and the rating window set it up.
void SetUpLikeThePrograms(GraffitiRating* r) {
  r->SetCaption(QStringLiteral("Bewerten"));
  r->SetValueFormat(QStringLiteral("%1 Sterne"));
  r->SetTextFont(QStringLiteral("System"));
  r->SetTextSize(14);
  r->SetIconColor(Zafo::RGB(0xFF, 0xFC, 0x79));
  r->SetIconBorder(Zafo::RGB(0x89, 0x89, 0x89));
  r->SetIconBackground(Zafo::RGB(0xE1, 0xE1, 0xE1));
  r->SetBorderColor(Zafo::RGB(0xC8, 0xC8, 0xC8));
  r->SetBackgroundColor(Zafo::RGB(0xFF, 0xFF, 0xFF));
  r->SetTextColor(Zafo::RGB(0, 0, 0));
}

}  // namespace

class TestPackGallery : public QObject {
  Q_OBJECT
 private slots:
  void ratings() {
    // One sheet: each value once as text (at rest) and once as stars (hovered), at the
    // programs' size of 100 x 32, and once more at twice the size.
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    QPalette pal = sheet.palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    sheet.setPalette(pal);
    const double values[] = {-1, 0, 0.5, 1, 2.5, 3, 4.5, 5};
    int y = 10;
    for (double v : values) {
      for (int col = 0; col < 3; ++col) {
        auto* r = new GraffitiRating(&sheet);
        SetUpLikeThePrograms(r);
        r->SetValue(v);
        if (col == 2) {
          r->setGeometry(240, y, 200, 40);
          r->SetView(1);
        } else {
          r->setGeometry(10 + col * 115, y, 100, 32);
          if (col == 1) r->SetView(1);
        }
      }
      y += 48;
    }
    sheet.resize(460, y);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    SaveGrab(&sheet, QStringLiteral("rating"));
  }
};

ZAFO_TEST_MAIN(TestPackGallery)
#include "tst_pack_gallery.moc"
