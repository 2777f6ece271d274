// The main window's commands on the real window: the toolbar's buttons and menus, copying
// with notes, the links of the "Mehr..." menu, the tax-amount tooltip and the rate label
// as a link, and the random rating prompt.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "BuildConfig.h"
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/tooltipContainerVC.h"
#include "calculator/Toolbar1.h"
#include "calculator/Window1.h"
#include "calculator/frmKlein.h"
#include "core/Exceptions.h"
#include "core/GraffitiSettings.h"
#include "info/frmBewertung.h"
#include "platform/pack/GraffitiNote.h"
#include "platform/pack/GraffitiRating.h"
#include "platform/pack/GraffitiTooltip.h"
#include "platform/pack/GraffitiWindowNotifier.h"
#include "platform/services/Controls.h"
#include "platform/services/Rectangle.h"
#include "platform/services/ResourceFolder.h"
#include "platform/services/WindowRegistry.h"
#include "settings/frmEinstellungen.h"
#include "support/Files.h"
#include "support/Modal.h"
#include "support/Pointer.h"
#include "testmain.h"

namespace {

// Flattens the menu into one list in display order, with each separator as "-", so a single
// comparison in menus() covers wording, order and the place of the separators.
QStringList entryTexts(QMenu* menu) {
  QStringList texts;
  for (QAction* a : menu->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return texts;
}

// Finds the first entry whose text matches exactly, skipping separators. It returns null when
// nothing matches, so callers have to check the result before using it, as choose() does.
QAction* entry(QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions())
    if (!a->isSeparator() && a->text() == text) return a;
  return nullptr;
}

// The star is two UTF-16 units: U+2B50 and the variation selector U+FE0F. Five stars therefore
// have a QString size of 10, which ratingPrompt() checks.
const QString Star = QString::fromUtf8("\u2B50\uFE0F");

}  // namespace

class TestWindow1Commands : public QObject {
  Q_OBJECT
  ::Window1* w = nullptr;

  ::Toolbar1* bar() const { return w->Toolbar11(); }
  // Calls the window's handler directly instead of triggering the button, so inertItems() can also
  // pass in separators and the flexible space. Tests that need the button's own signal path use
  // trigger().
  void press(Zafo::ToolbarButton* item) { w->Toolbar11_Pressed(bar(), item); }
  // Picks a menu entry the way a user does, by triggering its action. A QVERIFY2 inside a helper
  // returns from the helper alone: an unknown text is recorded as a failure, but the calling test
  // carries on with its next statement.
  void choose(Zafo::ToolbarButton* button, const QString& text) {
    QAction* a = entry(button->Menu(), text);
    QVERIFY2(a, qPrintable(text));
    a->trigger();
  }
  // Puts a known state into the fields without calculating anything, so the amounts need not fit
  // together. Row 0 is selected before the rate is typed, because selecting a row overwrites the
  // edit text with that row's text. With the rate "16", row 0 stays current while the field shows
  // 16.
  void fill(const QString& net, const QString& vat, const QString& gross, const QString& rate) {
    w->txtNetto()->setText(net);
    w->lblZafoAnteil()->setText(vat);
    w->txtBrutto()->setText(gross);
    w->cmbSteuer()->setCurrentIndex(0);
    w->cmbSteuer()->setEditText(rate);
  }
  QString settingsFile() const { return GraffitiSettings::DefaultFile().absoluteFilePath(); }

 private slots:
  // Before the main window of the run: with the prompt switched off, nothing is drawn.
  void promptSwitchedOffDrawsNothing() {
    {
      // The store lives in a block of its own, so it is gone before the probe window opens and
      // reads the same settings file.
      GraffitiSettings store;
      store.SetValue(QStringLiteral("settBewertung"), GraffitiSettings::Value(true));
    }
    ZafoTest::randomDraws().clear();
    // 5 is the draw that raises the prompt, as ratingPrompt() shows. If the stored switch were
    // ignored, the probe would both record a draw and show a dialog.
    ZafoTest::randomAnswer() = [](int, int) { return 5; };
    {
      ::Window1 probe;
      probe.Construct();
      probe.hide();
    }
    QVERIFY(ZafoTest::randomDraws().isEmpty());
    QVERIFY(ZafoTest::shownDialogs().isEmpty());
    ZafoTest::randomAnswer() = nullptr;
    // The probe's opening loaded the switch into the App object, which outlives the probe. The
    // file and the flag must both be reset, or openWindow() would find the prompt still switched
    // off and see no draw.
    QFile::remove(settingsFile());
    Zafo::App()->settBewertungszufall = false;
  }

  void openWindow() {
    ZafoTest::randomDraws().clear();
    // This is the registered main window, unlike the probe, which was a local object. Later slots
    // work on this pointer, and quitAnsweredNo() checks that the same call still returns the same
    // window.
    w = Zafo::Window1();
    QVERIFY(w);
    // The opening draws once, from 0 to 10; the test's draw (0) asks nothing.
    QCOMPARE(ZafoTest::randomDraws().size(), 1);
    QCOMPARE(ZafoTest::randomDraws().first().low, 0);
    QCOMPARE(ZafoTest::randomDraws().first().high, 10);
    QVERIFY(ZafoTest::shownDialogs().isEmpty());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
  }

  void menus() {
    QVERIFY(bar()->tbKopieren->Menu());
    QVERIFY(bar()->tbMehr->Menu());
    QCOMPARE(entryTexts(bar()->tbKopieren->Menu()),
             (QStringList{"Nettobetrag kopieren", "Zafo.-Anteil kopieren", "Bruttobetrag kopieren",
                          "-", "Berechnung kopieren"}));
    QCOMPARE(
        entryTexts(bar()->tbMehr->Menu()),
        (QStringList{"Homepage", "-", "Finde uns bei Facebook", "-", "Bewerten Sie unser Programm",
                     "Supportforum", "-", QString::fromUtf8("Spende für Zafo. 2024")}));
    for (QMenu* m : {bar()->tbKopieren->Menu(), bar()->tbMehr->Menu()})
      for (QAction* a : m->actions()) QVERIFY(a->shortcut().isEmpty());
    // The toolbar opens once; the menus stay those of the first opening.
    QMenu* copyMenu = bar()->tbKopieren->Menu();
    // Comparing the pointer rather than the texts also catches a menu that was rebuilt with
    // identical entries.
    bar()->Open();
    QCOMPARE(bar()->tbKopieren->Menu(), copyMenu);
  }

