// Pictures and the resource folder. The reader and slot cases use a resource folder named
// after this test executable ("tst_pictures Resources" in build/bin), which only this test
// sees; the shared build/bin/Resources is only read. The folder rule itself is checked
// with copies of a small probe executable in temporary folders.
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "app/Pictures.h"
#include "core/Exceptions.h"
#include "platform/services/Picture.h"
#include "platform/services/ResourceFolder.h"
#include "testmain.h"

namespace {

// Writes small PNG files into a private resource folder and checks what Zafo::Picture and
// Zafo::PictureSlot make of them, then loads the files of the shared folder through the accessor
// functions. A probe executable copied into temporary folders checks which folder the lookup
// picks. The cases share folder_: init() creates it and cleanup() removes it around each test
// function and each data row. Its mere existence steers the lookup, so a case that needs the
// shared folder has to delete it first. Slots and accessors keep a picture once loaded, which
// makes the order of file changes and first calls part of what is tested.
QString OwnResourceFolder() {
  return QCoreApplication::applicationFilePath() + QStringLiteral(" Resources");
}

QString SharedResourceFolder() { return QStringLiteral(ZAFO_BINARY_DIR "/bin/Resources"); }

// Writes a square of one colour. A failing QVERIFY in here returns from this helper only: the
// failure is recorded, but the calling test function runs on.
void WritePng(const QString& path, int size, QColor color) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(color);
  QVERIFY(image.save(path, "PNG"));
}

// base.png, base@2x.png, base@3x.png at 16, 32, 48 px, each in its own colour.
void WriteThreeScales(const QString& folder, const QString& base,
                      const QList<QColor>& colors = {Qt::red, Qt::green, Qt::blue}) {
  // The index ties suffix, size and colour together: i = 1 gives "@2x.png", 32 px and colors[1]. A
  // caller passing its own colours must therefore supply at least three.
  const QStringList suffixes{".png", "@2x.png", "@3x.png"};
  for (int i = 0; i < 3; ++i) WritePng(folder + "/" + base + suffixes[i], 16 * (i + 1), colors[i]);
}

// Coarsest scale first, in the same order as WriteThreeScales, so that with complete files
// representation i belongs to scale i + 1.
QStringList ThreeNames(const QString& base) {
  return {base + ".png", base + "@2x.png", base + "@3x.png"};
}

// toImage() works in device pixels, whatever the pixmap's ratio: a 48 px pixmap at ratio 3 is
// sampled at (24, 24). The middle is well away from edges that scaling could blend.
QColor CentreColor(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

using Accessor = Zafo::Picture (*)();

}  // namespace

// QtTest runs the private slots in the order of their declaration. A function ending in _data
// fills the rows for the function named without that ending, and init() and cleanup() run around
// each row.
class TestPictures : public QObject {
  Q_OBJECT
  QString folder_;

 private slots:
  void initTestCase() {
    folder_ = OwnResourceFolder();
    QDir(folder_).removeRecursively();  // left over from an aborted run
  }
  // Needed even by cases that write no file, since without this folder the lookup would go on to
  // the shared one.
  void init() { QVERIFY(QDir().mkpath(folder_)); }
  // Checked, because a file left behind would be visible to the next case.
  void cleanup() { QVERIFY(QDir(folder_).removeRecursively()); }
  void cleanupTestCase() { QDir(folder_).removeRecursively(); }

