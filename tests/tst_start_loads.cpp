// What the start loads: the main window's first frame needs none of Qt's image-format
// plugins (its pictures are PNG files read by Qt's built-in reader) and starts one of Qt's
// pool threads at most, and the extension buttons of its menu bar and toolbar still draw
// the style's own icons.
#include <QDir>
#include <QFile>
#include <QStyleFactory>
#include <QtTest>

#include "app/App.h"
#include "calculator/Window1.h"
#include "platform/services/ApplicationStyle.h"
#include "testmain.h"

namespace {

// The image-format plugins mapped into this process (Linux), or nothing when that cannot
// be read.
std::optional<QStringList> loadedImagePlugins() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return std::nullopt;
  QStringList found;
  for (const QByteArray& line : maps.readAll().split('\n'))
    if (line.contains("/imageformats/"))
      found << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
  found.removeDuplicates();
  return found;
}

QImage iconImage(const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); }

}  // namespace

class TestStartLoads : public QObject {
  Q_OBJECT

 private slots:
  // Declared first: nothing of this process has read a picture before.
  void theMainWindowsFirstFrameLoadsNoImagePlugin() {
    const std::optional<QStringList> before = loadedImagePlugins();
    if (!before) QSKIP("The process's mapped files cannot be read here.");
    QCOMPARE(*before, QStringList());  // the application object with its icon and menu bar
    ::Window1* w = Zafo::Window1();
    QVERIFY(w);
    const QImage frame = w->grab().toImage();
    QVERIFY(!frame.isNull());
    QCOMPARE(*loadedImagePlugins(), QStringList());
    delete w;
  }

  // After the first frame (above): Qt's raster engine split its long fills over as many
  // pool threads as pieces, started on that first use.
  void theFirstFrameStartsOnePoolThreadAtMost() {
    QDir tasks(QStringLiteral("/proc/self/task"));
    if (!tasks.exists()) QSKIP("The process's threads cannot be listed here.");
    QStringList pooled;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QFile name(tasks.filePath(task + QStringLiteral("/comm")));
      if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)"))
        pooled << task;
    }
    QVERIFY2(pooled.size() <= 1, qPrintable(pooled.join(' ')));
  }

  void extensionButtonsDrawTheStylesOwnIcons() {
    QVERIFY(qobject_cast<Zafo::ApplicationStyle*>(QApplication::style()));
    Zafo::ApplicationStyle style;
    // The style Qt would have chosen by itself.
    std::unique_ptr<QStyle> plain(QStyleFactory::create(style.baseStyle()->name()));
    QVERIFY(plain);
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton})
      for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QStyleOption option;
        option.direction = direction;
        const QIcon ours = style.standardIcon(which, &option);
        QVERIFY(!ours.isNull());
        QCOMPARE(iconImage(ours), iconImage(plain->standardIcon(which, &option)));
        QCOMPARE(ours.availableSizes(), plain->standardIcon(which, &option).availableSizes());
      }
    // Without an option the style goes by the application's direction.
    QCOMPARE(iconImage(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)),
             iconImage(plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
  }
};

ZAFO_TEST_MAIN(TestStartLoads)
#include "tst_start_loads.moc"