  // The first copy of the run carries the number 0; several notes stand at once.
  void notesCountFromZero() {
    QCOMPARE(Zafo::App()->noteIndex, std::int64_t(0));
    QCOMPARE(w->controller()->Count(), 0);
    fill("100,00", "19,00", "119,00", "19");
    choose(bar()->tbKopieren, "Nettobetrag kopieren");
    choose(bar()->tbKopieren, "Bruttobetrag kopieren");
    choose(bar()->tbKopieren, "Berechnung kopieren");
    const QList<GraffitiNote*> notes = w->controller()->Notes();
    QCOMPARE(notes.size(), 3);
    // A note takes the counter's value as its tag and the counter then moves on: three copies give
    // the tags 0, 1 and 2 and leave noteIndex at 3.
    for (int i = 0; i < 3; ++i) QCOMPARE(notes[i]->Tag(), std::int64_t(i));
    QCOMPARE(Zafo::App()->noteIndex, std::int64_t(3));
    GraffitiNote* n = notes.first();
    QCOMPARE(n->Title(), QStringLiteral("Kopiert!"));
    QCOMPARE(n->Content(), QStringLiteral("Nettobetrag befindet sich in der Zwischenablage!"));
    QVERIFY(n->CloseButton());
    QVERIFY(n->AllowFocus());
    QCOMPARE(n->Width(), 300);
    QCOMPARE(n->Height(), 50);
    QCOMPARE(n->Type(), 0);
    QCOMPARE(n->Style(), 0);
    QVERIFY(n->isVisible());
    QCOMPARE(n->parentWidget(), static_cast<QWidget*>(w));

    // A click on a note takes it away at once; the others stay.
    QTest::mouseClick(notes[1], Qt::LeftButton, {}, QPoint(40, 30));
    // The click hit the middle note, tag 1. Tags 0 and 2 remain, so the last one in the list must
    // carry 2. The local list still holds the old pointers, so the notes are read afresh from the
    // controller.
    QCOMPARE(w->controller()->Count(), 2);
    QCOMPARE(w->controller()->Notes().last()->Tag(), std::int64_t(2));
  }

