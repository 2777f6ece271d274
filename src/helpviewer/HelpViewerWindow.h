// The help viewer's window: a web view under the help toolbar, with the application's menu
// bar whose Edit items act on the view. It runs in the viewer process (ZafoHilfe); the
// program reaches it through frmHilfe.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QUrl>
#include <functional>
#include <memory>

class QAction;
class QPrinter;
namespace Zafo {
class Toolbar;
class ToolbarButton;
}  // namespace Zafo
class QWebEngineProfile;
class QWebEngineView;
class MainMenuBar;
class Toolbar_Hilfe;

class HelpViewerWindow : public QMainWindow {
  Q_OBJECT
 public:
  // startPage: loaded when the window opens; homePage: the target of the start button.
  HelpViewerWindow(const QUrl& startPage, const QUrl& homePage);
  ~HelpViewerWindow() override;

  // Layout, controls, the toolbar's opening, the window's opening (which starts loading
  // the start page), then shown.
  void Construct();

  QWebEngineView* HTMLViewer1() const { return htmlViewer1_; }
  Toolbar_Hilfe* Toolbar_Hilfe1() const { return toolbar_Hilfe1_; }
  ::MainMenuBar* MenuBar() const { return menuBar_; }

  // Runs the menu handler registered under an Edit item's name; false when none handled it.
  bool RunMenuHandler(const QString& itemName);

 signals:
  void TitleChanged(const QString& title);
  // After every navigation update: the state of the back and forward buttons.
  void NavigationUpdated(bool back, bool forward, const QUrl& url);
  // File > Exit was chosen: the whole program is to quit.
  void QuitRequested();
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();
  void CreateControls();
  void CreateControls0();
  void SetUpMenuBar();
  void RegisterMenuHandler(const QString& itemName, std::function<bool()> handler,
                           QAction* enabledBy);

  void HTMLViewer1_TitleChanged(QWebEngineView* sender, const QString& title);
  void ShowTitle(const QString& title);
  void HTMLViewer1_DocumentComplete(QWebEngineView* sender, const QUrl& url);
  void Toolbar_Hilfe1_Pressed(Zafo::Toolbar* sender, Zafo::ToolbarButton* item);
  void Toolbar_Hilfe1_Opening(Zafo::Toolbar* sender);
  void Event_Opening();

  void UpdateNavigation();
  void PrintPage();

  QUrl startPage_;
  QUrl homePage_;
  QWebEngineProfile* profile_ = nullptr;  // off the record: nothing is kept between runs
  QWebEngineView* htmlViewer1_ = nullptr;
  Toolbar_Hilfe* toolbar_Hilfe1_ = nullptr;
  ::MainMenuBar* menuBar_ = nullptr;
  QHash<QString, std::function<bool()>> menuHandlers_;
  std::unique_ptr<QPrinter> printer_;  // alive while a page is being printed
  bool closed_ = false;
  // Counts the engine's title reports: only the answer about the latest one is shown.
  quint64 titleReports_ = 0;
};
