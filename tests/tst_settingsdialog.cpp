// The settings window and its four pages, with the real main window and its settings file
// in a temporary folder.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include "app/App.h"
#include "calculator/RateBox.h"
#include "calculator/Window1.h"
#include "core/GraffitiSettings.h"
#include "platform/kit/DesktopCustomButton.h"
#include "platform/kit/DesktopCustomCheckBox.h"
#include "platform/kit/DesktopCustomRadioButton.h"
#include "platform/kit/DesktopPictureButton.h"
#include "platform/pack/GraffitiAccordion.h"
#include "platform/services/Controls.h"
#include "platform/services/Rectangle.h"
#include "platform/services/WindowRegistry.h"
#include "settings/PageSwitches.h"
#include "settings/conEinstellungen1.h"
#include "settings/conEinstellungen2.h"
#include "settings/conEinstellungen3.h"
#include "settings/conEinstellungen4.h"
#include "settings/frmEinstellungen.h"
#include "support/Files.h"
#include "support/SettingsFile.h"
#include "testmain.h"

namespace {

// The settings file's entries as written: key -> value text.
QMap<QString, QString> fileEntries() {
  // Reads the file from disk afresh at each call, so a test sees what was really saved and not
  // what App holds in memory. If a key occurs twice, the later entry wins, because QMap::insert
  // replaces the earlier value.
  QMap<QString, QString> entries;
  const QString file = GraffitiSettings::DefaultFile().absoluteFilePath();
  for (const auto& [key, value] : ZafoTest::ReadSettingsFile(file).entries)
    entries.insert(key, value);
  return entries;
}

// Item texts in row order, an empty box giving an empty list. Both overloads return the same type,
// so the main window's rate box and the settings page's rate list can be compared with the same
// literal lists.
QStringList rows(const QComboBox* box) {
  QStringList list;
  for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
  return list;
}

// Each row must have an item in column 0, since the pointer is used unchecked. A row added with
// insertRow therefore needs its setItem before this is called.
QStringList rows(const QTableWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->rowCount(); ++i) texts << list->item(i, 0)->text();
  return texts;
}

// Sends a real press and release to the middle of the widget, so the button's own signals and
// handlers run as they do for a user.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// Samples a pixel in the horizontal middle but only 3 pixels up from the bottom edge. For the 129
// x 33 title canvas that is (64, 30).
QColor centrePixel(QWidget* w) {
  return w->grab().toImage().pixelColor(w->width() / 2, w->height() - 3);
}

// Types one key event per character. toLatin1 turns a character outside Latin-1 into 0, so only
// Latin-1 text can be passed.
void typeText(QWidget* field, const QString& text) {
  for (QChar c : text) QTest::keyClick(field, c.toLatin1());
}

}  // namespace

class TestSettingsDialog : public QObject {
  Q_OBJECT

  // A new settings window, shown without waiting (for clicks), with its pages.
  ::frmEinstellungen* open() {
    ::frmEinstellungen* w = Zafo::frmEinstellungen();
    w->show();
    return w;
  }
  // Finds the first page whose real type is P by trying each page of the window in turn. It
  // returns null if there is none, and the tests use the result unchecked, so P must be one of the
  // four page classes.
  template <class P>
  static P* page(::frmEinstellungen* w) {
    for (SettingsPage* p : w->Pages())
      if (auto* typed = qobject_cast<P*>(p)) return typed;
    return nullptr;
  }

 private slots:
  void initTestCase() {
    // A run without update check and rating prompt at start.
    {
      // The inner scope matters: batch and then store are destroyed at its end, in reverse order
      // of declaration, before the main window is asked for below.
      GraffitiSettings store{GraffitiSettings::DefaultFile()};
      GraffitiSettings::SaveBatch batch(store);
      store.SetValue(QStringLiteral("settAutoUpdateCheck"), GraffitiSettings::Value(false));
      store.SetValue(QStringLiteral("settBewertung"), GraffitiSettings::Value(true));
      store.SetValue(QStringLiteral("settBrutto"), GraffitiSettings::Value(false));
    }
    QVERIFY(Zafo::Window1());
    // The file entry settAutoUpdateCheck appears in App as settAutoUpdate. The two names differ,
    // so a check on the file and a check on App need different spellings.
    QCOMPARE(Zafo::App()->settAutoUpdate, false);
  }

  // Runs before each test and each data row. The message list is shared by the whole program, so
  // without this a message from one test would count against the next.
  void init() { ZafoTest::shownMessages().clear(); }

  // Runs after failed tests too. QVERIFY and QCOMPARE return from the test function at the first
  // failure, which skips its own reject(); the window left behind would then be handed to the next
  // test, because Zafo::frmEinstellungen() returns the one already registered.
  void cleanup() {
    // No test leaves a settings window behind.
    if (auto* w = qobject_cast<::frmEinstellungen*>(
            Zafo::WindowRegistry::Find(QString::fromLatin1(::frmEinstellungen::RegisteredName))))
      w->reject();
    // A message still listed here fails the test, so a test that expects one has to check it and
    // clear the list itself.
    QVERIFY(ZafoTest::shownMessages().isEmpty());
  }