  void copyCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("copied");
    // clang-format off
    QTest::newRow("net") << "Nettobetrag kopieren" << "Nettobetrag befindet sich in der Zwischenablage!" << "1.000,00";
    QTest::newRow("vat") << "Zafo.-Anteil kopieren" << "Zafo.-Anteil befindet sich in der Zwischenablage!" << "190,00";
    QTest::newRow("gross") << "Bruttobetrag kopieren" << "Bruttobetrag befindet sich in der Zwischenablage!" << "1.190,00";
    QTest::newRow("calculation") << "Berechnung kopieren" << "Berechnung befindet sich in der Zwischenablage!" << "1.000,00 (Netto)\r\n190,00 (19% Zafo.)\r\n1.190,00 (Brutto)";
    // clang-format on
  }
  void copyCommands() {
    QFETCH(QString, command);
    QFETCH(QString, content);
    QFETCH(QString, copied);
    fill("1.000,00", "190,00", "1.190,00", "19");
    ZafoTest::clipboardWrites().clear();
    choose(bar()->tbKopieren, command);
    QCOMPARE(ZafoTest::clipboardWrites(), QStringList{copied});
    QCOMPARE(Zafo::ClipboardText(), copied);
    QCOMPARE(w->controller()->Notes().last()->Content(), content);
    // Copying changes nothing in the window.
    QCOMPARE(w->txtNetto()->text(), QStringLiteral("1.000,00"));
    QCOMPARE(w->cmbSteuer()->currentText(), QStringLiteral("19"));
  }

  void calculationText_data() {
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("filled") << "100,00" << "19,00" << "119,00" << "19" << "100,00 (Netto)\r\n19,00 (19% Zafo.)\r\n119,00 (Brutto)";
    QTest::newRow("empty fields") << "" << "0,00" << "" << "19" << " (Netto)\r\n0,00 (19% Zafo.)\r\n (Brutto)";
    // A typed rate that is no row of the list stands as typed; the selected row plays no
    // part. The texts are taken as they stand, without reformatting.
    QTest::newRow("typed rate") << "100" << "16,00" << "116,00" << "16" << "100 (Netto)\r\n16,00 (16% Zafo.)\r\n116,00 (Brutto)";
    QTest::newRow("blanks kept") << " 5 " << "x" << "" << "7,5" << " 5  (Netto)\r\nx (7,5% Zafo.)\r\n (Brutto)";
    // clang-format on
  }
  void calculationText() {
    QFETCH(QString, net);
    QFETCH(QString, vat);
    QFETCH(QString, gross);
    QFETCH(QString, rate);
    QFETCH(QString, text);
    fill(net, vat, gross, rate);
    QCOMPARE(w->cmbSteuer()->currentIndex(), 0);
    ZafoTest::clipboardWrites().clear();
    choose(bar()->tbKopieren, "Berechnung kopieren");
    QCOMPARE(ZafoTest::clipboardWrites().size(), 1);
    const QString copied = ZafoTest::clipboardWrites().first();
    QCOMPARE(copied, text);
    QCOMPARE(copied.count(QStringLiteral("\r\n")), 2);
    QCOMPARE(copied.count(QLatin1Char('\n')), 2);
    QVERIFY(!copied.endsWith(QLatin1Char('\n')));
  }

  // A copy that fails shows no note and uses no number.
  void failedCopyShowsNoNote() {
    fill("100,00", "19,00", "119,00", "19");
    const int notes = w->controller()->Count();
    const std::int64_t next = Zafo::App()->noteIndex;
    // The throwing hook takes the recorder's place and stays in force until installRecorders()
    // puts the recorders back, so that call has to come before the next test that copies.
    Zafo::SetClipboardHook(
        [](const QString&) { throw Zafo::IOException(QStringLiteral("Zwischenablage belegt")); });
    // The handler is called directly instead of through choose(), because the exception has to
    // reach this macro and Qt does not support exceptions that pass through signal delivery.
    QVERIFY_THROWS_EXCEPTION(
        Zafo::IOException,
        w->Toolbar11_MenuItemSelected(bar(), bar()->tbKopieren,
                                      entry(bar()->tbKopieren->Menu(), "Nettobetrag kopieren")));
    // A press on the VAT label copies as well, so it has to let the same exception out and leave
    // the notes and the counter alone.
    QVERIFY_THROWS_EXCEPTION(Zafo::IOException,
                             w->lblZafoAnteil_MouseDown(w->lblZafoAnteil(), 1, 1));
    ZafoTest::installRecorders();
    QCOMPARE(w->controller()->Count(), notes);
    QCOMPARE(Zafo::App()->noteIndex, next);
  }

  void tooltipContainer() {
    tooltipContainerVC panel;
    QCOMPARE(panel.size(), QSize(300, 104));
    QVERIFY(!panel.autoFillBackground());
    QCOMPARE(panel.focusPolicy(), Qt::NoFocus);
    QList<QWidget*> children;
    // children() lists direct children in the order they were added. The indexes below therefore
    // also fix the order in which the panel creates its rectangle and its text label.
    for (QObject* o : panel.children())
      if (auto* c = qobject_cast<QWidget*>(o)) children << c;
    QCOMPARE(children.size(), 2);  // Label1 stands on Rectangle1
    QCOMPARE(children[0], static_cast<QWidget*>(panel.Rectangle1()));
    QCOMPARE(children[1], static_cast<QWidget*>(panel.Label2()));
    QCOMPARE(panel.Label1()->parentWidget(), static_cast<QWidget*>(panel.Rectangle1()));
    QCOMPARE(panel.Rectangle1()->geometry(), QRect(0, 0, 300, 35));
    QCOMPARE(panel.Rectangle1()->FillColor(), Zafo::Color(0x0096FF));
    QCOMPARE(panel.Rectangle1()->BorderColor(), Zafo::Color(0x0096FF));
    QCOMPARE(panel.Label1()->geometry(), QRect(20, 4, 260, 27));
    QCOMPARE(panel.Label1()->text(), QStringLiteral("Zafo.-Anteil kopieren"));
    QCOMPARE(panel.Label1()->TextColor(), Zafo::Color(0xFFFFFF));
    QVERIFY(panel.Label1()->font().bold());
    QCOMPARE(panel.Label1()->font().pixelSize(), 15);
    QCOMPARE(panel.Label2()->geometry(), QRect(20, 47, 260, 37));
    QCOMPARE(panel.Label2()->text(),
             QStringLiteral("Zafo-Anteil ausgehend vom Bruttobetrag. Zum Kopieren anklicken."));
    QCOMPARE(panel.Label2()->font().pixelSize(), 13);
    QVERIFY(!panel.Label2()->font().bold());
    QVERIFY(panel.Label2()->wordWrap());
    QCOMPARE(panel.Label2()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Where no control covers it, the panel paints nothing.
    QImage image(panel.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out DrawWindowBackground, so the image gets just what the
    // panel and its children paint themselves. The point (2, 100) lies left of Label2, which
    // starts at x = 20, and below its end at y = 84, so it stays transparent. The point (2, 2)
    // lies inside the blue rectangle.
    panel.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(image.pixelColor(2, 100).alpha(), 0);
    QCOMPARE(image.pixelColor(2, 2), QColor(0x00, 0x96, 0xFF));
  }

  void vatTooltip() {
    GraffitiTooltip* tips = w->tooltipController();
    GraffitiTooltipItem* tip = tips->Item(w->lblZafoAnteil());
    QVERIFY(tip);
    QVERIFY(qobject_cast<tooltipContainerVC*>(tip->Container()));
    // The spy counts hides over the whole test: one for leaving the label, a second for the click.
    // The count would also reveal a click that hid the tooltip twice.
    QSignalSpy hidden(tips, &GraffitiTooltip::ItemHidden);
    w->lblZafoAnteil_MouseEnter(w->lblZafoAnteil());
    QCOMPARE(w->lblZafoAnteil()->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(tip->IsShown());
    QCOMPARE(tip->Window()->size(), QSize(300, 104));
    w->lblZafoAnteil_MouseExit(w->lblZafoAnteil());
    QVERIFY(!tip->IsShown());
    QCOMPARE(hidden.count(), 1);

    // A click hides the tooltip, then copies; the next movement shows it again.
    w->lblZafoAnteil_MouseEnter(w->lblZafoAnteil());
    QVERIFY(tip->IsShown());
    w->lblZafoAnteil()->setText(QStringLiteral("0,00"));
    ZafoTest::clipboardWrites().clear();
    const int notes = w->controller()->Count();
    QTest::mouseClick(w->lblZafoAnteil(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!tip->IsShown());
    QCOMPARE(hidden.count(), 2);
    QCOMPARE(ZafoTest::clipboardWrites(), QStringList{"0,00"});
    QCOMPARE(w->controller()->Count(), notes + 1);
    QCOMPARE(w->controller()->Notes().last()->Content(),
             QStringLiteral("Zafo.-Anteil befindet sich in der Zwischenablage!"));
    // The press handler returns false and copies once more, this time with the tooltip already
    // hidden. The movement that follows then has to bring the tooltip back without a new enter.
    QVERIFY(!w->lblZafoAnteil_MouseDown(w->lblZafoAnteil(), 1, 1));
    w->lblZafoAnteil_MouseMove(w->lblZafoAnteil(), 3, 3);
    QVERIFY(tip->IsShown());
    w->lblZafoAnteil_MouseExit(w->lblZafoAnteil());
    // The VAT label's item is the only one so far. rateLabelLink() relies on this when it expects
    // two items after the first enter on the rate label.
    QCOMPARE(tips->Count(), 1);
  }

  // Follows the rate label through its link states. Its tooltip item does not exist until the
  // first enter creates it, taking the controller from one item to two. A second enter must reuse
  // that item, which is checked by the count and by the pointer.
  void rateLabelLink() {
    GraffitiTooltip* tips = w->tooltipController();
    Zafo::Label* label = w->Label5();
    // No item yet: moving and leaving do nothing but restore the rest look.
    QVERIFY(!tips->Item(label));
    w->Label5_MouseMove(label, 1, 1);
    w->Label5_MouseExit(label);
    QVERIFY(!tips->Item(label));
    QCOMPARE(label->TextColor(), Zafo::Color(0x000000));
    QVERIFY(!label->Underline());

    w->Label5_MouseEnter(label);
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label->TextColor(), Zafo::Color(0x0000FF));
    QVERIFY(label->Underline());
    GraffitiTooltipItem* tip = tips->Item(label);
    QVERIFY(tip);
    QCOMPARE(tip->Text(), QStringLiteral("Klicken zum Bearbeiten..."));
    QCOMPARE(tip->MaximumWidth(), 200);
    QVERIFY(tip->IsShown());
    QVERIFY(tip->Window()->width() <= 200);
    QCOMPARE(tips->Count(), 2);
    w->Label5_MouseExit(label);
    QVERIFY(!tip->IsShown());
    QCOMPARE(label->TextColor(), Zafo::Color(0x000000));
    QVERIFY(!label->Underline());
    w->Label5_MouseEnter(label);
    QCOMPARE(tips->Count(), 2);
    QCOMPARE(tips->Item(label), tip);

    // A click hides the tooltip, then opens the settings window modally.
    bool tipHiddenWhenOpen = false;
    QString modalClass;
    // The reaction has to be arranged before the press, because the press handler does not return
    // until the modal window has closed. The callback notes the state while the window is open,
    // and the locals it captures by reference are read afterwards.
    ZafoTest::WhenModalThenReject([&](QWidget* modal) {
      tipHiddenWhenOpen = !tip->IsShown();
      modalClass = QString::fromLatin1(modal->metaObject()->className());
    });
    QVERIFY(!w->Label5_MouseDown(label, 5, 5));
    QCOMPARE(modalClass, QStringLiteral("frmEinstellungen"));
    QVERIFY(tipHiddenWhenOpen);
    // The settings window must be gone from the registry once it is closed, so that it does not
    // linger behind the main window.
    QVERIFY(!Zafo::WindowRegistry::Find(frmEinstellungen::RegisteredName));
    // The label keeps its link look until the pointer leaves; a movement shows the tip.
    QCOMPARE(label->TextColor(), Zafo::Color(0x0000FF));
    QVERIFY(label->Underline());
    w->Label5_MouseMove(label, 6, 6);
    QVERIFY(tip->IsShown());
    w->Label5_MouseExit(label);
  }

  // The settings dialog, opened by a click on the rate label, takes the pointer and gives it
  // back when it closes (the window system then reports the pointer entering again, here
  // twice as on X11). The label stays in its link look, and its tooltip comes back only with
  // the next movement over it; had the pointer left meanwhile, the label has its rest look.
  void rateLabelAfterTheSettingsDialog_data() {
    QTest::addColumn<bool>("pointerStays");
    // clang-format off
    QTest::newRow("pointer still over the label") << true;
    QTest::newRow("pointer moved away") << false;
    // clang-format on
  }
  void rateLabelAfterTheSettingsDialog() {
    QFETCH(bool, pointerStays);
    Zafo::Label* label = w->Label5();
    // The guard puts the real pointer back on every way out of the test, including a failed check
    // and the early return for the row where the pointer moved away.
    const auto restore = qScopeGuard([pointer = QCursor::pos()] { QCursor::setPos(pointer); });
    const QPoint inside = label->mapToGlobal(QPoint(5, 5));
    QCursor::setPos(inside);
    // The enter event is built and sent by hand, so the test does not wait for the window system
    // to report it. The real pointer was moved to the same spot first, so that event and pointer
    // position agree.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(inside));
    QApplication::sendEvent(label, &enter);
    GraffitiTooltipItem* tip = w->tooltipController()->Item(label);
    QVERIFY(tip && tip->IsShown());

    // Plays what happens while the dialog has the pointer: the label gets a leave event and, in
    // the second row, the pointer goes to a spot 50 pixels left of and above the window, clearly
    // off the label.
    ZafoTest::WhenModalThenReject([&](QWidget*) {
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(label, &leave);
      if (!pointerStays) QCursor::setPos(label->window()->mapToGlobal(QPoint(-50, -50)));
    });
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!Zafo::WindowRegistry::Find(frmEinstellungen::RegisteredName));
    if (pointerStays)
      for (int i = 0; i < 2; ++i) {
        QEnterEvent back(QPointF(5, 5), QPointF(5, 5), QPointF(inside));
        QApplication::sendEvent(label, &back);
      }
    QVERIFY(!tip->IsShown());
    // With the pointer still there, the two enter events keep the blue, underlined look but must
    // not show the tooltip. With the pointer gone, no enter is sent and the label must be black
    // and plain.
    QCOMPARE(label->TextColor(), Zafo::Color(pointerStays ? 0x0000FF : 0x000000));
    QCOMPARE(label->Underline(), pointerStays);
    if (!pointerStays) return;
    // The movement ends at (6, 6), not at the (5, 5) of the click, so it is a real change of
    // position and has to bring the tooltip back.
    QTest::mouseMove(label, QPoint(6, 6));
    QVERIFY(tip->IsShown());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    QVERIFY(!tip->IsShown());
    QCOMPARE(label->TextColor(), Zafo::Color(0x000000));
  }

  void moreMenuLinks_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("address");
    // clang-format off
    QTest::newRow("home") << "Homepage" << QString::fromUtf8(BuildConfig::MakerSite) + "/freeware/zafo/";
    QTest::newRow("social") << "Finde uns bei Facebook" << QString::fromUtf8(BuildConfig::SocialPage);
    QTest::newRow("forum") << "Supportforum" << QString::fromUtf8(BuildConfig::ForumSite) + "/forum/index.php?board/46-zafo-2023/";
    QTest::newRow("donation") << QString::fromUtf8("Spende für Zafo. 2024") << QString::fromUtf8(BuildConfig::DonationPage);
    // clang-format on
  }
  void moreMenuLinks() {
    QFETCH(QString, command);
    QFETCH(QString, address);
    fill("100", "19,00", "119,00", "19");
    ZafoTest::openedURLs().clear();
    choose(bar()->tbMehr, command);
    QCOMPARE(ZafoTest::openedURLs(), QStringList{address});
    QVERIFY(address.startsWith("https://"));
    QCOMPARE(w->txtNetto()->text(), QStringLiteral("100"));
    QCOMPARE(w->txtBrutto()->text(), QStringLiteral("119,00"));
  }

  // Menu separators, the menu buttons themselves, separators and the flexible space do
  // nothing.
  void inertItems() {
    fill("100", "19,00", "119,00", "19");
    ZafoTest::openedURLs().clear();
    ZafoTest::clipboardWrites().clear();
    ZafoTest::shownDialogs().clear();
    const int notes = w->controller()->Count();
    for (Zafo::ToolbarButton* button : {bar()->tbKopieren.data(), bar()->tbMehr.data()})
      for (QAction* a : button->Menu()->actions())
        if (a->isSeparator()) w->Toolbar11_MenuItemSelected(bar(), button, a);
    // This action bears the text of a real command but arrives with a button that has no such
    // menu. The text alone must not be enough to start a copy.
    QAction stray(QStringLiteral("Nettobetrag kopieren"));
    w->Toolbar11_MenuItemSelected(bar(), bar()->tbNeu, &stray);  // not a menu button
    for (Zafo::ToolbarButton* item :
         {bar()->tbKopieren.data(), bar()->tbMehr.data(), bar()->ToolItem1.data(),
          bar()->ToolItem3.data(), bar()->ToolItem6.data()})
      press(item);
    QVERIFY(ZafoTest::openedURLs().isEmpty());
    QVERIFY(ZafoTest::clipboardWrites().isEmpty());
    QVERIFY(ZafoTest::shownDialogs().isEmpty());
    QCOMPARE(w->controller()->Count(), notes);
    QCOMPARE(w->txtNetto()->text(), QStringLiteral("100"));
    QCOMPARE(w->lblZafoAnteil()->text(), QStringLiteral("19,00"));
  }

  // A menu entry's command follows the entry, not its caption: with every caption
  // changed, each entry still runs the command of its own row.
  void renamedEntriesKeepTheirCommands_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("effect");
    const QString site = QString::fromUtf8(BuildConfig::MakerSite);
    const QString forum = QString::fromUtf8(BuildConfig::ForumSite);
    // clang-format off
    QTest::newRow("net") << "tbKopieren" << "Nettobetrag kopieren" << "copied 100,00";
    QTest::newRow("vat") << "tbKopieren" << "Zafo.-Anteil kopieren" << "copied 19,00";
    QTest::newRow("gross") << "tbKopieren" << "Bruttobetrag kopieren" << "copied 119,00";
    QTest::newRow("calculation") << "tbKopieren" << "Berechnung kopieren" << "copied 100,00 (Netto)\r\n19,00 (19% Zafo.)\r\n119,00 (Brutto)";
    QTest::newRow("home") << "tbMehr" << "Homepage" << "opened " + site + "/freeware/zafo/";
    QTest::newRow("social") << "tbMehr" << "Finde uns bei Facebook" << "opened " + QString::fromUtf8(BuildConfig::SocialPage);
    QTest::newRow("rating") << "tbMehr" << "Bewerten Sie unser Programm" << "shown frmBewertung";
    QTest::newRow("forum") << "tbMehr" << "Supportforum" << "opened " + forum + "/forum/index.php?board/46-zafo-2023/";
    QTest::newRow("donation") << "tbMehr" << QString::fromUtf8("Spende für Zafo. 2024") << "opened " + QString::fromUtf8(BuildConfig::DonationPage);
    // clang-format on
  }
  void renamedEntriesKeepTheirCommands() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, effect);
    Zafo::ToolbarButton* item = button == "tbKopieren" ? bar()->tbKopieren : bar()->tbMehr;
    const QList<QAction*> entries = item->Menu()->actions();
    QStringList before;
    for (QAction* a : entries) before << a->text();
    const auto restore = qScopeGuard([&] {
      for (int i = 0; i < entries.size(); ++i) entries[i]->setText(before[i]);
    });
    QAction* chosen = entry(item->Menu(), caption);
    QVERIFY(chosen);
    for (QAction* a : entries)
      if (!a->isSeparator()) a->setText(QStringLiteral("Umbenannt ") + a->text().left(3));

    fill("100,00", "19,00", "119,00", "19");
    ZafoTest::clipboardWrites().clear();
    ZafoTest::openedURLs().clear();
    // Shared with the modal watch, which outlives this test when no window opens.
    const auto shown = std::make_shared<QStringList>();
    if (effect.startsWith("shown "))
      ZafoTest::WhenModalThenReject([shown](QWidget* modal) {
        *shown << "shown " + QString::fromLatin1(modal->metaObject()->className());
      });
    chosen->trigger();
    QStringList effects = *shown;
    for (const QString& text : ZafoTest::clipboardWrites()) effects << "copied " + text;
    for (const QString& address : ZafoTest::openedURLs()) effects << "opened " + address;
    QCOMPARE(effects, QStringList{effect});
  }

  void plixSite() {
    ZafoTest::openedURLs().clear();
    bar()->tbPlix->trigger();
    QCOMPARE(ZafoTest::openedURLs(), QStringList{QString::fromUtf8(BuildConfig::PlixSite)});
    // The address must end with the host name. Even a single trailing slash would give the path
    // "/" and fail here.
    QVERIFY(QUrl(ZafoTest::openedURLs().first()).path().isEmpty());
  }

  // The settings, about and update buttons show their windows modally.
  void modalWindows_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    // clang-format off
    QTest::newRow("settings") << "tbEinstellungen" << "frmEinstellungen";
    QTest::newRow("about") << "tbInfo" << "frmCopyright";
    QTest::newRow("update") << "tbUpdate" << "frmUpdate";
    // clang-format on
  }
  void modalWindows() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    QString modalClass;
    ZafoTest::WhenModalThenReject([&](QWidget* modal) {
      modalClass = QString::fromLatin1(modal->metaObject()->className());
    });
    // The button is looked up by its object name, so the names in the table have to match those
    // the toolbar sets. findChild() returns null for a name it does not find.
    bar()->findChild<Zafo::ToolbarButton*>(button)->trigger();
    QCOMPARE(modalClass, window);
    QApplication::processEvents();
    // Windows are registered under their class name twice, joined by a dot, as in
    // "frmUpdate.frmUpdate".
    QVERIFY(!Zafo::WindowRegistry::Find(window + "." + window));
  }

  // "Ansicht" hands the texts and the row over; the compact window's closing brings the
  // main window back. A switch that fails leaves the main window on screen, silently.
  void compactView() {
    w->show();
    fill("", "0,00", "", "19");
    w->cmbSteuer()->setCurrentIndex(1);
    w->cmbSteuer()->setEditText(QStringLiteral("16"));
    press(bar()->tbAnsicht);
    auto* compact = qobject_cast<::frmKlein*>(
        Zafo::WindowRegistry::Find(QString::fromLatin1(::frmKlein::RegisteredName)));
    QVERIFY(compact);
    QVERIFY(compact->isVisible());
    QVERIFY(!w->isVisible());
    QCOMPARE(compact->txtNetto()->text(), QString());
    QCOMPARE(compact->lblZafoAnteil()->text(), QStringLiteral("0,00"));
    QCOMPARE(compact->txtBrutto()->text(), QString());
    QCOMPARE(compact->cmbSteuer()->currentIndex(), 1);
    QCOMPARE(compact->cmbSteuer()->currentText(), QStringLiteral("16"));
    compact->close();
    QVERIFY(w->isVisible());

    ZafoTest::shownMessages().clear();
    Zafo::WindowRegistry::SetShuttingDown(true);  // no window can be made now
    press(bar()->tbAnsicht);
    Zafo::WindowRegistry::SetShuttingDown(false);
    QVERIFY(w->isVisible());
    QVERIFY(!Zafo::WindowRegistry::Find(QString::fromLatin1(::frmKlein::RegisteredName)));
    QVERIFY(ZafoTest::shownMessages().isEmpty());
  }

  // What counts as a real move of the focus, by the focus reason and whether a popup (a
  // menu, a list) is open. The window system gives the focus reason of a menu bar taken by
  // the keyboard, which the offscreen platform never reports; the table names it.
  void whatCountsAsAFocusMove_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("popupOpen");
    QTest::addColumn<bool>("move");
    // clang-format off
    QTest::newRow("Tab") << int(Qt::TabFocusReason) << false << true;
    QTest::newRow("Backtab") << int(Qt::BacktabFocusReason) << false << true;
    QTest::newRow("mouse") << int(Qt::MouseFocusReason) << false << true;
    QTest::newRow("popup") << int(Qt::PopupFocusReason) << true << false;
    QTest::newRow("menu bar") << int(Qt::MenuBarFocusReason) << false << false;
    QTest::newRow("window activation, popup open") << int(Qt::ActiveWindowFocusReason) << true << false;
    QTest::newRow("window activation, no popup") << int(Qt::ActiveWindowFocusReason) << false << true;
    // clang-format on
  }
  void whatCountsAsAFocusMove() {
    QFETCH(int, reason);
    QFETCH(bool, popupOpen);
    QFETCH(bool, move);
    QCOMPARE(Zafo::IsFocusMove(Qt::FocusReason(reason), popupOpen), move);
  }

  // A menu that takes the focus from an amount field is no focus lost: the menu bar's
  // menus, opened by the pointer or by the keyboard, leave "123" as typed, as the
  // toolbar's menus do. Only a real move of the focus reformats.
  void menuTakingTheFocusReformatsNothing_data() {
    QTest::addColumn<QString>("how");
    // clang-format off
    QTest::newRow("menu bar, pointer") << "pointer";
    QTest::newRow("menu bar, keyboard") << "keyboard";
    QTest::newRow("toolbar menu") << "toolbar";
    // clang-format on
  }
  void menuTakingTheFocusReformatsNothing() {
    QFETCH(QString, how);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    fill("", "0,00", "", "19");
    w->txtNetto()->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(w->txtNetto(), "123");
    // The run's menu bar went with the first window of the run; this window gets its own.
    if (w->menuBar()->actions().isEmpty()) w->setMenuBar(new ::MainMenuBar);
    QMenuBar* menuBar = w->menuBar();
    QVERIFY(!menuBar->actions().isEmpty());
    QMenu* menu = nullptr;
    if (how == "pointer") {
      QAction* file = menuBar->actions().first();
      QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(file).center());
      menu = file->menu();
    } else if (how == "keyboard") {
      // Alt alone gives the menu bar the keyboard; Down opens its first menu.
      QTest::keyClick(w, Qt::Key_Alt, Qt::AltModifier);
      QTest::keyClick(menuBar, Qt::Key_Down);
      menu = menuBar->actions().first()->menu();
    } else {
      menu = bar()->tbKopieren->Menu();
      menu->popup(QCursor::pos());
    }
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(w->txtNetto()->text(), QStringLiteral("123"));
    // Escape closes the menu, a second one leaves the menu bar's keyboard mode.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    if (QApplication::focusWidget() == menuBar) QTest::keyClick(menuBar, Qt::Key_Escape);
    QCOMPARE(w->txtNetto()->text(), QStringLiteral("123"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtNetto()));
    QCOMPARE(w->txtNetto()->text(), QStringLiteral("123"));
    w->txtBrutto()->setFocus(Qt::TabFocusReason);  // a real move
    QCOMPARE(w->txtNetto()->text(), QStringLiteral("123,00"));
    fill("", "0,00", "", "19");
  }

  // A toolbar button's hover frame goes when the pointer has left it, also when the
  // pointer left while the button's menu or the window it opened was up; it stays while
  // the pointer is still on the button. (The offscreen platform delivers the leave that
  // X11 loses while a menu holds the pointer; the tour shows the frame going under X.)
  void hoverFrameGoesWhenTheMenuOrWindowCloses_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("pointerLeaves");
    // clang-format off
    QTest::newRow("menu, pointer left") << "tbKopieren" << true;
    QTest::newRow("menu, pointer stayed") << "tbKopieren" << false;
    QTest::newRow("modal window, pointer left") << "tbEinstellungen" << true;
    QTest::newRow("modal window, pointer stayed") << "tbEinstellungen" << false;
    // clang-format on
  }
  void hoverFrameGoesWhenTheMenuOrWindowCloses() {
    QFETCH(QString, button);
    QFETCH(bool, pointerLeaves);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* item = bar()->findChild<Zafo::ToolbarButton*>(button);
    QVERIFY(item);
    auto* tool = qobject_cast<QToolButton*>(bar()->widgetForAction(item));
    QVERIFY(tool);
    // The pointer as the window system moves it: away from every window, then on the
    // button.
    const QPoint nowhere(1, 1);
    QVERIFY(!QApplication::widgetAt(nowhere));
    QCursor::setPos(nowhere);
    QTRY_VERIFY(!tool->underMouse());
    const QImage atRest = tool->grab().toImage();
    const QPoint onButton = tool->mapToGlobal(tool->rect().center());
    QCursor::setPos(onButton);
    QTRY_VERIFY(tool->underMouse());
    QVERIFY(tool->grab().toImage() != atRest);  // the hover frame
    // While the menu or window is up, the pointer moves over it.
    auto moveAway = [pointerLeaves](QWidget* over) {
      if (!pointerLeaves) return;
      const QPoint at(5, over->height() - 5);
      QTest::mouseMove(over, at);
      QApplication::processEvents();
    };
    if (QMenu* menu = item->Menu()) {
      // The menu runs its own event loop, which Escape ends.
      bool shown = false;
      QTimer::singleShot(0, menu, [menu, &shown, moveAway] {
        shown = QTest::qWaitFor([menu] { return menu->isVisible(); });
        moveAway(menu);
        QTest::keyClick(menu, Qt::Key_Escape);
      });
      QTest::mouseClick(tool, Qt::LeftButton, {}, tool->rect().center());
      QVERIFY(shown);
      QTRY_VERIFY(!menu->isVisible());
    } else {
      ZafoTest::WhenModalThenReject([moveAway](QWidget* modal) { moveAway(modal); });
      QTest::mouseClick(tool, Qt::LeftButton, {}, tool->rect().center());
    }
    QTest::qWait(50);
    if (pointerLeaves) QCursor::setPos(nowhere);  // and on, off the window
    QTest::qWait(50);
    QCOMPARE(tool->underMouse(), !pointerLeaves);
    if (pointerLeaves) QCOMPARE(tool->grab().toImage(), atRest);
    QCursor::setPos(nowhere);
  }

  void newCalculation_data() {
    QTest::addColumn<bool>("cursorInNet");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<bool>("soundFilePresent");
    // clang-format off
    QTest::newRow("net, sound") << true << true << true;
    QTest::newRow("gross, sound") << false << true << true;
    QTest::newRow("sound off") << true << false << true;
    QTest::newRow("sound file missing") << true << true << false;
    // clang-format on
  }
  // Checks the "new" command for both cursor settings and for sound on, off and missing. It starts
  // from a state that differs from the expected one in every field, so that a step left out shows
  // up.
  void newCalculation() {
    QFETCH(bool, cursorInNet);
    QFETCH(bool, soundOn);
    QFETCH(bool, soundFilePresent);
    ::App* a = Zafo::App();
    a->settNetto = cursorInNet;
    a->settSoundNEU = soundOn;
    // A folder named after the test program takes the place of the shipped resources.
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString emptyResources =
        QFileInfo(QCoreApplication::applicationFilePath()).dir().filePath(exe + " Resources");
    // The folder is empty, so a lookup that lands there finds no sound file. It is removed right
    // after the press, before the results are checked, so that a failing check cannot leave it
    // behind for later rows.
    if (!soundFilePresent) {
      QVERIFY(QDir().mkpath(emptyResources));
      QVERIFY(!Zafo::Resource("announcement-sound-21466.mp3").exists());
    }
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(w->cmbSteuer()->count() >= 2);
    fill("100", "19,00", "119,00", "7");
    // Row 1 is selected so that the return to row 0 can be seen. For the same reason the focus is
    // put into the field the command must leave: gross when the cursor belongs in net, and net
    // otherwise.
    w->cmbSteuer()->setCurrentIndex(1);
    (cursorInNet ? w->txtBrutto() : w->txtNetto())->setFocus();
    ZafoTest::playedSounds().clear();
    ZafoTest::shownMessages().clear();
    press(bar()->tbNeu);
    if (!soundFilePresent) QDir(emptyResources).removeRecursively();

    QCOMPARE(w->txtNetto()->text(), QString());
    QCOMPARE(w->txtBrutto()->text(), QString());
    QCOMPARE(w->cmbSteuer()->currentIndex(), 0);
    QCOMPARE(w->cmbSteuer()->currentText(), w->cmbSteuer()->itemText(0));
    QCOMPARE(w->lblZafoAnteil()->text(), QStringLiteral("0,00"));
    // The focus is polled rather than read once, so a change that needs the event loop still
    // counts.
    QTRY_COMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(cursorInNet ? w->txtNetto() : w->txtBrutto()));
    if (soundOn && soundFilePresent) {
      QCOMPARE(ZafoTest::playedSounds().size(), 1);
      QVERIFY(ZafoTest::playedSounds().first().endsWith("/announcement-sound-21466.mp3"));
    } else {
      QVERIFY(ZafoTest::playedSounds().isEmpty());
    }
    QVERIFY(ZafoTest::shownMessages().isEmpty());
    // Nothing was recalculated; the VAT amount then copies as "0,00".
    ZafoTest::clipboardWrites().clear();
    choose(bar()->tbKopieren, "Zafo.-Anteil kopieren");
    QCOMPARE(ZafoTest::clipboardWrites(), QStringList{"0,00"});
    // The App object outlives the row, so both settings go back to true, their default, for the
    // tests that follow.
    a->settNetto = true;
    a->settSoundNEU = true;
  }

  // A command that fails ends silently, with its earlier steps done, whatever the kind of
  // its failure.
  void failingCommandEndsSilently_data() {
    QTest::addColumn<int>("kind");
    // clang-format off
    QTest::newRow("the program's own") << 0;
    QTest::newRow("standard library") << 1;
    QTest::newRow("anything else") << 2;
    // clang-format on
  }
  void failingCommandEndsSilently() {
    QFETCH(int, kind);
    fill("100", "19,00", "119,00", "19");
    Zafo::App()->settSoundNEU = true;
    ZafoTest::shownMessages().clear();
    // The three kinds cover the program's own exception class, a standard exception and a plain
    // int. The int has no base class in common with the others, so just a catch-all handler can
    // stop it.
    Zafo::SetSoundHook([kind](const QString&) {
      if (kind == 0) throw Zafo::RuntimeException(QStringLiteral("keine Tondatei"));
      if (kind == 1) throw std::bad_alloc();
      throw 42;
    });
    press(bar()->tbNeu);
    // Puts the recorders back in place of the throwing sound hook. The fields below must already
    // be empty and the VAT "0,00", which shows that the command clears them before it plays the
    // sound.
    ZafoTest::installRecorders();
    QCOMPARE(w->txtNetto()->text(), QString());
    QCOMPARE(w->lblZafoAnteil()->text(), QStringLiteral("0,00"));
    QVERIFY(ZafoTest::shownMessages().isEmpty());
  }

  void ratingPrompt_data() {
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("asks");
    // Covers the whole range of the draw, both ends included. Eleven rows run and just the draw of
    // 5 asks, a chance of one in eleven.
    for (int d = 0; d <= 10; ++d) QTest::addRow("draw %d", d) << d << (d == 5);
  }
  void ratingPrompt() {
    QFETCH(int, draw);
    QFETCH(bool, asks);
    ZafoTest::randomDraws().clear();
    ZafoTest::shownDialogs().clear();
    // The answer ignores the bounds it is given and returns the row's number, so the outcome
    // depends on the draw alone. It is reset before the checks, because a failing check would
    // leave it set for later tests.
    ZafoTest::randomAnswer() = [draw](int, int) { return draw; };
    w->Bewertung_zufall(true);
    ZafoTest::randomAnswer() = nullptr;
    QCOMPARE(ZafoTest::randomDraws().size(), 1);
    QCOMPARE(ZafoTest::shownDialogs().size(), asks ? 1 : 0);
    if (!asks) return;
    // This refers to an entry inside the recorder's list and is valid as long as that list is not
    // cleared or changed.
    const MessageDialog& d = ZafoTest::shownDialogs().first();
    QCOMPARE(d.Icon, 3);
    QCOMPARE(d.Title, Star + Star + Star + Star + Star);
    QCOMPARE(d.Title.size(), 10);
    QCOMPARE(d.ActionButton.Caption, Star + QStringLiteral(" Bewerten"));
    QVERIFY(d.ActionButton.Visible);
    QCOMPARE(d.CancelButton.Caption, QStringLiteral("Abbrechen"));
    QVERIFY(d.CancelButton.Visible);
    QCOMPARE(d.AlternateButton.Caption, QStringLiteral("Forum"));
    // The third button has its caption set but stays hidden, so the user is offered two choices.
    QVERIFY(!d.AlternateButton.Visible);
    QCOMPARE(d.Message, QString::fromUtf8(
                            "Wir haben viel \u2764\uFE0F in diese Software gesteckt und sind sehr "
                            "an Ihrer Meinung dazu interessiert.\r\n\r\nWir w\u00FCrden uns "
                            "\u00FCber eine Bewertung von Ihnen freuen.\r\n\r\nW\u00FCnsche, "
                            "Anregungen und Kritiken sind willkommen und helfen uns bei der "
                            "Verbesserung der Software."));
  }

  // "Bewerten" in the prompt and the rating entry of the menu both show the rating window
  // modally; closing it hands its rating to the main window.
  void ratingWindow() {
    QString modalClass;
    auto closeRating = [&](QWidget* modal) {
      modalClass = QString::fromLatin1(modal->metaObject()->className());
    };
    ZafoTest::randomAnswer() = [](int, int) { return 5; };
    // The answer returns the address of a button inside the dialog it was handed, and that button
    // counts as pressed. Here it is the action button, which leads on to the rating window.
    ZafoTest::dialogAnswer() = [](MessageDialog& d) { return &d.ActionButton; };
    ZafoTest::WhenModalThenReject(closeRating);
    w->Bewertung_zufall(true);
    ZafoTest::randomAnswer() = nullptr;
    ZafoTest::dialogAnswer() = nullptr;
    QCOMPARE(modalClass, QStringLiteral("frmBewertung"));
    QVERIFY(!Zafo::WindowRegistry::Find(frmBewertung::RegisteredName));

    modalClass.clear();
    ZafoTest::randomAnswer() = [](int, int) { return 5; };
    w->Bewertung_zufall(true);  // answered with "Abbrechen"
    ZafoTest::randomAnswer() = nullptr;
    QVERIFY(modalClass.isEmpty());

    ZafoTest::openedURLs().clear();
    // The value is set while the window is open, before it is rejected. 4.5 must then arrive both
    // in the App object and in the main window's own rating control, so closing without a
    // confirmation hands it over as well.
    ZafoTest::WhenModalThenReject([&](QWidget* modal) {
      closeRating(modal);
      static_cast<frmBewertung*>(modal)->GraffitiRating1()->SetValue(4.5);
    });
    choose(bar()->tbMehr, "Bewerten Sie unser Programm");
    QCOMPARE(modalClass, QStringLiteral("frmBewertung"));
    QVERIFY(ZafoTest::openedURLs().isEmpty());
    QCOMPARE(Zafo::App()->Bewertung, 4.5);
    QCOMPARE(w->GraffitiRating1()->Value(), 4.5);
  }

  void quitAnsweredNo() {
    ::App* a = Zafo::App();
    const QString before = QString::fromUtf8(ZafoTest::ReadFile(settingsFile()));
    QVERIFY(!before.isEmpty());
    // Changes a stored setting in memory only. Any save on the way would write "12;3" to the file,
    // so finding the file's text unchanged proves that the refused quit saved nothing.
    a->settZafoSatz = QStringLiteral("12;3");
    ZafoTest::shownDialogs().clear();
    ZafoTest::dialogAnswer() = [](MessageDialog& d) { return &d.CancelButton; };
    bar()->tbBeenden->trigger();
    ZafoTest::dialogAnswer() = nullptr;
    QCOMPARE(ZafoTest::shownDialogs().size(), 1);
    const MessageDialog& d = ZafoTest::shownDialogs().first();
    QCOMPARE(d.Icon, 3);
    QCOMPARE(d.Title, QStringLiteral("Programm beenden"));
    QCOMPARE(d.Message, QStringLiteral("Wollen Sie das Programm komplett beenden?"));
    QCOMPARE(d.ActionButton.Caption, QStringLiteral("Ja"));
    QVERIFY(d.ActionButton.Visible);
    QCOMPARE(d.CancelButton.Caption, QStringLiteral("Nein"));
    QVERIFY(d.CancelButton.Visible);
    QVERIFY(!d.AlternateButton.Visible);
    // Pending events are handled first, so that a quit that had merely been queued would show up
    // in the checks below.
    QApplication::processEvents();
    QVERIFY(!Zafo::WindowRegistry::ShuttingDown());
    QVERIFY(w->isVisible());
    QCOMPARE(Zafo::Window1(), w);
    QCOMPARE(QString::fromUtf8(ZafoTest::ReadFile(settingsFile())), before);
    a->settZafoSatz = QStringLiteral("19;7");
  }

  // Last: "Ja" quits, and the main window's closing saves.
  void quitAnsweredYes() {
    // "16;7" differs from the "19;7" that the previous test left behind, so finding it in the file
    // proves that closing saved the current settings. The main window is gone after the trigger,
    // so its pointer must not be used from there on.
    Zafo::App()->settZafoSatz = QStringLiteral("16;7");
    ZafoTest::dialogAnswer() = [](MessageDialog& d) { return &d.ActionButton; };
    bar()->tbBeenden->trigger();
    ZafoTest::dialogAnswer() = nullptr;
    QVERIFY(Zafo::WindowRegistry::ShuttingDown());
    QVERIFY(!Zafo::WindowRegistry::Find(::Window1::RegisteredName));
    QVERIFY(QString::fromUtf8(ZafoTest::ReadFile(settingsFile())).contains(QStringLiteral("16;7")));
  }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
ZAFO_TEST_MAIN(TestWindow1Commands)
#include "tst_window1_commands.moc"
