/*
 * Checks the application object, its menu bar and the program icon against fixed expected values.
 * The slots share the objects that Zafo::App() and Zafo::MainMenuBar() return, so a change one
 * slot leaves behind is seen by those after it; Qt Test runs them in declaration order. The last
 * slot renders the Edit menu through a recording style to see what is painted, not just what the
 * actions hold.
 */
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QtTest>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "testmain.h"

namespace {
// Records the text of every menu separator that the style is asked to draw.
class SeparatorRecorder : public QProxyStyle {
 public:
  // Grows in paint order and is not cleared here, so a second paint of the same menu would append
  // its separators again.
  QStringList separatorTexts;
  // The override must stay const to match QStyle, hence the const_cast to reach the list. Each
  // call is still forwarded to the base style, so recording does not change the drawing.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // Ordinary entries are drawn as CE_MenuItem too; only the option's menuItemType tells a
    // separator from them.
    if (element == CE_MenuItem)
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
          item && item->menuItemType == QStyleOptionMenuItem::Separator)
        const_cast<SeparatorRecorder*>(this)->separatorTexts << item->text;
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};
}  // namespace

class TestApp : public QObject {
  Q_OBJECT
 private slots:
  void defaultsAfterCreation() {
    ::App* app = Zafo::App();
    QVERIFY(app);
    for (Zafo::Color c : {app->FarbeNettoKopf, app->FarbeNettoText, app->FarbeNettoHaupt,
                          app->FarbeSteuerText, app->FarbeSteuerHaupt, app->FarbeSteuerKopf,
                          app->FarbeBruttoKopf, app->FarbeBruttoHaupt, app->FarbeBruttoText})
      QCOMPARE(c, Zafo::Color(0));
    QVERIFY(app->settAutoUpdate);
    QVERIFY(!app->settBewertungszufall);
    QVERIFY(!app->settLoeschen);
    QCOMPARE(app->Bewertung, 0.0);
    QVERIFY(app->Programmstart);
    QCOMPARE(app->noteIndex, std::int64_t(0));
    QVERIFY(app->settSoundNEU);
    QCOMPARE(app->settZafoSatz, QStringLiteral("19;7"));
    QVERIFY(!app->settSoundTippen);
    QVERIFY(app->settNetto);
    QVERIFY(app->settBrutto);
  }

  void versionTextJoinsTheFourNumbers() {
    ::App* app = Zafo::App();
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$"))
                 .match(app->ShortVersion)
                 .hasMatch(),
             qPrintable(app->ShortVersion));
    QCOMPARE(QCoreApplication::applicationVersion(), app->ShortVersion);
    QCOMPARE(QStringLiteral("%1.%2.%3.%4")
                 .arg(app->MajorVersion)
                 .arg(app->MinorVersion)
                 .arg(app->BugVersion)
                 .arg(app->NonReleaseVersion),
             app->ShortVersion);
  }

  void buildDateIsANewObjectEachTime() {
    QDateTime first = Zafo::App()->Erstellungsdatum();
    QCOMPARE(first.date(), QDate(2024, 4, 8));
    QCOMPARE(first.time(), QTime(7, 54, 46));
    // Moves the local value to 11 April; the next read must still give 8 April, which shows that
    // callers cannot alter the stored date.
    first = first.addDays(3);
    QCOMPARE(Zafo::App()->Erstellungsdatum().date(), QDate(2024, 4, 8));
    // A default-constructed QLocale is the program's default locale, so the German text also
    // depends on that being set to German.
    QCOMPARE(QLocale().toString(Zafo::App()->Erstellungsdatum().date(), QLocale::LongFormat),
             QStringLiteral("Montag, 8. April 2024"));
  }

  void menuBarIsBuiltOnceWithTheStandardMenus() {
    ::MainMenuBar* bar = Zafo::MainMenuBar();
    // Compares pointers: a second call must return the same bar, not an equal one.
    QCOMPARE(Zafo::MainMenuBar(), bar);
    QCOMPARE(Zafo::App()->MenuBar, static_cast<QMenuBar*>(bar));
    QStringList menus;
    // Each top-level action must own a menu, as the result of menu() is used without a null check.
    for (QAction* a : bar->actions()) menus << a->menu()->objectName();
    QCOMPARE(menus, (QStringList{"FileMenu", "EditMenu", "HelpMenu"}));
    QStringList edit;
    for (QAction* a : bar->MenuByName("EditMenu")->actions()) edit << a->objectName();
    QCOMPARE(edit, (QStringList{"EditUndo", "EditSeparator1", "EditCut", "EditCopy", "EditPaste",
                                "EditClear", "EditSeparator2", "EditSelectAll"}));
    QVERIFY(bar->MenuByName("HelpMenu")->actions().isEmpty());
    for (const char* separator : {"EditSeparator1", "EditSeparator2"}) {
      QAction* item = bar->ItemByName(QString::fromLatin1(separator));
      QVERIFY(item->isSeparator());
      QCOMPARE(item->text(), QStringLiteral("-"));
      QVERIFY(item->shortcut().isEmpty());
    }
    QVERIFY(bar->ItemByName("EditClear")->shortcut().isEmpty());
    QVERIFY(bar->ItemByName("FileQuit")->shortcut().isEmpty());
    QCOMPARE(bar->ItemByName("FileQuit")->text(), QStringLiteral("E&xit"));
    QCOMPARE(bar->ItemByName("EditSelectAll")->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
  }

  void windowsCarryTheProgramIconAndDesktopName() {
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("zafo"));
    const QIcon icon = QGuiApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    QWidget window;
    // A window without an icon of its own falls back to the application's; equal cache keys show
    // that it is the same icon, not a lookalike.
    QCOMPARE(window.windowIcon().cacheKey(), icon.cacheKey());
    QCOMPARE(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
  }

  void editMenuSeparatorsAreDrawnAsPlainLines() {
    // The caption "-" stays, but the style draws no label on the separator lines.
    QMenu* edit = Zafo::MainMenuBar()->MenuByName("EditMenu");
    // Declared before the guard, so it is destroyed after it: setStyle takes no ownership, and the
    // menu must drop its pointer while the style still exists.
    SeparatorRecorder style;
    edit->setStyle(&style);
    const auto restore = qScopeGuard([edit] { edit->setStyle(nullptr); });
    edit->ensurePolished();
    edit->adjustSize();
    // Paints the menu into a pixmap at once, without showing it, which is what fills the recorder.
    edit->grab();
    // Two entries for the two separators in one paint, both empty although their actions' text is
    // "-".
    QCOMPARE(style.separatorTexts, (QStringList{QString(), QString()}));
  }
};

ZAFO_TEST_MAIN(TestApp)
#include "tst_app.moc"