  void readerMakesOneRepresentationPerScale() {
    // Comes first so that a wrong folder shows up here and not as a puzzling picture failure
    // below.
    QCOMPARE(Zafo::ResourceFolder(), folder_);
    WriteThreeScales(folder_, "pic");
    const Zafo::Picture p = Zafo::Picture::FromResourceFiles(ThreeNames("pic"));
    QVERIFY(p);
    QCOMPARE(p.RepresentationCount(), 3);
    const QList<QColor> colors{Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
      // Sizes of representations are in device pixels: for i = 2 the ratio is 3 and the pixmap 48
      // x 48.
      QCOMPARE(p.Representation(i).devicePixelRatio(), qreal(i + 1));
      QCOMPARE(p.Representation(i).size(), QSize(16, 16) * (i + 1));
      QCOMPARE(CentreColor(p.Representation(i)), colors[i]);
    }
    // An index just past the end gives a null pixmap, not an error.
    QVERIFY(p.Representation(3).isNull());
    // The picture's own size is in logical pixels, 48 / 3 = 16 just as 16 / 1, so it does not grow
    // with the finer files.
    QCOMPARE(p.Size(), QSize(16, 16));
    // Best() takes the smallest ratio that is not below the requested one, so 1.5 goes up to 2.
    // Beyond the finest file it settles for the largest, so 4 gives 3.
    QCOMPARE(p.Best(1.0).devicePixelRatio(), 1.0);
    QCOMPARE(p.Best(1.5).devicePixelRatio(), 2.0);
    QCOMPARE(p.Best(3.0).devicePixelRatio(), 3.0);
    QCOMPARE(p.Best(4.0).devicePixelRatio(), 3.0);
    // The icon offers the finer files on finer displays.
    QCOMPARE(CentreColor(p.Icon().pixmap(QSize(16, 16), 1.0)), QColor(Qt::red));
    // 16 logical pixels at ratio 2 need 32 device pixels, which is exactly the green file.
    QCOMPARE(CentreColor(p.Icon().pixmap(QSize(16, 16), 2.0)), QColor(Qt::green));

    // One name alone counts as scale 1 whatever its pixel size, so 40 px stay 40 logical pixels.
    WritePng(folder_ + "/single.png", 40, Qt::yellow);
    const Zafo::Picture single = Zafo::Picture::FromResourceFiles({"single.png"});
    QCOMPARE(single.RepresentationCount(), 1);
    QCOMPARE(single.Representation(0).devicePixelRatio(), 1.0);
    QCOMPARE(single.Size(), QSize(40, 40));
  }

  void readerWithMissingOrBrokenFiles() {
    WriteThreeScales(folder_, "gap");
    QVERIFY(QFile::remove(folder_ + "/gap@2x.png"));
    const Zafo::Picture gap = Zafo::Picture::FromResourceFiles(ThreeNames("gap"));
    QCOMPARE(gap.RepresentationCount(), 2);  // the missing scale only drops out
    // The remaining representations close up, but each keeps its own ratio: index 1 now holds
    // scale 3, not 2. Code must read the ratio and not derive it from the index.
    QCOMPARE(gap.Representation(1).devicePixelRatio(), 3.0);
    QCOMPARE(gap.Best(2.0).devicePixelRatio(), 3.0);

    // A finer file whose header reads but whose pixels do not decode drops out as well.
    WriteThreeScales(folder_, "cut");
    QFile cut(folder_ + "/cut@2x.png");
    QVERIFY(cut.open(QIODevice::ReadWrite));
    // The PNG signature takes 8 bytes and the header chunk 25, so 60 bytes hold both, with the
    // rest of the file cut away.
    QVERIFY(cut.resize(60));  // the signature and the image header stay
    cut.close();
    const Zafo::Picture partly = Zafo::Picture::FromResourceFiles(ThreeNames("cut"));
    // Best() is the first call on this picture, so it has to pass over the undecodable file
    // without an earlier count having sorted it out.
    QCOMPARE(partly.Best(2.0).devicePixelRatio(), 3.0);
    QCOMPARE(partly.RepresentationCount(), 2);

    // The first name is different from the finer ones: without it the whole picture is null,
    // although two good files remain.
    WriteThreeScales(folder_, "nofirst");
    QVERIFY(QFile::remove(folder_ + "/nofirst.png"));
    QVERIFY(Zafo::Picture::FromResourceFiles(ThreeNames("nofirst")).isNull());

    QFile broken(folder_ + "/broken.png");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is no PNG");
    broken.close();
    QVERIFY(Zafo::Picture::FromResourceFiles({"broken.png"}).isNull());
    // A folder with a picture's name exists on disk but cannot be read as a file, and must give a
    // null picture too.
    QVERIFY(QDir(folder_).mkdir("folder.png"));
    QVERIFY(Zafo::Picture::FromResourceFiles({"folder.png"}).isNull());
    // Seen from folder_, this path leads to the home2x.png of the shared folder. The null result
    // thus comes from the name leaving the resource folder, not from a missing file.
    QVERIFY(Zafo::Picture::FromResourceFiles({"../Resources/home2x.png"}).isNull());

    const Zafo::Picture none;
    QVERIFY(none.isNull());
    QCOMPARE(none.RepresentationCount(), 0);
    QCOMPARE(none.Size(), QSize());
    QVERIFY(none.Best(1.0).isNull());
    QVERIFY(none.Icon().isNull());

    // A list with no names or with four is a caller's error and throws, whereas unreadable files
    // only give a null picture.
    QVERIFY_THROWS_EXCEPTION(Zafo::InvalidArgumentException, Zafo::Picture::FromResourceFiles({}));
    QVERIFY_THROWS_EXCEPTION(
        Zafo::InvalidArgumentException,
        Zafo::Picture::FromResourceFiles({"a.png", "b.png", "c.png", "d.png"}));
  }

