#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QSignalSpy>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "app/MainMenuBar.h"
#include "helpviewer/HelpViewerWindow.h"
#include "helpviewer/Toolbar_Hilfe.h"
#include "support/PageServer.h"
#include "testmain.h"

namespace {
// Milliseconds. It is an upper bound and not a delay: the waits using it end as soon as their
// condition holds.
constexpr int LoadTimeout = 30000;

// Inserts title and body without escaping, so callers can pass markup. The bytes are read as UTF-8
// because of the charset declared in the head.
QByteArray page(const char* title, const char* body) {
  return QByteArray("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + title +
         "</title></head><body>" + body + "</body></html>";
}
}  // namespace

class TestHelpViewer : public QObject {
  Q_OBJECT

 public slots:
  // The system's URL opener hands addresses of the test's own scheme here.
  void systemOpened(const QUrl& url) { systemOpenedUrls << url.toString(); }

 private:
  // Must stay apart from ZafoTest::openedURLs(): the link test tells by the two lists which way an
  // address went out.
  QStringList systemOpenedUrls;

  ZafoTest::PageServer server;
  std::unique_ptr<HelpViewerWindow> window;
  std::unique_ptr<QSignalSpy> navigations;
  std::unique_ptr<HelpViewerWindow> linksWindow;  // the window the link rows share
  std::unique_ptr<QSignalSpy> linksNavigations;

  void open() {
    window = std::make_unique<HelpViewerWindow>(server.Url(QStringLiteral("/hilfe/zafo/")),
                                                server.Url(QStringLiteral("/hilfe")));
    navigations = std::make_unique<QSignalSpy>(window.get(), &HelpViewerWindow::NavigationUpdated);
    window->Construct();
  }
  // Waits for the next completed document.
  bool nextDocument() {
    const qsizetype before = navigations->count();
    (void)QTest::qWaitFor([&] { return navigations->count() > before; }, LoadTimeout);
    return navigations->count() > before;
  }
  // Waits for a completed document at that address reported after the first `from`
  // reports. A load the row before started can still complete after the row has seen its
  // address: only a report naming the address counts.
  bool documentAt(const QUrl& url, qsizetype from) {
    auto arrived = [&] {
      for (qsizetype i = from; i < navigations->count(); ++i)
        if (navigations->at(i).at(2).toUrl() == url) return true;
      return false;
    };
    (void)QTest::qWaitFor(arrived, LoadTimeout);
    return arrived();
  }
  // Waits until the page has run every script asked of it before (the page runs them in
  // order), so that the viewer's own scripts have answered.
  bool scriptsDone() {
    bool answered = false;
    window->HTMLViewer1()->page()->runJavaScript(QStringLiteral("0"),
                                                 QWebEngineScript::ApplicationWorld,
                                                 [&](const QVariant&) { answered = true; });
    return QTest::qWaitFor([&] { return answered; }, LoadTimeout);
  }
  // Clicks the link of that id with the mouse, as a user does (a scripted click would not
  // count as the user's, and the engine would skip the page it leaves when going back).
  bool clickLink(const QString& id) {
    QPoint centre(-1, -1);
    bool answered = false;
    window->HTMLViewer1()->page()->runJavaScript(
        QStringLiteral("(function(){var r=document.getElementById('%1').getBoundingClientRect();"
                       "return [r.left+r.width/2, r.top+r.height/2];})()")
            .arg(id),
        [&](const QVariant& v) {
          const QVariantList xy = v.toList();
          if (xy.size() == 2) centre = QPoint(int(xy[0].toDouble()), int(xy[1].toDouble()));
          answered = true;
        });
    if (!QTest::qWaitFor([&] { return answered; }, LoadTimeout) || centre.x() < 0) return false;
    QWidget* content = window->HTMLViewer1()->focusProxy();
    if (!content) return false;
    QTest::mouseClick(content, Qt::LeftButton, {}, centre);
    return true;
  }
  Toolbar_Hilfe* bar() const { return window->Toolbar_Hilfe1(); }
  void press(QAction* item) { item->trigger(); }

