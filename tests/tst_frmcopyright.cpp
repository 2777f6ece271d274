#include <QPointer>
#include <QTextEdit>
#include <QtTest>

#include "BuildConfig.h"
#include "app/App.h"
#include "app/LinkLabel.h"
#include "app/MailLabel.h"
#include "info/LicenceNotice.h"
#include "info/frmCopyright.h"
#include "platform/kit/DesktopCustomButton.h"
#include "platform/services/Line.h"
#include "platform/services/TabPanel.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WindowRegistry.h"
#include "testmain.h"

namespace {

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// Maps the control's top left corner up through its parents, such as a tab page and the tab panel.
// The window must be one of those parents for the result to mean anything.
QPoint inWindow(const QWidget* control, const QWidget* window) {
  return control->mapTo(window, QPoint(0, 0));
}

// A picture whose left half is red and right half blue.
Zafo::Picture halves(int w, int h) {
  QPixmap pm(w, h);
  QPainter p(&pm);
  p.fillRect(0, 0, w / 2, h, Qt::red);
  // The right part takes the remainder, so an odd width leaves no unpainted column.
  p.fillRect(w / 2, 0, w - w / 2, h, Qt::blue);
  // Painting has to end before the pixmap is handed on, as a pixmap shouldn't be copied while a
  // painter is active on it.
  p.end();
  return Zafo::Picture::FromPixmaps({pm});
}

}  // namespace

class TestFrmCopyright : public QObject {
  Q_OBJECT
  QStringList opened;

 private slots:
  void initTestCase() {
    Zafo::SetUrlOpenerHook([this](const QString& a) { opened << a; });
  }
  void cleanupTestCase() { Zafo::SetUrlOpenerHook(nullptr); }