  void windowDesignAndSections() {
    ::frmEinstellungen* w = Zafo::frmEinstellungen();
    // While a window is registered, a second call returns the same one instead of building
    // another.
    QCOMPARE(Zafo::frmEinstellungen(), w);
    QVERIFY(!w->isVisible());  // shown only by ShowModal
    QCOMPARE(w->windowTitle(), QStringLiteral("Einstellungen"));
    QCOMPARE(w->size(), QSize(690, 432));
    QCOMPARE(w->minimumSize(), QSize(690, 432));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    GraffitiAccordion* a = w->GraffitiAccordion1();
    // The design width adds up as 672 for the accordion, 1 pixel of gap and 17 for the scroll bar,
    // which gives the window's 690.
    QCOMPARE(a->geometry(), QRect(0, 0, 672, 432));
    QCOMPARE(a->HeaderHeight(), 24);
    QCOMPARE(a->AnimationTime(), 250);
    QVERIFY(a->Animated());
    QScrollBar* s = w->scroller();
    QCOMPARE(s->geometry(), QRect(673, 0, 17, 432));
    QCOMPARE(s->minimum(), 0);
    QCOMPARE(s->maximum(), 100);
    QCOMPARE(s->singleStep(), 20);
    QCOMPARE(s->pageStep(), 50);

    const QStringList captions{"Allgemein", "Farben, Geräusche usw.", "Zafo.-Sätze",
                               "Settings-Datei"};
    const QStringList classes{"conEinstellungen1", "conEinstellungen2", "conEinstellungen3",
                              "conEinstellungen4"};
    QCOMPARE(a->ItemCount(), 4);
    // Only the first section starts expanded. The text is white on the two darker backgrounds,
    // 0x555555 and 0x000000, and black on the hover grey 0x808080.
    for (int i = 0; i < 4; ++i) {
      GraffitiAccordionItem* item = a->Item(i);
      QCOMPARE(item->Caption(), captions[i]);
      QCOMPARE(QString::fromLatin1(item->Container()->metaObject()->className()), classes[i]);
      QCOMPARE(item->Expanded(), i == 0);
      QVERIFY(item->CustomColors());
      QCOMPARE(item->BackgroundColor(), Zafo::Color(0x555555));
      QCOMPARE(item->BackgroundColorExpanded(), Zafo::Color(0x000000));
      QCOMPARE(item->BackgroundColorOver(), Zafo::Color(0x808080));
      QCOMPARE(item->TextColor(), Zafo::Color(0xFFFFFF));
      QCOMPARE(item->TextColorExpanded(), Zafo::Color(0xFFFFFF));
      QCOMPARE(item->TextColorOver(), Zafo::Color(0x000000));  // brightness exactly 128
      QVERIFY(item->Tag().isValid());
    }
    // Geometry of the pages as designed.
    QCOMPARE(w->Pages()[0]->height(), 269);
    QCOMPARE(w->Pages()[1]->height(), 620);
    QCOMPARE(w->Pages()[2]->height(), 313);
    QCOMPARE(w->Pages()[3]->height(), 315);
    w->reject();
  }

  // Calls the drawing handlers directly with a painter on an image, so nothing has to be shown.
  // The expander handler moves the rectangle it gets by reference: 674 / 4 = 168.5 becomes the new
  // x, while y and the size stay as they were. The fraction is why the rectangle is a QRectF.
  void expanderStartsAtAQuarterOfTheHeader() {
    ::frmEinstellungen* w = Zafo::frmEinstellungen();
    QImage image(674, 24, QImage::Format_ARGB32);
    QPainter p(&image);
    GraffitiAccordionGraphics g(p, 674, 24);
    QRectF rect(640, 4, 16, 16);
    QVERIFY(!w->GraffitiAccordion1_DrawItemExpander(w->GraffitiAccordion1(), g,
                                                    w->GraffitiAccordion1()->Item(2), rect));
    QCOMPARE(rect, QRectF(168.5, 4, 16, 16));
    QRectF untouched(1, 2, 3, 4);
    QVERIFY(!w->GraffitiAccordion1_DrawItemBackground(w->GraffitiAccordion1(), g,
                                                      w->GraffitiAccordion1()->Item(0), untouched));
    QVERIFY(!w->GraffitiAccordion1_ItemClick(w->GraffitiAccordion1(),
                                             w->GraffitiAccordion1()->Item(0), 5, 5));
    p.end();
    w->reject();
  }

  void scrollBarFollowsTheAccordionAndBack() {
    ::frmEinstellungen* w = open();
    GraffitiAccordion* a = w->GraffitiAccordion1();
    QScrollBar* s = w->scroller();
    // Before any ScrollUpdate the bar keeps its design range; the accordion limits.
    QCOMPARE(a->ScrollMax(), 0);  // only the first page is open: everything fits
    // With the first page open, its 269 pixels and four headers of 24 make 365, less than the
    // window's 432. The bar still accepts 100 because its range is not yet adjusted, and the
    // accordion holds its position at 0.
    s->setValue(100);
    QCOMPARE(a->ScrollPosition(), 0);
    // Expanding the long colours page gives the accordion a range; its ScrollUpdate
    // carries range and position over to the bar.
    a->Item(1)->SetExpanded(true);
    // The section opens over the animation time, so the scroll range is final only once the
    // animation has ended. The two open pages then need 269 + 620 = 889 pixels even without
    // headers, which is more than the 432 available.
    QTRY_VERIFY(!a->IsAnimating());
    QTRY_COMPARE(s->maximum(), a->ScrollMax());
    QVERIFY(a->ScrollMax() > 0);
    // From here the control runs the other way: moving the bar moves the accordion, up to the end
    // of the shared range.
    s->setValue(40);
    QCOMPARE(a->ScrollPosition(), 40);
    s->setValue(s->maximum());
    QCOMPARE(a->ScrollPosition(), a->ScrollMax());
    w->reject();
  }