  // The picture's icon hands out exactly what an icon holding every scale would, whatever
  // the size, display scale, mode and state, and whichever request comes first.
  void iconAnswersAsOneHoldingEveryScale() {
    const QStringList names = ThreeNames("eq");
    QIcon reference;
    for (int i = 0; i < 3; ++i) {
      // A pattern in each scale's own colours, so that both the choice of scale and the
      // scaling show.
      QImage image(16 * (i + 1), 16 * (i + 1), QImage::Format_ARGB32);
      image.fill(QColor::fromHsv(120 * i, 200, 200));
      // Stripes three pixels apart reveal a shifted or differently scaled result. The largest
      // channel value is 47 * 5 = 235 in the 48 px image, so the colours stay valid, and alpha 160
      // makes blending visible when painted on white.
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); x += 3)
          image.setPixelColor(x, y, QColor(x * 5, y * 5, 90, 160));
      QVERIFY(image.save(folder_ + "/" + names[i], "PNG"));
      QPixmap rep = QPixmap::fromImage(image);
      // Has to precede addPixmap(): the icon holds its own pixmap, and a ratio set on rep
      // afterwards would not reach it.
      rep.setDevicePixelRatio(i + 1);
      reference.addPixmap(rep);
    }
    // Covers exact sizes, sizes between two files, sizes below the smallest and above the largest
    // file, and one that is not square.
    QList<QSize> sizes;
    for (int s : {8, 12, 16, 20, 24, 32, 40, 48, 64}) sizes.append(QSize(s, s));
    sizes.append(QSize(16, 24));
    for (bool largestFirst : {false, true}) {
      // A new picture and icon for each order, so that requests of the previous pass cannot have
      // prepared any answers.
      const QIcon icon = Zafo::Picture::FromResourceFiles(names).Icon();
      QVERIFY(!icon.isNull());
      QList<QSize> order = sizes;
      if (largestFirst) std::reverse(order.begin(), order.end());
      for (const QSize& size : order)
        for (qreal ratio : {1.0, 1.25, 2.0, 3.0})
          for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (QIcon::State state : {QIcon::Off, QIcon::On}) {
              // One pass compares 10 sizes, 4 ratios, 4 modes and 2 states, 320 combinations; this
              // text tells which one failed.
              const QByteArray where = QStringLiteral("%1x%2 at %3, mode %4, state %5")
                                           .arg(size.width())
                                           .arg(size.height())
                                           .arg(ratio)
                                           .arg(int(mode))
                                           .arg(int(state))
                                           .toUtf8();
              const QPixmap got = icon.pixmap(size, ratio, mode, state);
              const QPixmap want = reference.pixmap(size, ratio, mode, state);
              QVERIFY2(got.toImage() == want.toImage(), where.constData());
              QCOMPARE(got.devicePixelRatio(), want.devicePixelRatio());
              QCOMPARE(icon.actualSize(size, mode, state), reference.actualSize(size, mode, state));
              // Painting is compared separately from pixmap(), as it also involves alignment and
              // the painter's ratio. The canvas of 70 logical pixels has room for the largest
              // icon: 3 + 64 = 67.
              auto painted = [&](const QIcon& i) {
                QImage target(QSize(70, 70) * ratio, QImage::Format_ARGB32_Premultiplied);
                target.setDevicePixelRatio(ratio);
                target.fill(Qt::white);
                QPainter painter(&target);
                i.paint(&painter, QRect(QPoint(3, 2), size), Qt::AlignCenter, mode, state);
                return target;
              };
              QVERIFY2(painted(icon) == painted(reference), where.constData());
            }
      for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
        QCOMPARE(icon.availableSizes(mode), reference.availableSizes(mode));
    }
  }

  void slotReadsTheFilesOnceAndSharesThePicture() {
    WriteThreeScales(folder_, "once");
    Zafo::PictureSlot slot = Zafo::PictureSlot::ThreeScales("once");
    const Zafo::Picture first = slot.Get();
    QCOMPARE(first.RepresentationCount(), 3);
    // Changed and removed files after the first load are not read again.
    WriteThreeScales(folder_, "once", {Qt::black, Qt::black, Qt::black});
    QVERIFY(QFile::remove(folder_ + "/once@3x.png"));
    // Red shows that the pixels are still those of the first load, as the file on disk is black by
    // now.
    for (int call = 0; call < 2; ++call) {
      const Zafo::Picture again = slot.Get();
      QVERIFY(again.SameAs(first));
      QCOMPARE(again.RepresentationCount(), 3);
      QCOMPARE(CentreColor(again.Representation(0)), QColor(Qt::red));
    }
    // With folder_ gone the lookup would lead elsewhere, yet the slot answers from the picture it
    // holds.
    QVERIFY(QDir(folder_).removeRecursively());
    QVERIFY(slot.Get().SameAs(first));
  }

  void slotTriesAgainWhileFilesAreMissing() {
    Zafo::PictureSlot slot = Zafo::PictureSlot::ThreeScales("later");
    // Asked twice, because a null result must not be kept: the slot has to look again at the next
    // call, and only a loaded picture ends the search.
    QVERIFY(slot.Get().isNull());
    QVERIFY(slot.Get().isNull());
    WriteThreeScales(folder_, "later");
    const Zafo::Picture loaded = slot.Get();
    QCOMPARE(loaded.RepresentationCount(), 3);
    QVERIFY(slot.Get().SameAs(loaded));

    Zafo::PictureSlot single({"late.png"});
    QVERIFY(single.Get().isNull());
    WritePng(folder_ + "/late.png", 8, Qt::cyan);
    QVERIFY(single.Get().SameAs(single.Get()));
    QCOMPARE(single.Get().Size(), QSize(8, 8));
  }

  // Each row carries a function pointer, the number of scales expected and the size in logical
  // pixels. Pictures with a single file have 1 in the scales column.
  void accessorsLoadTheShippedPictures_data() {
    QTest::addColumn<Accessor>("accessor");
    QTest::addColumn<int>("scales");
    QTest::addColumn<QSize>("size");
    const QSize icon(16, 16);
    const struct {
      const char* name;
      Accessor accessor;
      int scales;
      QSize size;
    } pictures[] = {
        {"file2x", &Zafo::file2x, 3, icon},
        {"accountlogin2x", &Zafo::accountlogin2x, 3, icon},
        {"clipboard2x", &Zafo::clipboard2x, 3, icon},
        {"clouddownload2x", &Zafo::clouddownload2x, 3, icon},
        {"globe2x", &Zafo::globe2x, 3, icon},
        {"info2x", &Zafo::info2x, 3, icon},
        {"questionmark2x", &Zafo::questionmark2x, 3, icon},
        {"eye2x", &Zafo::eye2x, 3, icon},
        {"cog2x", &Zafo::cog2x, 3, icon},
        {"Plix_Icon", &Zafo::Plix_Icon, 1, icon},
        {"arrowcircleleft2x", &Zafo::arrowcircleleft2x, 3, icon},
        {"arrowcircleright2x", &Zafo::arrowcircleright2x, 3, icon},
        {"home2x", &Zafo::home2x, 3, icon},
        {"loopcircular2x", &Zafo::loopcircular2x, 3, icon},
        {"print2x", &Zafo::print2x, 3, icon},
        {"x2x", &Zafo::x2x, 3, icon},
        {"Kerbaum_Logo_300px", &Zafo::Kerbaum_Logo_300px, 1, QSize(300, 46)},
        {"eyedropper2x", &Zafo::eyedropper2x, 3, icon},
        {"watercolor1325656_640", &Zafo::watercolor1325656_640, 1, QSize(640, 427)},
        {"Zafo2024__klein205_33", &Zafo::Zafo2024__klein205_33, 1, QSize(205, 33)},
        {"Zafo2024_gross_300_48", &Zafo::Zafo2024_gross_300_48, 1, QSize(300, 48)},
        {"trash2x", &Zafo::trash2x, 3, icon},
        {"plus2x", &Zafo::plus2x, 3, icon},
        {"minus2x", &Zafo::minus2x, 3, icon},
    };
    for (const auto& p : pictures) QTest::newRow(p.name) << p.accessor << p.scales << p.size;
  }

  void accessorsLoadTheShippedPictures() {
    QVERIFY(QDir(folder_).removeRecursively());  // use the shared build/bin/Resources
    QCOMPARE(Zafo::ResourceFolder(), QFileInfo(SharedResourceFolder()).absoluteFilePath());
    QFETCH(Accessor, accessor);
    QFETCH(int, scales);
    QFETCH(QSize, size);
    // The first call must come after folder_ is removed; with the empty folder in place the
    // accessor would find no files.
    const Zafo::Picture p = accessor();
    QVERIFY(p);
    QCOMPARE(p.RepresentationCount(), scales);
    QCOMPARE(p.Size(), size);
    for (int i = 0; i < scales; ++i) {
      QCOMPARE(p.Representation(i).devicePixelRatio(), qreal(i + 1));
      QCOMPARE(p.Representation(i).size(), size * (i + 1));
    }
    QVERIFY(accessor().SameAs(p));
    QVERIFY(QDir().mkpath(folder_));  // for cleanup()
    QVERIFY(accessor().SameAs(p));    // an empty resource folder now: still the same picture
  }

  void soundsShipBesideThePictures() {
    for (const char* name :
         {"mech-keyboard-02-102918.mp3", "announcement-sound-21466.mp3", "sonar-ping-95840.mp3"}) {
      QFile file(SharedResourceFolder() + "/" + name);
      QVERIFY2(file.open(QIODevice::ReadOnly), name);
      // 0xFF supplies 8 of the sync bits and the mask 0xE0 the other 3. A replacement sound that
      // begins with a tag instead of a frame would fail here.
      const QByteArray head = file.read(2);
      // An MPEG audio frame starts with 11 set sync bits.
      QVERIFY2(head.size() == 2 && quint8(head[0]) == 0xFF && (quint8(head[1]) & 0xE0) == 0xE0,
               name);
      QVERIFY(file.size() > 500);
    }
  }

  // The resource folder beside the executable: "<name without .exe> Resources" first,
  // else "Resources"; the executable's real location counts, not a link to it.
  void resourceFolderRule_data() {
    QTest::addColumn<QString>("exe");        // where the probe is copied
    QTest::addColumn<QString>("launch");     // what is started (a link when it differs)
    QTest::addColumn<QStringList>("full");   // folders holding the sound and home2x
    QTest::addColumn<QStringList>("empty");  // empty folders
    QTest::addColumn<QString>("plainFile");  // a file, not a folder, of a folder's name
    QTest::addColumn<QString>("expected");   // expected folder, "" for none
    QTest::addColumn<bool>("found");         // sound and picture found

    // clang-format off
    QTest::newRow("no folder") << "Zafo" << "" << QStringList() << QStringList() << "" << "" << false;
    QTest::newRow("Resources only") << "Zafo" << "" << QStringList{"Resources"} << QStringList() << "" << "Resources" << true;
    // The choice is made once for the folder, not file by file: the empty named folder is reported
    // and the files in "Resources" stay unfound.
    QTest::newRow("named folder wins, even empty") << "Zafo" << "" << QStringList{"Resources"} << QStringList{"Zafo Resources"} << "" << "Zafo Resources" << false;
    QTest::newRow("named folder") << "Zafo" << "" << QStringList{"Zafo Resources"} << QStringList{"Resources"} << "" << "Zafo Resources" << true;
    // The empty "Zafo.exe Resources" is a decoy that would be reported if the ending were kept in
    // the name.
    QTest::newRow(".exe left out of the name") << "Zafo.exe" << "" << QStringList{"Zafo Resources"} << QStringList{"Zafo.exe Resources", "Resources"} << "" << "Zafo Resources" << true;
    QTest::newRow("a file of the name is no folder") << "Zafo" << "" << QStringList{"Resources"} << QStringList() << "Zafo Resources" << "Resources" << true;
    // The empty folders beside the link are decoys under both possible names, so a lookup from the
    // link's place would report one of them.
    QTest::newRow("started through a link") << "lib/zafo/Zafo" << "bin/zafo" << QStringList{"lib/zafo/Resources"} << QStringList{"bin/Resources", "bin/zafo Resources"} << "" << "lib/zafo/Resources" << true;
    // clang-format on
  }

  void resourceFolderRule() {
    QFETCH(QString, exe);
    QFETCH(QString, launch);
    QFETCH(QStringList, full);
    QFETCH(QStringList, empty);
    QFETCH(QString, plainFile);
    QFETCH(QString, expected);
    QFETCH(bool, found);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    // For a plain "Zafo" the path is "." and nothing is created; for "lib/zafo/Zafo" the folders
    // must exist before the copy.
    QVERIFY(root.mkpath(QFileInfo(exe).path()));
    QVERIFY(QFile::copy(QStringLiteral(ZAFO_RESOURCE_PROBE), root.filePath(exe)));
    QVERIFY(QFile::setPermissions(root.filePath(exe),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Three picture files and one sound, matching the "picture=3" and "sound=1" expected from the
    // probe.
    const QStringList fullContent = ThreeNames("home2x") << "sonar-ping-95840.mp3";
    for (const QString& f : full) {
      QVERIFY(root.mkpath(f));
      for (const QString& name : fullContent)
        QVERIFY(QFile::copy(SharedResourceFolder() + "/" + name, root.filePath(f + "/" + name)));
    }
    for (const QString& f : empty) QVERIFY(root.mkpath(f));
    if (!plainFile.isEmpty()) {
      QFile file(root.filePath(plainFile));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QString program = root.filePath(exe);
    if (!launch.isEmpty()) {
      QVERIFY(root.mkpath(QFileInfo(launch).path()));
      QVERIFY(QFile::link(program, root.filePath(launch)));
      program = root.filePath(launch);
    }

    QProcess probe;
    probe.start(program, {});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Resolved because the temporary folder may itself be reached through a link. This must follow
    // the creation of the folders, as canonicalFilePath() is empty for a path that does not exist.
    const QString expectedFolder =
        expected.isEmpty() ? QString() : QFileInfo(root.filePath(expected)).canonicalFilePath();
    // Comparing the whole list also catches additional output lines or a different order.
    QCOMPARE(lines, (QStringList{"folder=" + expectedFolder, found ? "sound=1" : "sound=0",
                                 found ? "picture=3" : "picture=0"}));
  }
};

ZAFO_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