  void windowAndControls() {
    QPointer<frmCopyright> w = Zafo::frmCopyright();
    // A second call while the window exists returns the same one instead of making another.
    QCOMPARE(Zafo::frmCopyright(), w.data());
    QCOMPARE(w->windowTitle(), QStringLiteral("Copyright"));
    QCOMPARE(w->minimumSize(), QSize(662, 318));
    QCOMPARE(w->maximumSize(), QSize(662, 318));
    QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
    Zafo::TabPanel* tabs = w->TabPanel1();
    QCOMPARE(tabs->count(), 4);
    const QStringList captions = {"Entwickler", "Lizenzen", "Plugins", "Sound"};
    for (int i = 0; i < 4; ++i) QCOMPARE(tabs->tabText(i), captions.at(i));
    QCOMPARE(tabs->currentIndex(), 0);

    struct Row {
      QWidget* control;
      int page;  // -1: on the window
      QRect rect;
    };
    // Pages count from 0 in the order of the captions above. The rectangles include the offset of
    // the tab panel, so they can't be compared with a control's own geometry, which counts from
    // its page.
    const QList<Row> rows = {
        {w->TabPanel1(), -1, {20, 20, 622, 241}}, {w->Canvas1(), 0, {49, 62, 250, 38}},
        {w->Label1(), 0, {40, 108, 268, 86}},     {w->TextArea1(), 1, {40, 58, 582, 183}},
        {w->Line1(), 0, {330, 50, 2, 201}},       {w->Canvas2(), 0, {388, 62, 205, 33}},
        {w->lblVersion(), 0, {351, 95, 271, 20}}, {w->lblEdition(), 0, {351, 133, 271, 20}},
        {w->lblDatum(), 0, {351, 178, 271, 20}},  {w->lblDatum1(), 0, {351, 210, 271, 20}},
        {w->lblLizenz(), 0, {351, 228, 271, 20}}, {w->lblDatum2(), 0, {351, 116, 271, 20}},
        {w->lblDatum3(), 0, {351, 160, 271, 20}}, {w->lblPlugin1(), 2, {40, 84, 582, 20}},
        {w->lblPlugins(), 2, {40, 58, 582, 29}},  {w->lblPlugin2(), 3, {232, 84, 133, 20}},
        {w->lblPlugins1(), 3, {40, 58, 582, 29}}, {w->lblGSversion(), 2, {589, 232, 45, 22}},
        {w->Label4(), -1, {20, 273, 456, 22}},    {w->CustomButton1(), -1, {486, 273, 156, 22}},
    };
    auto check = [&] {
      for (const Row& r : rows) {
        // The cast gives both branches of the conditional the same pointer type.
        const QWidget* parent = r.page < 0 ? static_cast<QWidget*>(w.data()) : tabs->widget(r.page);
        QCOMPARE(r.control->parentWidget(), parent);
        QCOMPARE(QRect(inWindow(r.control, w), r.control->size()), r.rect);
      }
      // The sized link labels keep their tops; LinkLabel1 keeps its left edge.
      QCOMPARE(inWindow(w->Label2(), w), QPoint(100, 200));
      QCOMPARE(inWindow(w->MailLabel1(), w), QPoint(106, 221));
      // This label's left edge depends on its width, which follows from its text and font, so the
      // expected value is computed from the actual width.
      QCOMPARE(inWindow(w->Label3(), w),
               QPoint(frmCopyright::LinkLeft(582, w->Label3()->width()), 116));
      QCOMPARE(inWindow(w->LinkLabel1(), w), QPoint(370, 82));
    };
    // Placed in window coordinates before the window is shown, and so it stays once the
    // tab panel has laid out its pages.
    for (int i = 0; i < 4; ++i) tabs->setCurrentIndex(i);
    tabs->setCurrentIndex(0);
    w->show();
    // Runs backwards so that every page is shown again in another order and the first one is
    // current at the end.
    for (int i = 3; i >= 0; --i) {
      tabs->setCurrentIndex(i);
      // Lets pending layout work finish before measuring, since the tab panel may move its pages
      // only when events are handled.
      QCoreApplication::processEvents();
      check();
      // These two sit on the window and not on a page, so they must stay visible whichever tab is
      // current.
      QVERIFY(w->Label4()->isVisible() && w->CustomButton1()->isVisible());
    }

    QCOMPARE(w->Line1()->LineColor(), Zafo::Color(0xC0C0C0));
    QCOMPARE(w->lblVersion()->TextColor(), Zafo::Color(0xFF0000));
    QVERIFY(w->lblVersion()->font().italic());
    QVERIFY(w->lblEdition()->font().bold());
    QVERIFY(w->lblDatum1()->Underline());
    QCOMPARE(w->lblDatum1()->text(), QStringLiteral("Verwendete Lizenz:"));
    QCOMPARE(w->lblLizenz()->text(), QStringLiteral("Free"));
    QCOMPARE(w->Label4()->text(), QString::fromUtf8(BuildConfig::RightsNotice));
    QCOMPARE(w->CustomButton1()->Caption(), QStringLiteral("OK"));
    QVERIFY(w->TextArea1()->isReadOnly());
    // A text edit gives back its lines separated by LF alone, while the notice uses CR LF, so the
    // notice is converted before comparing.
    QCOMPARE(w->TextArea1()->toPlainText(),
             Zafo::LicenceNotice().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    w->close();
    QTRY_VERIFY(w.isNull());
    QVERIFY(!Zafo::WindowRegistry::Find(QString::fromLatin1(frmCopyright::RegisteredName)));
  }

  void openingFillsVersionDateAndPlugin() {
    for (int round = 0; round < 2; ++round) {  // every opening fills a fresh window alike
      QPointer<frmCopyright> w = Zafo::frmCopyright();
      QCOMPARE(w->lblVersion()->text(), QLatin1Char('V') + Zafo::App()->ShortVersion);
      QCOMPARE(w->lblEdition()->text(), QStringLiteral("Windows"));
      QCOMPARE(w->lblDatum()->text(), QStringLiteral("Montag, 8. April 2024"));
      // The version of the Qt library loaded at run time, which can differ from the one compiled
      // against.
      QCOMPARE(w->lblPlugin1()->text(), QStringLiteral("Qt ") + QString::fromLatin1(qVersion()));
      QCOMPARE(w->lblGSversion()->text(), QStringLiteral("R52"));
      // Both logos must have exactly the size of their canvas in the table of rectangles, here 250
      // by 38.
      QCOMPARE(w->Canvas1()->Backdrop().Size(), QSize(250, 38));
      QCOMPARE(w->Canvas2()->Backdrop().Size(), QSize(205, 33));
      // The window has to be shown first, so that the button can receive the click.
      w->show();
      click(w->CustomButton1());  // OK closes
      QTRY_VERIFY(w.isNull());
    }
  }

  // For a width of 582 the link is centred on 336: 336 - 200 / 2 = 236. Halves are cut toward zero
  // and not rounded down, so 336 - 336.5 = -0.5 gives 0 and not -1. A link that is too wide gets a
  // negative left edge: 336 - 350 = -14.
  void linkPlacement_data() {
    QTest::addColumn<int>("linkWidth");
    QTest::addColumn<int>("left");
    // clang-format off
    QTest::newRow("200") << 200 << 236;
    QTest::newRow("201, 235.5 cut") << 201 << 235;
    QTest::newRow("673, -0.5 cut toward zero") << 673 << 0;
    QTest::newRow("700") << 700 << -14;
    // clang-format on
  }
  void linkPlacement() {
    QFETCH(int, linkWidth);
    QFETCH(int, left);
    QCOMPARE(frmCopyright::LinkLeft(582, linkWidth), left);
  }

  void logosScaleEachAxisOnItsOwn() {
    // 300 x 60 into 250 x 38: no letterboxing, the red half fills the left half.
    const QImage scaled =
        frmCopyright::ScaledTo(halves(300, 60), QSize(250, 38)).Representation(0).toImage();
    QCOMPARE(scaled.size(), QSize(250, 38));
    // The seam between the colours moves from 150 to 125 (150 * 250 / 300). Points at 120 and 130
    // stay clear of the columns around it, where smooth scaling may mix red and blue.
    for (QPoint p : {QPoint(0, 0), QPoint(120, 0), QPoint(0, 37), QPoint(120, 37)})
      QCOMPARE(scaled.pixelColor(p), QColor(Qt::red));
    for (QPoint p : {QPoint(130, 0), QPoint(249, 0), QPoint(249, 37)})
      QCOMPARE(scaled.pixelColor(p), QColor(Qt::blue));

    // The canvas's own size: copied pixel for pixel.
    QImage pattern(250, 38, QImage::Format_ARGB32);
    // Neighbouring pixels differ, so any smoothing or shift would show. The factor 6 keeps green
    // in range, as 37 * 6 = 222.
    for (int y = 0; y < 38; ++y)
      for (int x = 0; x < 250; ++x) pattern.setPixelColor(x, y, QColor(x, y * 6, (x * y) % 256));
    const QImage copy =
        frmCopyright::ScaledTo(Zafo::Picture::FromPixmaps({QPixmap::fromImage(pattern)}),
                               QSize(250, 38))
            .Representation(0)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    // Comparing images also compares their pixel formats, which is why the copy is converted to
    // the pattern's format first.
    QCOMPARE(copy, pattern);

    // A target without width and a picture without an image are refused with different exceptions,
    // not answered with an empty picture.
    QVERIFY_THROWS_EXCEPTION(Zafo::InvalidArgumentException,
                             frmCopyright::ScaledTo(halves(10, 10), QSize(0, 38)));
    QVERIFY_THROWS_EXCEPTION(Zafo::NilObjectException,
                             frmCopyright::ScaledTo(Zafo::Picture(), QSize(250, 38)));
  }

  void linksOpenTheirTargets() {
    QPointer<frmCopyright> w = Zafo::frmCopyright();
    w->show();
    const QString mail = QString::fromUtf8(BuildConfig::MakerMail);
    struct Row {
      HyperlinkLabel* label;
      // The label's tab must be current before the click, since a label on a hidden page isn't
      // visible.
      int page;
      QString target;
      Zafo::Color rest;
    };
    // Only the host part of the configured site is used, in the label's text as well as in its
    // target; any path is left out.
    const QString host = QUrl(QString::fromUtf8(BuildConfig::MakerSite)).host();
    const QList<Row> rows = {
        {w->Label2(), 0,
         QStringLiteral("mailto:") + mail + QStringLiteral("?subject=Plixwerk%20(multi)"),
         0x000000},
        {w->MailLabel1(), 0, QStringLiteral("http://") + host, 0x000000},
        {w->Label3(), 2, QString::fromUtf8(BuildConfig::PluginVendorSite), 0x0080FE},
        {w->LinkLabel1(), 3,
         QStringLiteral("https://") + QString::fromUtf8(BuildConfig::SoundSiteHost) +
             QStringLiteral("/sound-effects/?utm_source=link-attribution&utm_medium=referral"
                            "&utm_campaign=music&utm_content=104055"),
         0x0096FF},
    };
    QCOMPARE(w->Label2()->text(), QStringLiteral("E-Mail: ") + mail);
    QCOMPARE(w->MailLabel1()->text(), QStringLiteral("Internet: ") + host);
    QCOMPARE(w->Label3()->text(), QString::fromUtf8(BuildConfig::PluginVendorSite));
    QCOMPARE(w->Label3()->toolTip(),
             QStringLiteral("Klicken Sie hier, um die Internetseite zu öffnen."));
    QCOMPARE(w->LinkLabel1()->text(), QStringLiteral("Pixabay"));
    for (const Row& r : rows) {
      w->TabPanel1()->setCurrentIndex(r.page);
      QCOMPARE(r.label->TextColor(), r.rest);
      QCOMPARE(r.label->HighlightColor, Zafo::Color(0x0080FF));
      QVERIFY(r.label->LineMouseover && r.label->MousePointer && !r.label->ShowTooltipURL);
      // Clearing before each click proves that one click opens exactly one address.
      opened.clear();
      click(r.label);
      QCOMPARE(opened, QStringList{r.target});
    }
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  void licenceNotice() {
    const QString text = Zafo::LicenceNotice();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.mid(0, 8), (QStringList{"#########", "# License #", "#########", "",
                                           "Benutze Icons von:", "", "Open Iconic v1.1.1",
                                           QString::fromUtf8(BuildConfig::IconSetRepository)}));
    QVERIFY(!text.contains(QLatin1Char('\n') + QString(QLatin1Char('\n'))));  // CR LF only
    // The pattern needs a character before the LF, so an LF at the very start would slip through;
    // the comparison of the first lines covers that case.
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    // Without a final break the last entry of the split is real text and not an empty string,
    // which the check on the last line relies on.
    QVERIFY(!text.endsWith(QLatin1Char('\n')));
    for (const char* heading : {"The MIT License (MIT)", "SIL OPEN FONT LICENSE Version 1.1"}) {
      // Finds whole lines only, so a heading mentioned within a sentence doesn't count. The result
      // is -1 if there is none.
      const qsizetype at = lines.indexOf(QString::fromLatin1(heading));
      QVERIFY(at > 0);
      QCOMPARE(lines.at(at + 2), QStringLiteral("Copyright (c) 2014 Waybury"));
    }
    QVERIFY(lines.contains(QStringLiteral("# Produkt- & Firmennamen:   #")));
    QVERIFY(lines.last().contains(QStringLiteral("App Store")));
  }
};

ZAFO_TEST_MAIN(TestFrmCopyright)
#include "tst_frmcopyright.moc"
