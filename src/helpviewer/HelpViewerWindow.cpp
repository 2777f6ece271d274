#include "HelpViewerWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>
#include <exception>

#include "app/MainMenuBar.h"
#include "core/Exceptions.h"
#include "core/Mailto.h"
#include "helpviewer/Toolbar_Hilfe.h"
#include "platform/services/MessageBox.h"
#include "platform/services/UrlOpener.h"

namespace {

// The help pages' own page: only web and mail links leave it. Web addresses are followed
// in the view; a mailto: link goes to the system's mail program with only its addresses
// and its to, cc, subject and body fields; file: addresses and links of any other scheme
// are refused, so that no page can hand an address of its choosing to whatever program
// the system has registered for that scheme. The engine asks here before it hands a link
// of a scheme of its own to the system, and only for a link the user clicked. A link that
// asks for a new window (target=_blank, window.open) is taken as the same link in this
// view: the viewer opens no windows of its own.
class HelpPage : public QWebEnginePage {
 public:
  explicit HelpPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    settings()->setUnknownUrlSchemePolicy(
        QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
    // No page is opened for the request, so the engine drops the window it would make. A
    // window that a script asks for without the user's click is no link: it opens nothing,
    // as a browser's pop-up blocker has it.
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) {
              if (!request.isUserInitiated()) return;
              const QUrl url = request.requestedUrl();
              if (isWeb(url))
                setUrl(url);
              else if (isMail(url))
                openMail(url);
            });
  }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    if (isWeb(url)) return true;
    if (isMail(url)) {
      if (type == NavigationTypeLinkClicked) openMail(url);
      return false;
    }
    // What the engine makes itself inside a page (blank and inline frames) stays allowed;
    // nothing else is followed.
    const QString scheme = url.scheme().toLower();
    const bool engineOwn = scheme == QLatin1String("about") || scheme == QLatin1String("data") ||
                           scheme == QLatin1String("blob");
    return engineOwn && type != NavigationTypeLinkClicked && !isMainFrame;
  }

 private:
  static bool isWeb(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
  }
  static bool isMail(const QUrl& url) {
    return url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0;
  }
  static void openMail(const QUrl& url) {
    Zafo::OpenURL(Zafo::MailtoForMailProgram(url.toString(QUrl::FullyEncoded)));
  }
};

}  // namespace

HelpViewerWindow::HelpViewerWindow(const QUrl& startPage, const QUrl& homePage)
    : startPage_(startPage), homePage_(homePage) {}

HelpViewerWindow::~HelpViewerWindow() {
  // The page goes before its profile. The view is forgotten first: a title question the
  // page answers while it goes finds no view and does nothing.
  QWebEngineView* view = htmlViewer1_;
  htmlViewer1_ = nullptr;
  delete view;
}

void HelpViewerWindow::Construct() {
  Layout();
  CreateControls();
  toolbar_Hilfe1_->Open();
  Event_Opening();
  show();
}