  // Every way of closing runs the pages' closing first (the rate list page stores its
  // rows), then refreshes the main window from App, and runs once.
  void closeSequence_data() {
    QTest::addColumn<QString>("how");
    // clang-format off
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
    QTest::newRow("modal show, closed") << "modal";
    // clang-format on
  }
  void closeSequence() {
    QFETCH(QString, how);
    ::Window1* main = Zafo::Window1();
    Zafo::App()->settZafoSatz = QStringLiteral("19;7");
    Zafo::FillRateBox(main->cmbSteuer(), Zafo::App()->settZafoSatz);
    main->cmbSteuer()->setCurrentIndex(1);

    QPointer<::frmEinstellungen> w = Zafo::frmEinstellungen();
    auto* rates = page<conEinstellungen3>(w);
    QCOMPARE(rows(rates->ListBox1()), (QStringList{"19", "7"}));
    rates->txtSatz()->setText(QStringLiteral("16"));
    rates->btnHinzu_Pressed(rates->btnHinzu());

    if (how == "modal") {
      QTimer::singleShot(0, w, [w] { w->close(); });
      w->ShowModal();
    } else {
      w->show();
      if (how == "escape")
        QTest::keyClick(w, Qt::Key_Escape);
      else
        w->close();
    }
    QCOMPARE(Zafo::App()->settZafoSatz, QStringLiteral("19;7;16"));
    QCOMPARE(fileEntries().value("settZafoSatz"), QStringLiteral("19;7;16"));
    QCOMPARE(rows(main->cmbSteuer()), (QStringList{"19", "7", "16"}));
    // The rate shown is still a row: it stays selected.
    QCOMPARE(main->cmbSteuer()->currentIndex(), 1);
    QCOMPARE(main->cmbSteuer()->currentText(), QStringLiteral("7"));
    QVERIFY(!Zafo::WindowRegistry::Find(QString::fromLatin1(::frmEinstellungen::RegisteredName)));

    // Closing again runs nothing a second time.
    if (w) {
      Zafo::App()->settZafoSatz = QStringLiteral("5");
      w->done(QDialog::Rejected);
      QCOMPARE(Zafo::App()->settZafoSatz, QStringLiteral("5"));
      QCOMPARE(rows(main->cmbSteuer()), (QStringList{"19", "7", "16"}));
    }
    QTRY_VERIFY(!w);  // the window is gone; the next use builds a new one
    Zafo::App()->settZafoSatz = QStringLiteral("5");
    ::frmEinstellungen* again = Zafo::frmEinstellungen();
    QCOMPARE(rows(page<conEinstellungen3>(again)->ListBox1()), (QStringList{"5"}));
    again->reject();
    Zafo::App()->settZafoSatz = QStringLiteral("19;7");
  }

  // A page whose closing fails is reported; the other pages, the refresh and the closing
  // of the window still happen.
  void failingPageClosingIsReportedAndTheWindowStillCloses() {
    ::App* app = Zafo::App();
    app->settZafoSatz = QStringLiteral("19;7");
    QPointer<::frmEinstellungen> w = open();
    // Takes the list away from under the rate page, so its closing fails when it needs the rows.
    // The next two lines prepare signs that the rest still ran: a changed box on the general page,
    // and a colour in App that reaches the main window's label only through the refresh.
    delete page<conEinstellungen3>(w)->ListBox1();
    page<conEinstellungen1>(w)->chkBewertung()->SetValue(false);
    app->FarbeSteuerText = 0x123456;
    w->reject();
    QCOMPARE(ZafoTest::shownMessages().size(), 1);
    QVERIFY(ZafoTest::shownMessages()[0].contains("NilObjectException"));
    // The message was expected, so it is removed before cleanup() demands an empty list.
    ZafoTest::shownMessages().clear();
    QCOMPARE(app->settBewertungszufall, false);  // the general page closed
    QCOMPARE(Zafo::Window1()->lblSteuerTitel()->TextColor(), Zafo::Color(0x123456));
    // The rate page could not store anything, so the text in App is unchanged and the refresh
    // rebuilds the box from it.
    QCOMPARE(rows(Zafo::Window1()->cmbSteuer()), (QStringList{"19", "7"}));
    QVERIFY(!Zafo::WindowRegistry::Find(QString::fromLatin1(::frmEinstellungen::RegisteredName)));
    QTRY_VERIFY(!w);
    app->settBewertungszufall = true;
    app->FarbeSteuerText = 0;
  }