 private slots:
  void initTestCase() {
    server.SetPage(QStringLiteral("/hilfe/zafo/"),
                   page("Zafo Hilfe",
                        "<p id=\"text\">Hallo Hilfe</p>"
                        "<a id=\"next\" href=\"/hilfe/zafo/seite2\">weiter</a>"));
    server.SetPage(QStringLiteral("/hilfe/zafo/seite2"), page("Seite 2", "<p>Zwei</p>"));
    server.SetPage(QStringLiteral("/hilfe"), page("Plixwerk Hilfe", "<p>Index</p>"));
    server.SetPage(QStringLiteral("/hilfe/zafo/leer"), page("", "<p>Ohne Titel</p>"));
    QDesktopServices::setUrlHandler(QStringLiteral("zafotest"), this, "systemOpened");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "systemOpened");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "systemOpened");
  }

  void cleanupTestCase() {
    linksNavigations.reset();
    linksWindow.reset();
    for (const char* scheme : {"zafotest", "file", "mailto"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

  void cleanup() {
    // Runs after a failed test as well, since a failing check returns from the test function
    // early. The spy goes first because it watches the window.
    navigations.reset();
    window.reset();
  }

  void opensWithDesignStateThenFollowsThePageTitle() {
    // Other tests request the same page from the same server, so the check is on the difference: 3
    // before must become 4, which also rules out a second load.
    const int requestsBefore = server.RequestCount(QStringLiteral("/hilfe/zafo/"));
    open();
    // Before the first document completes.
    QCOMPARE(window->windowTitle(), QStringLiteral("Hilfe"));
    QCOMPARE(window->size(), QSize(1204, 676));
    QVERIFY(window->isVisible());
    QVERIFY(!bar()->tiZurueck->isEnabled());
    QVERIFY(!bar()->tiVor->isEnabled());
    for (QAction* item : {bar()->tiHome, bar()->tiReaload, bar()->tiPrint, bar()->tiExit})
      QVERIFY(item->isEnabled());
    // An off-the-record profile keeps its browsing data in memory and writes none to disk.
    QVERIFY(window->HTMLViewer1()->page()->profile()->isOffTheRecord());

    QVERIFY(nextDocument());
    // The title and the navigation signal need not arrive together, so the title is polled even
    // after the document has completed.
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Zafo Hilfe"), LoadTimeout);
    QCOMPARE(server.RequestCount(QStringLiteral("/hilfe/zafo/")), requestsBefore + 1);
    QVERIFY(!bar()->tiZurueck->isEnabled());
    QVERIFY(!bar()->tiVor->isEnabled());
  }

  void toolbarItems() {
    open();
    struct Row {
      QAction* item;
      const char* name;
      const char* caption;
      bool separator;
    };
    // The rows stand in toolbar order, since the loop compares by index. The separators have names
    // and captions as well.
    const Row rows[] = {{bar()->tiZurueck, "tiZurueck", "Zurück", false},
                        {bar()->tiVor, "tiVor", "Vor", false},
                        {bar()->ToolItem3, "ToolItem3", "Untitled", true},
                        {bar()->tiHome, "tiHome", "Start", false},
                        {bar()->tiReaload, "tiReaload", "Reload", false},
                        {bar()->tiPrint, "tiPrint", "Drucken", false},
                        {bar()->ToolItem11, "ToolItem11", "Untitled", true},
                        {bar()->tiExit, "tiExit", "Schließen", false}};
    // Checked before the loop so that at(i) stays in range for 0 to 7.
    QCOMPARE(bar()->actions().size(), 8);
    for (int i = 0; i < 8; ++i) {
      QCOMPARE(bar()->actions().at(i), rows[i].item);
      QCOMPARE(rows[i].item->objectName(), QString::fromLatin1(rows[i].name));
      QCOMPARE(rows[i].item->text(), QString::fromUtf8(rows[i].caption));
      QCOMPARE(rows[i].item->isSeparator(), rows[i].separator);
    }
  }

  void backAndForwardFollowTheHistory() {
    open();
    QVERIFY(nextDocument());
    // The history now grows to two entries. At the second, back is possible and forward is not;
    // pressing back reverses both states, and pressing forward restores them.
    QVERIFY(clickLink(QStringLiteral("next")));
    QVERIFY(nextDocument());
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Seite 2"), LoadTimeout);
    QVERIFY(bar()->tiZurueck->isEnabled());
    QVERIFY(!bar()->tiVor->isEnabled());

    press(bar()->tiZurueck);
    QVERIFY(nextDocument());
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Zafo Hilfe"), LoadTimeout);
    QVERIFY(!bar()->tiZurueck->isEnabled());  // the start page was the first document
    QVERIFY(bar()->tiVor->isEnabled());

    press(bar()->tiVor);
    QVERIFY(nextDocument());
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Seite 2"), LoadTimeout);
    QVERIFY(bar()->tiZurueck->isEnabled());
    QVERIFY(!bar()->tiVor->isEnabled());

    // A stale button does nothing: at the end of the history "Vor" cannot go anywhere.
    bar()->tiVor->setEnabled(true);
    const qsizetype before = navigations->count();
    press(bar()->tiVor);
    // Nothing signals that a navigation did not happen, so the test gives one a fixed time to show
    // up.
    QTest::qWait(300);
    QCOMPARE(navigations->count(), before);
    QCOMPARE(window->windowTitle(), QStringLiteral("Seite 2"));
  }

  void homeLoadsTheIndexAsAFurtherEntry() {
    open();
    QVERIFY(nextDocument());
    press(bar()->tiHome);
    QVERIFY(nextDocument());
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Plixwerk Hilfe"), LoadTimeout);
    QCOMPARE(window->HTMLViewer1()->url(), server.Url(QStringLiteral("/hilfe")));
    QVERIFY(bar()->tiZurueck->isEnabled());
    // Going back reaches the start page, which shows that the index was appended to the history
    // and did not replace the entry before it.
    press(bar()->tiZurueck);
    QVERIFY(nextDocument());
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Zafo Hilfe"), LoadTimeout);
  }

  void reloadOnlyRedraws() {
    open();
    QVERIFY(nextDocument());
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Zafo Hilfe"), LoadTimeout);
    // Counts requests for all paths, so fetching any resource again would fail the test, not just
    // the page itself.
    const int requests = int(server.Requests().size());
    const int entries = window->HTMLViewer1()->history()->count();
    press(bar()->tiReaload);
    QTest::qWait(500);
    QCOMPARE(int(server.Requests().size()), requests);
    QCOMPARE(window->HTMLViewer1()->history()->count(), entries);
    QCOMPARE(window->windowTitle(), QStringLiteral("Zafo Hilfe"));
  }

  void separatorsDoNothing() {
    open();
    // The message list is shared between tests; without clearing it, an earlier message could fail
    // the last check.
    ZafoTest::shownMessages().clear();
    press(bar()->ToolItem3);
    press(bar()->ToolItem11);
    QVERIFY(window->isVisible());
    QVERIFY(ZafoTest::shownMessages().isEmpty());
  }

  void titleFollowsExactlyAlsoWhenEmpty() {
    open();
    QVERIFY(nextDocument());
    QSignalSpy titles(window.get(), &HelpViewerWindow::TitleChanged);
    window->HTMLViewer1()->page()->runJavaScript(
        QStringLiteral("document.title = 'Über – Zafo | Hilfe';"));
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Über – Zafo | Hilfe"),
                              LoadTimeout);
    QCOMPARE(window->windowHandle()->title(), QStringLiteral("Über – Zafo | Hilfe"));
    // The engine names a page without a title by its address: the window's title is empty.
    window->HTMLViewer1()->page()->runJavaScript(QStringLiteral("document.title = '';"));
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QString(), LoadTimeout);
    QCOMPARE(titles.last().at(0).toString(), QString());
    // An empty title, should the engine report one, is taken as it is.
    emit window->HTMLViewer1()->titleChanged(QString());
    QCOMPARE(titles.last().at(0).toString(), QString());
    QCOMPARE(window->windowTitle(), QString());
    // The title bar gets an invisible title, not an empty one, which the system would
    // replace by the application's name.
    QCOMPARE(window->windowHandle()->title(), QString(QChar(0x200B)));
  }

  // A page with an empty <title> gives the window an empty title, never its address.
  void pageWithEmptyTitleElementHasAnEmptyTitle() {
    window = std::make_unique<HelpViewerWindow>(server.Url(QStringLiteral("/hilfe/zafo/leer")),
                                                server.Url(QStringLiteral("/hilfe")));
    navigations = std::make_unique<QSignalSpy>(window.get(), &HelpViewerWindow::NavigationUpdated);
    QSignalSpy titles(window.get(), &HelpViewerWindow::TitleChanged);
    window->Construct();
    QVERIFY(nextDocument());
    QVERIFY(scriptsDone());
    QVERIFY(!titles.isEmpty());
    for (const QList<QVariant>& title : titles) QCOMPARE(title.at(0).toString(), QString());
    QCOMPARE(window->windowTitle(), QString());
    QCOMPARE(window->windowHandle()->title(), QString(QChar(0x200B)));
    // A titled page after it shows its title again.
    window->HTMLViewer1()->load(server.Url(QStringLiteral("/hilfe/zafo/seite2")));
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Seite 2"), LoadTimeout);
  }

  void editItemsActOnThePage() {
    open();
    QVERIFY(nextDocument());
    ::MainMenuBar* bar = window->MenuBar();
    QVERIFY(bar);
    QCOMPARE(window->menuBar(), bar);
    QVERIFY(!bar->ItemByName(QStringLiteral("EditUndo"))->isEnabled());
    QVERIFY(!bar->ItemByName(QStringLiteral("EditClear"))->isEnabled());
    QVERIFY(!window->RunMenuHandler(QStringLiteral("EditClear")));  // not handled
    QVERIFY(!window->RunMenuHandler(QStringLiteral("EditUndo")));   // no handler of the view

    // Emptied first, so that the text found at the end must come from this copy.
    QApplication::clipboard()->clear();
    QTRY_VERIFY_WITH_TIMEOUT(bar->ItemByName(QStringLiteral("EditSelectAll"))->isEnabled(),
                             LoadTimeout);
    bar->ItemByName(QStringLiteral("EditSelectAll"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(window->HTMLViewer1()->hasSelection(), LoadTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(bar->ItemByName(QStringLiteral("EditCopy"))->isEnabled(), LoadTimeout);
    bar->ItemByName(QStringLiteral("EditCopy"))->trigger();
    // Tests for containing the text, since selecting everything also takes in the link below the
    // paragraph.
    QTRY_VERIFY_WITH_TIMEOUT(
        QApplication::clipboard()->text().contains(QStringLiteral("Hallo Hilfe")), LoadTimeout);
  }

  // Where a link of a help page leads: web links are followed in the view, also those that
  // ask for a new window; mailto: links reach the mail program with only their addresses
  // and the to, cc, subject and body fields, percent-encoded; links of every other scheme
  // go nowhere. Each page ends in a mail link clicked last ("done"): once it has arrived,
  // the link before it has been handled.
  void linksOfThePage_data() {
    QTest::addColumn<QString>("link");    // the element "it" that is clicked
    QTest::addColumn<QString>("mailed");  // what reaches the mail program
    QTest::addColumn<QString>("shown");   // the address the view then shows (empty: the page's)
    const QString page = server.Url(QStringLiteral("/hilfe/zafo/seite2")).toString();
    // clang-format off
    QTest::newRow("web link") << "<a id=it href=/hilfe/zafo/seite2>x</a>" << "" << page;
    QTest::newRow("web link to another server") << "<a id=it href=https://127.0.0.1:9/x>x</a>" << "" << "https://127.0.0.1:9/x";
    QTest::newRow("web link for a new window") << "<a id=it href=/hilfe/zafo/seite2 target=_blank>x</a>" << "" << page;
    QTest::newRow("window.open on a click") << "<button id=it onclick=\"window.open('/hilfe/zafo/seite2')\">x</button>" << "" << page;
    QTest::newRow("window.open without a click") << "<a id=it>x</a><script>window.open('/hilfe/zafo/seite2')</script>" << "" << "";
    QTest::newRow("mailto") << "<a id=it href=mailto:a@example.org>x</a>" << "mailto:a@example.org" << "";
    QTest::newRow("mailto with an attachment and other fields") << "<a id=it href=\"mailto:a@example.org?subject=Hallo%20Welt&attach=/etc/passwd&body=Zeile%0D%0A2&cc=b@example.org&bcc=c@example.org&In-Reply-To=x\">x</a>" << "mailto:a@example.org?subject=Hallo%20Welt&body=Zeile%0D%0A2&cc=b@example.org" << "";
    QTest::newRow("mailto field names in any case or encoding") << "<a id=it href=\"MAILTO:a@example.org?ATTACH=x&Subject=Hi&%61ttach=y&TO=c@example.org\">x</a>" << "mailto:a@example.org?subject=Hi&to=c@example.org" << "";
    QTest::newRow("mailto values encoded again") << "<a id=it href=\"mailto:a%20b@example.org,c@example.org?subject=%C3%A4+%3F&body=1%262%3D3%23\">x</a>" << "mailto:a%20b@example.org,c@example.org?subject=%C3%A4+%3F&body=1%262%3D3%23" << "";
    QTest::newRow("mailto with an attachment only") << "<a id=it href=\"mailto:?attach=/etc/passwd\">x</a>" << "mailto:" << "";
    QTest::newRow("mailto for a new window") << "<a id=it href=\"mailto:a@example.org?attach=x&subject=s\" target=_blank>x</a>" << "mailto:a@example.org?subject=s" << "";
    QTest::newRow("window.open of a mailto on a click") << "<button id=it onclick=\"window.open('mailto:a@example.org?attach=x')\">x</button>" << "mailto:a@example.org" << "";
    QTest::newRow("scheme of its own") << "<a id=it href=zafotest:hallo>x</a>" << "" << "";
    QTest::newRow("file") << "<a id=it href=file:///etc/hostname>x</a>" << "" << "";
    QTest::newRow("scheme of its own for a new window") << "<a id=it href=zafotest:hallo target=_blank>x</a>" << "" << "";
    QTest::newRow("file for a new window") << "<a id=it href=file:///etc/hostname target=_blank>x</a>" << "" << "";
    QTest::newRow("window.open of a file on a click") << "<button id=it onclick=\"window.open('file:///etc/hostname')\">x</button>" << "" << "";
    // clang-format on
  }

  void linksOfThePage() {
    QFETCH(QString, link);
    QFETCH(QString, mailed);
    QFETCH(QString, shown);
    const QString done = QStringLiteral("mailto:done@example.org");
    server.SetPage(QStringLiteral("/hilfe/zafo/links"),
                   page("Links", QStringLiteral("<p>%1</p><p><a id=done href=%2>fertig</a></p>")
                                     .arg(link, done)
                                     .toUtf8()
                                     .constData()));
    const QUrl links = server.Url(QStringLiteral("/hilfe/zafo/links"));
    // The rows share one window (a new one takes more than a second); a row that fails
    // leaves its window to cleanup(), and the next row starts a new one.
    if (linksWindow) {
      window = std::move(linksWindow);
      navigations = std::move(linksNavigations);
      const qsizetype before = navigations->count();
      window->HTMLViewer1()->load(links);
      QVERIFY(documentAt(links, before));
    } else {
      window = std::make_unique<HelpViewerWindow>(links, server.Url(QStringLiteral("/hilfe")));
      navigations =
          std::make_unique<QSignalSpy>(window.get(), &HelpViewerWindow::NavigationUpdated);
      window->Construct();
      QVERIFY(documentAt(links, 0));
    }
    QCOMPARE(window->HTMLViewer1()->url(), links);
    QVERIFY(scriptsDone());
    systemOpenedUrls.clear();
    ZafoTest::openedURLs().clear();
    const qsizetype beforeClick = navigations->count();
    QVERIFY(clickLink(QStringLiteral("it")));
    if (!shown.isEmpty()) {
      QVERIFY(documentAt(QUrl(shown), beforeClick));
      QCOMPARE(window->HTMLViewer1()->url(), QUrl(shown));
      QCOMPARE(ZafoTest::openedURLs(), QStringList());
    } else {
      QVERIFY(clickLink(QStringLiteral("done")));
      QTRY_VERIFY_WITH_TIMEOUT(ZafoTest::openedURLs().contains(done), LoadTimeout);
      QStringList expected{done};
      if (!mailed.isEmpty()) expected.prepend(mailed);
      QCOMPARE(ZafoTest::openedURLs(), expected);
      QCOMPARE(window->HTMLViewer1()->url(), links);
    }
    QCOMPARE(systemOpenedUrls, QStringList());
    linksNavigations = std::move(navigations);
    linksWindow = std::move(window);
  }

  void exitClosesTheWindow() {
    open();
    QSignalSpy closed(window.get(), &HelpViewerWindow::Closed);
    press(bar()->tiExit);
    QCOMPARE(closed.count(), 1);
    // Closing may only hide the window. The test still owns it through the unique_ptr, so a window
    // deleting itself here would be destroyed twice.
    QVERIFY(!window->isVisible());
  }
};

ZAFO_TEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