void HelpViewerWindow::Layout() {
  setWindowTitle(QStringLiteral("Hilfe"));
  resize(1204, 676);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  // An ordinary document window with close, minimise and maximise buttons.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

void HelpViewerWindow::CreateControls() {
  SetUpMenuBar();
  CreateControls0();
}

void HelpViewerWindow::CreateControls0() {
  // 1. The web view, on a profile that stores nothing on disk.
  profile_ = new QWebEngineProfile(this);
  htmlViewer1_ = new QWebEngineView(profile_, this);
  htmlViewer1_->setPage(new HelpPage(profile_, htmlViewer1_));
  htmlViewer1_->setObjectName(QStringLiteral("HTMLViewer1"));
  htmlViewer1_->setEnabled(true);
  htmlViewer1_->setFocusPolicy(Qt::StrongFocus);
  htmlViewer1_->setToolTip(QString());
  setCentralWidget(htmlViewer1_);

  // 2. The view's own edit actions under the Edit items' names.
  RegisterMenuHandler(
      QStringLiteral("EditClear"), [] { return false; }, nullptr);
  const struct {
    const char* item;
    QWebEnginePage::WebAction action;
  } editActions[] = {{"EditCopy", QWebEnginePage::Copy},
                     {"EditCut", QWebEnginePage::Cut},
                     {"EditPaste", QWebEnginePage::Paste},
                     {"EditSelectAll", QWebEnginePage::SelectAll}};
  for (const auto& e : editActions) {
    QWebEngineView* view = htmlViewer1_;
    const QWebEnginePage::WebAction action = e.action;
    RegisterMenuHandler(
        QString::fromLatin1(e.item),
        [view, action] {
          view->triggerPageAction(action);
          return true;
        },
        view->pageAction(action));
  }

  // 3. The view's notifications.
  connect(htmlViewer1_, &QWebEngineView::titleChanged, this,
          [this](const QString& title) { HTMLViewer1_TitleChanged(htmlViewer1_, title); });
  connect(htmlViewer1_, &QWebEngineView::loadFinished, this,
          [this](bool) { HTMLViewer1_DocumentComplete(htmlViewer1_, htmlViewer1_->url()); });

  // 4. The toolbar along the top edge.
  toolbar_Hilfe1_ = new Toolbar_Hilfe(this);
  toolbar_Hilfe1_->setEnabled(true);
  addToolBar(Qt::TopToolBarArea, toolbar_Hilfe1_);
  toolbar_Hilfe1_->Pressed = [this](Zafo::Toolbar* toolbar, Zafo::ToolbarButton* item) {
    Toolbar_Hilfe1_Pressed(toolbar, item);
  };
  toolbar_Hilfe1_->Opening = [this](Zafo::Toolbar* toolbar) { Toolbar_Hilfe1_Opening(toolbar); };
}

void HelpViewerWindow::SetUpMenuBar() {
  // The application's menu bar, as every window of the program shows it. File > Exit quits
  // the whole program; the Edit items go to the handlers registered under their names.
  menuBar_ = new ::MainMenuBar;
  setMenuBar(menuBar_);
  if (QAction* quit = menuBar_->ItemByName(QStringLiteral("FileQuit"))) {
    disconnect(quit, &QAction::triggered, nullptr, nullptr);
    connect(quit, &QAction::triggered, this, &HelpViewerWindow::QuitRequested);
  }
  if (QMenu* edit = menuBar_->MenuByName(QStringLiteral("EditMenu"))) {
    for (QAction* item : edit->actions()) {
      if (item->isSeparator()) continue;
      disconnect(item, &QAction::triggered, nullptr, nullptr);
      const QString name = item->objectName();
      connect(item, &QAction::triggered, this, [this, name] { RunMenuHandler(name); });
      // Items without a handler of the view, and Delete, which it does not handle, stay
      // off; the others follow what the page allows.
      item->setEnabled(false);
    }
  }
}

void HelpViewerWindow::RegisterMenuHandler(const QString& itemName, std::function<bool()> handler,
                                           QAction* enabledBy) {
  menuHandlers_.insert(itemName, std::move(handler));
  QAction* item = menuBar_ ? menuBar_->ItemByName(itemName) : nullptr;
  if (!item || !enabledBy) return;
  item->setEnabled(enabledBy->isEnabled());
  connect(enabledBy, &QAction::changed, item,
          [item, enabledBy] { item->setEnabled(enabledBy->isEnabled()); });
}

bool HelpViewerWindow::RunMenuHandler(const QString& itemName) {
  const auto it = menuHandlers_.constFind(itemName);
  return it != menuHandlers_.constEnd() && it.value()();
}

void HelpViewerWindow::HTMLViewer1_TitleChanged(QWebEngineView* sender, const QString& title) {
  const quint64 report = ++titleReports_;
  if (title.isEmpty()) {
    ShowTitle(title);
    return;
  }
  // For a page whose title is empty (or that has none) the engine reports the page's
  // address instead: the document's own title tells the two apart. It is read in a world
  // of the viewer's own, which no script of the page can change.
  sender->page()->runJavaScript(
      QStringLiteral("document.title"), QWebEngineScript::ApplicationWorld,
      [this, report, title](const QVariant& documentTitle) {
        // The window is going, or the engine has reported a newer title.
        if (!htmlViewer1_ || report != titleReports_) return;
        const bool untitled =
            documentTitle.typeId() == QMetaType::QString && documentTitle.toString().isEmpty();
        ShowTitle(untitled ? QString() : title);
      });
}

void HelpViewerWindow::ShowTitle(const QString& title) {
  setWindowTitle(title);
  // The title bar would show the application's name for an empty title: it gets a title
  // that shows nothing instead, while the window's title stays the empty one.
  if (title.isEmpty() && windowHandle()) windowHandle()->setTitle(QString(QChar(0x200B)));
  emit TitleChanged(title);
}

void HelpViewerWindow::HTMLViewer1_DocumentComplete(QWebEngineView*, const QUrl&) {
  UpdateNavigation();
}

void HelpViewerWindow::Toolbar_Hilfe1_Opening(Zafo::Toolbar*) { UpdateNavigation(); }

void HelpViewerWindow::Event_Opening() { htmlViewer1_->load(startPage_); }

void HelpViewerWindow::UpdateNavigation() {
  QWebEngineHistory* history = htmlViewer1_->history();
  toolbar_Hilfe1_->tiZurueck->setEnabled(history->canGoBack());
  toolbar_Hilfe1_->tiVor->setEnabled(history->canGoForward());
  emit NavigationUpdated(toolbar_Hilfe1_->tiZurueck->isEnabled(),
                         toolbar_Hilfe1_->tiVor->isEnabled(), htmlViewer1_->url());
}

void HelpViewerWindow::Toolbar_Hilfe1_Pressed(Zafo::Toolbar*, Zafo::ToolbarButton* item) {
  try {
    const QString name = item ? item->Name() : QString();
    if (name == QLatin1String("tiZurueck")) {
      if (htmlViewer1_->history()->canGoBack()) htmlViewer1_->back();
    } else if (name == QLatin1String("tiVor")) {
      if (htmlViewer1_->history()->canGoForward()) htmlViewer1_->forward();
    } else if (name == QLatin1String("tiHome")) {
      htmlViewer1_->load(homePage_);
    } else if (name == QLatin1String("tiReaload")) {
      // Redrawn at once; the page is not requested again.
      htmlViewer1_->repaint();
      if (QWidget* content = htmlViewer1_->focusProxy()) content->repaint();
    } else if (name == QLatin1String("tiPrint")) {
      PrintPage();
    } else if (name == QLatin1String("tiExit")) {
      close();
    }
  } catch (const Zafo::RuntimeException& e) {
    Zafo::MsgBox(e.Message());
  } catch (const std::exception& e) {
    Zafo::MsgBox(QString::fromUtf8(e.what()));
  }
}

void HelpViewerWindow::PrintPage() {
  if (printer_)
    throw Zafo::RuntimeException(QStringLiteral(
        "Die Seite wird noch gedruckt. Bitte warten Sie, bis der Druck fertig ist."));
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer.get(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  printer_ = std::move(printer);
  connect(
      htmlViewer1_, &QWebEngineView::printFinished, this, [this](bool) { printer_.reset(); },
      Qt::SingleShotConnection);
  htmlViewer1_->print(printer_.get());
}

void HelpViewerWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (closed_) return;
  closed_ = true;
  emit Closed();
}