  // One close saves once per page; a settings file that cannot be written shows its failure
  // in one box. The next close is another action and shows it again.
  void oneCloseShowsAFailedSaveOnce() {
    const QString file = GraffitiSettings::DefaultFile().absoluteFilePath();
    const QByteArray before = ZafoTest::ReadFile(file);
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkdir(file));  // a folder in the settings file's place
    for (int close = 1; close <= 2; ++close) {
      open()->reject();
      QCOMPARE(ZafoTest::shownMessages().size(), close);
      QVERIFY2(ZafoTest::shownMessages().last().startsWith(
                   "Fehler mit den Settings.\r\n\r\nCould Not Save XML File: " +
                   QDir::toNativeSeparators(file) + "\r\n\r\nError: "),
               qPrintable(ZafoTest::shownMessages().last()));
    }
    ZafoTest::shownMessages().clear();
    QVERIFY(QDir().rmdir(file));
    QVERIFY(ZafoTest::WriteFile(file, before));
  }

  // The accordion follows the window's size and the scroll bar keeps to its right edge;
  // the pages' bands stretch with the accordion.
  void growingWindowStretchesAccordionAndBands() {
    ::frmEinstellungen* w = open();
    // The window grows by 110 x 68 from 690 x 432, so the accordion goes from 672 to 782 wide and
    // the bar moves from x 673 to 783, keeping its width of 17.
    w->resize(800, 500);
    QCOMPARE(w->GraffitiAccordion1()->geometry(), QRect(0, 0, 782, 500));
    QCOMPARE(w->scroller()->geometry(), QRect(783, 0, 17, 500));
    auto* p = page<conEinstellungen1>(w);
    // Waits for the page to take the accordion's width before its children are measured.
    QTRY_COMPARE(p->width(), 782);
    QCOMPARE(p->Rectangle1()->width(), 782);
    // The label is 625 wide on a page designed 665 wide and gains the page's growth of 117, which
    // makes 742. The check box below keeps its designed place and size.
    QCOMPARE(p->Label1()->width(), 625 + 782 - 665);
    QCOMPARE(p->chkBewertung()->geometry(), QRect(20, 52, 311, 22));
    w->reject();
  }

  // The refresh rebuilds the main window's rate box from the stored text: every part is a
  // row, an empty text an empty box.
  void rateBoxRebuiltFromTheStoredText_data() {
    QTest::addColumn<QStringList>("pageRows");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("boxRows");
    // clang-format off
    QTest::newRow("unchanged") << QStringList{"19", "7"} << "19;7" << QStringList{"19", "7"};
    QTest::newRow("empty list") << QStringList{} << "" << QStringList{};
    QTest::newRow("inner empty row") << QStringList{"19", "", "7"} << "19;;7" << QStringList{"19", "", "7"};
    QTest::newRow("empty first row") << QStringList{"", "19"} << "19" << QStringList{"19"};
    QTest::newRow("row with separator") << QStringList{"7;16"} << "7;16" << QStringList{"7", "16"};
    // clang-format on
  }
  void rateBoxRebuiltFromTheStoredText() {
    QFETCH(QStringList, pageRows);
    QFETCH(QString, stored);
    QFETCH(QStringList, boxRows);
    // The box shows "19", which stays selected where the new list has it.
    Zafo::FillRateBox(Zafo::Window1()->cmbSteuer(), QStringLiteral("19;7"));
    Zafo::Window1()->cmbSteuer()->setCurrentIndex(0);
    ::frmEinstellungen* w = Zafo::frmEinstellungen();
    QTableWidget* list = page<conEinstellungen3>(w)->ListBox1();
    list->setRowCount(0);
    for (const QString& r : pageRows) {
      list->insertRow(list->rowCount());
      list->setItem(list->rowCount() - 1, 0, new QTableWidgetItem(r));
    }
    w->reject();
    QCOMPARE(Zafo::App()->settZafoSatz, stored);
    QCOMPARE(fileEntries().value("settZafoSatz"), stored);
    QComboBox* box = Zafo::Window1()->cmbSteuer();
    QCOMPARE(rows(box), boxRows);
    QCOMPARE(box->currentIndex(), boxRows.isEmpty() ? -1 : 0);
    Zafo::App()->settZafoSatz = QStringLiteral("19;7");
  }

  void ratePageEditing() {
    Zafo::App()->settZafoSatz = QStringLiteral("19;7");
    ::frmEinstellungen* w = open();
    auto* p = page<conEinstellungen3>(w);
    QTableWidget* list = p->ListBox1();
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(p->txtSatz()->placeholderText(), QStringLiteral("Neuer Wert"));
    // A new value of any length is appended whole.
    const QString longText(40000, QLatin1Char('7'));
    // A QLineEdit holds 32767 characters unless told otherwise and cuts longer text, so 40000
    // characters prove that the field's limit has been raised.
    p->txtSatz()->setText(longText);
    p->btnHinzu_Pressed(p->btnHinzu());
    // value(2) gives an empty string if the row is missing, so the comparison fails cleanly
    // instead of reading past the end.
    QCOMPARE(rows(list).value(2), longText);
    list->removeRow(2);

    // Appending: typed text as is, an empty field gives an empty row; the field empties.
    typeText(p->txtSatz(), "abc");
    click(p->btnHinzu());
    QCOMPARE(p->txtSatz()->text(), QString());
    click(p->btnHinzu());
    QCOMPARE(rows(list), (QStringList{"19", "7", "abc", ""}));

    // "Löschen" without a selection changes nothing; with one it removes that row only.
    click(p->Button1());
    QCOMPARE(rows(list), (QStringList{"19", "7", "abc", ""}));
    // Row 1 is the 7, so 19, abc and the empty row remain. No neighbour is selected afterwards, so
    // pressing the button again would not remove another row.
    list->selectRow(1);
    click(p->Button1());
    QCOMPARE(rows(list), (QStringList{"19", "abc", ""}));
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());

    // "Gitter anzeigen" switches the grid lines.
    QVERIFY(!list->showGrid());
    click(p->CheckBox1());
    QVERIFY(list->showGrid());
    click(p->CheckBox1());
    QVERIFY(!list->showGrid());

    // "Standard" puts back 19 and 7, nothing is stored before the window closes.
    click(p->Button2());
    QCOMPARE(rows(list), (QStringList{"19", "7"}));
    // Starting from an empty list gives the same two rows, which shows that the button replaces
    // the list rather than appending to it.
    list->setRowCount(0);
    click(p->Button2());
    QCOMPARE(rows(list), (QStringList{"19", "7"}));
    QCOMPARE(Zafo::App()->settZafoSatz, QStringLiteral("19;7"));
    w->reject();
  }

  void generalPageWarningFollowsTheUpdateBox() {
    ::App* app = Zafo::App();
    // The page copies these fields into its boxes when it opens, so they have to be set first.
    app->settAutoUpdate = false;
    app->settBewertungszufall = true;
    ::frmEinstellungen* w = open();
    auto* p = page<conEinstellungen1>(w);
    QVERIFY(p->chkBewertung()->Value());
    QVERIFY(!p->chkAutoUpdate()->Value());
    QVERIFY(p->lblAutoUpdateAchtung()->isVisible());
    QCOMPARE(p->lblAutoUpdateAchtung()->text(),
             QStringLiteral("ACHTUNG, das Programm prüft nun   n i c h t   mehr beim Starten, "
                            "ob es neue Updates gibt. Sie müssten ab jetzt manuell prüfen, "
                            "klicken Sie dazu in der Werkzeugleiste auf UPDATE."));
    // Pins the length as well, because the spaced-out word and the triple spaces around it are
    // easily lost when the text is edited.
    QCOMPARE(p->lblAutoUpdateAchtung()->text().size(), 177);
    QCOMPARE(p->chkBewertung()->Caption(),
             QStringLiteral("Zufallsabfrage \"Bewertung\" deaktivieren"));

    // Three clicks in all take the box from unticked to ticked, back, and to ticked again, with
    // the warning visible just while it is unticked. It ends ticked, so closing stores True.
    click(p->chkAutoUpdate());
    QVERIFY(p->chkAutoUpdate()->Value());
    QVERIFY(!p->lblAutoUpdateAchtung()->isVisible());
    QCOMPARE(app->settAutoUpdate, false);  // stored only when the page closes
    click(p->chkAutoUpdate());
    QVERIFY(p->lblAutoUpdateAchtung()->isVisible());
    click(p->chkAutoUpdate());

    w->reject();
    QCOMPARE(app->settAutoUpdate, true);
    QCOMPARE(app->settBewertungszufall, true);
    QCOMPARE(fileEntries().value("settAutoUpdateCheck"), QStringLiteral("True"));
    QCOMPARE(fileEntries().value("settBewertung"), QStringLiteral("True"));

    // Stored True: box ticked, no warning.
    w = open();
    // The page has to be fetched again, because the old pointer belongs to the window that was
    // closed.
    p = page<conEinstellungen1>(w);
    QVERIFY(p->chkAutoUpdate()->Value());
    QVERIFY(!p->lblAutoUpdateAchtung()->isVisible());
    w->reject();
    app->settAutoUpdate = false;  // as the fixture, for the tests that follow
  }

  void colourDialogStartsAtTheShownColour_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<Zafo::Color>("stored");
    QTest::addColumn<Zafo::Color>("start");
    // clang-format off
    QTest::newRow("header not set") << 0 << Zafo::Color(0) << Zafo::Color(0x4682B4);
    QTest::newRow("title transparent black") << 4 << Zafo::Color(0x7F000000) << Zafo::Color(0xADD8E6);
    QTest::newRow("body not set") << 8 << Zafo::Color(0) << Zafo::Color(0xB0C4DE);
    QTest::newRow("set colour") << 2 << Zafo::Color(0x20123456) << Zafo::Color(0x20123456);
    QTest::newRow("darkest set colour") << 3 << Zafo::Color(0x000001) << Zafo::Color(0x000001);
    // clang-format on
  }
  void colourDialogStartsAtTheShownColour() {
    QFETCH(int, button);
    QFETCH(Zafo::Color, stored);
    QFETCH(Zafo::Color, start);
    static Zafo::Color App::*const props[9] = {
        &App::FarbeNettoKopf,  &App::FarbeNettoText,  &App::FarbeNettoHaupt,
        &App::FarbeSteuerKopf, &App::FarbeSteuerText, &App::FarbeSteuerHaupt,
        &App::FarbeBruttoKopf, &App::FarbeBruttoText, &App::FarbeBruttoHaupt};
    static const char* const buttons[9] = {"btnNettoKopf",  "btnNettoText",  "btnNettoHaupt",
                                           "btnSteuerKopf", "btnSteuerText", "btnSteuerHaupt",
                                           "btnBruttoKopf", "btnBruttoText", "btnBruttoHaupt"};
    Zafo::App()->*props[button] = stored;
    ::frmEinstellungen* w = open();
    auto* p = page<conEinstellungen2>(w);
    ZafoTest::shownColorSelections().clear();
    ZafoTest::colorAnswer().reset();  // cancel
    click(p->Control<DesktopPictureButton>(QString::fromLatin1(buttons[button])));
    QCOMPARE(ZafoTest::shownColorSelections().size(), 1);
    QCOMPARE(ZafoTest::shownColorSelections()[0].start, start);
    QCOMPARE(ZafoTest::shownColorSelections()[0].prompt, QStringLiteral("7984605883"));
    QVERIFY(ZafoTest::shownColorSelections()[0].allowAlpha);
    QCOMPARE(Zafo::App()->*props[button], stored);  // cancelled: nothing changes
    w->reject();
    Zafo::App()->*props[button] = 0;
  }

  void chosenColoursGoToAppThePreviewAndTheFile() {
    ::App* app = Zafo::App();
    app->FarbeNettoKopf = app->FarbeSteuerText = app->FarbeBruttoHaupt = 0;
    ::frmEinstellungen* w = open();
    auto* p = page<conEinstellungen2>(w);
    w->GraffitiAccordion1()->Item(1)->SetExpanded(true);
    QTRY_VERIFY(!w->GraffitiAccordion1()->IsAnimating());
    // The stored colour is still 0, so the preview paints the default header colour.
    QCOMPARE(centrePixel(p->canNettoTitel()), QColor(0x46, 0x82, 0xB4));

    ZafoTest::colorAnswer() = Zafo::Color(0xFF0000);
    click(p->btnNettoKopf());
    QCOMPARE(app->FarbeNettoKopf, Zafo::Color(0xFF0000));
    QCOMPARE(centrePixel(p->canNettoTitel()), QColor(0xFF, 0, 0));

    // A title colour goes onto the preview label itself.
    ZafoTest::colorAnswer() = Zafo::Color(0x00FF00);
    click(p->btnSteuerText());
    QCOMPARE(app->FarbeSteuerText, Zafo::Color(0x00FF00));
    QCOMPARE(p->lblSteuerTitel()->TextColor(), Zafo::Color(0x00FF00));

    // A colour with transparency is kept with all four bytes.
    ZafoTest::colorAnswer() = Zafo::Color(0x400000FF);
    click(p->btnBruttoHaupt());
    QCOMPARE(app->FarbeBruttoHaupt, Zafo::Color(0x400000FF));

    // Cancelling changes nothing.
    ZafoTest::colorAnswer().reset();
    click(p->btnNettoKopf());
    QCOMPARE(app->FarbeNettoKopf, Zafo::Color(0xFF0000));

    w->reject();
    const auto file = fileEntries();
    // Colours are written as &h and eight hex digits with the transparency byte first: 0xFF0000 is
    // padded to &h00FF0000, and 0x400000FF keeps its 40 in front.
    QCOMPARE(file.value("FarbeNettoKopf"), QStringLiteral("&h00FF0000"));
    QCOMPARE(file.value("FarbeSteuerText"), QStringLiteral("&h0000FF00"));
    QCOMPARE(file.value("FarbeBruttoHaupt"), QStringLiteral("&h400000FF"));
    // The main window takes the title colour over when the window closes.
    QCOMPARE(Zafo::Window1()->lblSteuerTitel()->TextColor(), Zafo::Color(0x00FF00));
    app->FarbeNettoKopf = app->FarbeSteuerText = app->FarbeBruttoHaupt = 0;
  }

  // Pure black would read back as "not set"; it is stored as the nearest colour that is
  // set, with the chosen transparency.
  void chosenBlackIsStoredAsNearBlack() {
    ::App* app = Zafo::App();
    ::frmEinstellungen* w = open();
    auto* p = page<conEinstellungen2>(w);
    // Black has no red, green or blue and would count as not set, so 0x000000 becomes 0x010101.
    // The top byte is carried over, so 0x80000000 below becomes 0x80010101.
    ZafoTest::colorAnswer() = Zafo::Color(0x000000);
    click(p->btnNettoText());
    QCOMPARE(app->FarbeNettoText, Zafo::Color(0x010101));
    QCOMPARE(p->lblNettoTitel()->TextColor(), Zafo::Color(0x010101));
    ZafoTest::colorAnswer() = Zafo::Color(0x80000000);
    click(p->btnNettoHaupt());
    QCOMPARE(app->FarbeNettoHaupt, Zafo::Color(0x80010101));

    // The next press starts at the chosen colour, not at the default.
    ZafoTest::shownColorSelections().clear();
    ZafoTest::colorAnswer().reset();
    click(p->btnNettoText());
    QCOMPARE(ZafoTest::shownColorSelections().value(0).start, Zafo::Color(0x010101));
    w->reject();
    QCOMPARE(fileEntries().value("FarbeNettoText"), QStringLiteral("&h00010101"));
    QCOMPARE(Zafo::Window1()->lblNettoTitel()->TextColor(), Zafo::Color(0x010101));
    // Just pure black is replaced; 0x000001 is already distinguishable from not set and passes
    // unchanged.
    QCOMPARE(Zafo::UserChosenPanelColor(0x00000001), Zafo::Color(0x00000001));
    app->FarbeNettoText = app->FarbeNettoHaupt = 0;
  }

  void titleColourNotSetShowsLightBlueAfterClosing() {
    Zafo::App()->FarbeBruttoText = 0x40000000;  // black with transparency: not set
    // The counterpart: near black counts as set, so after closing it is shown as it is, while the
    // other title falls back to the default.
    Zafo::App()->FarbeNettoText = 0x010101;
    ::frmEinstellungen* w = Zafo::frmEinstellungen();
    QCOMPARE(page<conEinstellungen2>(w)->lblBruttoTitel()->TextColor(), Zafo::Color(0xADD8E6));
    w->reject();
    QCOMPARE(Zafo::Window1()->lblBruttoTitel()->TextColor(), Zafo::Color(0xADD8E6));
    QCOMPARE(Zafo::Window1()->lblNettoTitel()->TextColor(), Zafo::Color(0x010101));
    Zafo::App()->FarbeBruttoText = Zafo::App()->FarbeNettoText = 0;
  }

  void resetStoresTheDefaults() {
    ::App* app = Zafo::App();
    // Gives all nine fields a colour that is no default, so each default found later must come
    // from the reset button.
    for (Zafo::Color App::*c :
         {&App::FarbeNettoKopf, &App::FarbeNettoText, &App::FarbeNettoHaupt, &App::FarbeSteuerKopf,
          &App::FarbeSteuerText, &App::FarbeSteuerHaupt, &App::FarbeBruttoKopf,
          &App::FarbeBruttoText, &App::FarbeBruttoHaupt})
      app->*c = 0x123456;
    ::frmEinstellungen* w = open();
    auto* p = page<conEinstellungen2>(w);
    click(p->btnResetFarben());
    // The reset writes the default colours themselves, not 0 for not set, so they also appear as
    // real values in the file.
    QCOMPARE(app->FarbeNettoHaupt, Zafo::Color(0xB0C4DE));
    QCOMPARE(app->FarbeSteuerKopf, Zafo::Color(0x4682B4));
    QCOMPARE(app->FarbeBruttoText, Zafo::Color(0xADD8E6));
    QCOMPARE(p->lblSteuerTitel()->TextColor(), Zafo::Color(0xADD8E6));
    w->reject();
    const auto file = fileEntries();
    // The nine keys are built from panel and part, for example Farbe + Netto + Kopf.
    for (const char* panel : {"Netto", "Steuer", "Brutto"}) {
      const QString n = QString::fromLatin1(panel);
      QCOMPARE(file.value("Farbe" + n + "Kopf"), QStringLiteral("&h004682B4"));
      QCOMPARE(file.value("Farbe" + n + "Text"), QStringLiteral("&h00ADD8E6"));
      QCOMPARE(file.value("Farbe" + n + "Haupt"), QStringLiteral("&h00B0C4DE"));
    }
    for (Zafo::Color App::*c :
         {&App::FarbeNettoKopf, &App::FarbeNettoText, &App::FarbeNettoHaupt, &App::FarbeSteuerKopf,
          &App::FarbeSteuerText, &App::FarbeSteuerHaupt, &App::FarbeBruttoKopf,
          &App::FarbeBruttoText, &App::FarbeBruttoHaupt})
      app->*c = 0;
  }

  void cursorFieldRadioPairAndSoundSwitches() {
    ::App* app = Zafo::App();
    app->settNetto = true;
    app->settBrutto = false;
    app->settSoundNEU = true;
    app->settSoundTippen = false;
    ::frmEinstellungen* w = open();
    auto* p = page<conEinstellungen2>(w);
    QVERIFY(p->chkNetto()->Value());
    QVERIFY(!p->chkBrutto()->Value());
    QVERIFY(p->chkSoundNEU()->Value());
    QVERIFY(!p->chkSoundTippen()->Value());

    // One click on the other button runs both handlers: App follows at once.
    QStringList order;
    // Records the order of the two signals: the button losing the selection reports first, then
    // the one gaining it. The handlers refer to the local list, so these buttons must not change
    // any more once the test has returned.
    connect(p->chkNetto(), &DesktopCustomRadioButton::ValueChanged, this,
            [&] { order << "Netto"; });
    connect(p->chkBrutto(), &DesktopCustomRadioButton::ValueChanged, this,
            [&] { order << "Brutto"; });
    click(p->chkBrutto());
    QCOMPARE(order, (QStringList{"Netto", "Brutto"}));
    QCOMPARE(app->settNetto, false);
    QCOMPARE(app->settBrutto, true);

    // A click on the selected one runs no handler.
    order.clear();
    // Puts App deliberately at odds with the selected button. If the click ran the handler, the
    // field would turn true again.
    app->settBrutto = false;
    click(p->chkBrutto());
    QVERIFY(order.isEmpty());
    QCOMPARE(app->settBrutto, false);
    app->settBrutto = true;

    // The sound switches reach App with the click, unlike the update box on the general page,
    // which is stored on closing.
    click(p->chkSoundTippen());
    QCOMPARE(app->settSoundTippen, true);
    click(p->chkSoundNEU());
    QCOMPARE(app->settSoundNEU, false);

    w->reject();
    const auto file = fileEntries();
    QCOMPARE(file.value("settNetto"), QStringLiteral("False"));
    QCOMPARE(file.value("settBrutto"), QStringLiteral("True"));
    QCOMPARE(file.value("settSoundTippen"), QStringLiteral("True"));
    QCOMPARE(file.value("settSoundNEU"), QStringLiteral("False"));
    app->settNetto = true;
    app->settBrutto = false;
    app->settSoundNEU = true;
    app->settSoundTippen = false;
  }

  // Every row of the pages' switch table: the App property shows in its control when the
  // page opens, and the value the user gives the control is in App and in the settings
  // file once the window has closed.
  void everyPageSwitchLoadsAndStores_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("value");
    const auto switches = Zafo::PageSwitches();
    QVERIFY(!switches.empty());
    for (int row = 0; row < int(switches.size()); ++row)
      for (bool value : {false, true})
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(
            QString::fromLatin1(switches[row].control), value ? "True" : "False")))
            << row << value;
  }
  void everyPageSwitchLoadsAndStores() {
    QFETCH(int, row);
    QFETCH(bool, value);
    const auto switches = Zafo::PageSwitches();
    const Zafo::PageSwitch& s = switches[row];
    const QString name = QString::fromLatin1(s.control);
    ::App* app = Zafo::App();
    QList<bool> kept;
    for (const Zafo::PageSwitch& each : switches) kept << app->*each.member;
    auto pageOf = [&s](::frmEinstellungen* w) -> SettingsPage* {
      for (SettingsPage* p : w->Pages())
        if (p->metaObject() == s.page) return p;
      return nullptr;
    };

    // A radio button's partners in its group, as rows of the table: they get the other
    // value, so that the group agrees.
    QList<const Zafo::PageSwitch*> partners;
    {
      ::frmEinstellungen* probe = Zafo::frmEinstellungen();
      QVERIFY(pageOf(probe));
      auto* radio = qobject_cast<DesktopCustomRadioButton*>(
          pageOf(probe)->Control<Zafo::Kit::ToggleBase>(name));
      if (radio)
        for (DesktopCustomRadioButton* other : radio->GroupMembers())
          for (const Zafo::PageSwitch& each : switches)
            if (each.page == s.page && other->objectName() == QLatin1String(each.control))
              partners << &each;
      probe->reject();
    }
    app->*s.member = value;
    for (const Zafo::PageSwitch* partner : partners) app->*partner->member = !value;

    ::frmEinstellungen* w = open();
    auto* control = pageOf(w)->Control<Zafo::Kit::ToggleBase>(name);
    QCOMPARE(control->Value(), value);
    // The user gives the control the other value; a selected radio button is deselected by
    // selecting a partner.
    if (partners.isEmpty() || !value)
      click(control);
    else
      click(pageOf(w)->Control<Zafo::Kit::ToggleBase>(QString::fromLatin1(partners[0]->control)));
    QCOMPARE(control->Value(), !value);
    w->reject();
    QCOMPARE(app->*s.member, !value);
    // The value reached the settings file: loading it again gives it back.
    app->*s.member = value;
    Zafo::Window1()->SettingsLaden();
    QCOMPARE(app->*s.member, !value);

    for (int i = 0; i < int(switches.size()); ++i) app->*switches[i].member = kept[i];
  }

  void colourPageBeforeItOpens() {
    // The page as built, before its opening loads the switches.
    conEinstellungen2 p;
    // Neither radio button is selected in the bare page; the selection comes from App when the
    // page opens.
    QVERIFY(!p.chkNetto()->Value());
    QVERIFY(!p.chkBrutto()->Value());
    QVERIFY(p.chkSoundNEU()->Value());
    QVERIFY(!p.chkSoundTippen()->Value());
    // The title label has the same rectangle as the canvas it belongs to, so it covers it
    // completely.
    QCOMPARE(p.canNettoTitel()->geometry(), QRect(0, 0, 129, 33));
    QCOMPARE(p.lblNettoTitel()->geometry(), QRect(0, 0, 129, 33));
    QCOMPARE(p.canSteuer()->geometry(), QRect(198, 202, 129, 123));
  }

  void settingsFilePageArmsTheButton() {
    ::frmEinstellungen* w = open();
    auto* p = page<conEinstellungen4>(w);
    QVERIFY(!w->GraffitiAccordion1()->Item(3)->Expanded());
    QVERIFY(!p->CheckBox1()->Value());
    QVERIFY(!p->BevelButton1()->isEnabled());
    // The section is still collapsed, which does not matter here because click() sends its events
    // straight to the widget.
    click(p->CheckBox1());
    QVERIFY(p->BevelButton1()->isEnabled());
    click(p->CheckBox1());
    QVERIFY(!p->BevelButton1()->isEnabled());
    p->CheckBox1()->SetValue(true);  // a change by code acts the same
    QVERIFY(p->BevelButton1()->isEnabled());
    p->CheckBox1()->SetValue(false);
    // Pressed while the box is unticked: nothing happens.
    p->BevelButton1_Pressed(p->BevelButton1());
    // Calling the handler directly gets past the disabled button, so the handler itself has to
    // check the box. Neither the delete flag nor the shutdown may be set.
    QCOMPARE(Zafo::App()->settLoeschen, false);
    QVERIFY(!Zafo::WindowRegistry::ShuttingDown());

    // A normal close saves and deletes nothing; the box is not remembered.
    p->CheckBox1()->SetValue(true);
    // Ticking the box only enables the button. Without a press, closing takes the normal path and
    // the file stays.
    w->reject();
    QVERIFY(QFile::exists(GraffitiSettings::DefaultFile().absoluteFilePath()));
    w = Zafo::frmEinstellungen();
    QVERIFY(!page<conEinstellungen4>(w)->CheckBox1()->Value());
    w->reject();
  }

  // Renders every page into build/screenshots for looking at.
  void screenshots() {
    const QString out = QStringLiteral(ZAFO_BINARY_DIR "/screenshots");
    // Saving an image does not create folders, so the path is made first. mkpath also succeeds if
    // it already exists.
    QDir().mkpath(out);
    ::frmEinstellungen* w = open();
    QVERIFY(w->grab().save(out + "/settings_window.png"));
    const QStringList names{"allgemein", "farben", "saetze", "datei"};
    for (int i = 0; i < 4; ++i) {
      SettingsPage* p = w->Pages()[i];
      QVERIFY(p->grab().save(out + "/settings_page" + QString::number(i + 1) + "_" + names[i] +
                             ".png"));
    }
    // Collapses the other sections and opens the fourth, so the whole file page fits into the
    // picture. The wait below keeps the grab from catching the sections halfway through the
    // animation.
    for (int i = 0; i < 4; ++i) w->GraffitiAccordion1()->Item(i)->SetExpanded(i == 3);
    QTRY_VERIFY(!w->GraffitiAccordion1()->IsAnimating());
    QVERIFY(w->grab().save(out + "/settings_window_file_section.png"));
    w->reject();
  }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after the
// class definition.
ZAFO_TEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
