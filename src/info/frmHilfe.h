// The help viewer as a window of the program. The viewer itself (web view, help toolbar,
// Edit items acting on the page) runs in the process ZafoHilfe beside the executable, so
// that the web engine costs the program's start nothing. This object is the program's
// handle on that window: it is registered like every window, starts the viewer when it is
// constructed, shows it on Show(), follows its title and navigation state, and ends the
// viewer when it closes, without waiting for it. When the viewer's window is closed there,
// this window closes too.
#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QUrl>
#include <QWidget>

class frmHilfe : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* RegisteredName = "frmHilfe.frmHilfe";

  frmHilfe();
  ~frmHilfe() override;

  // Starts the viewer, which opens its window and loads the start page. When the viewer
  // cannot be started, a message box says so and it fails with a RuntimeException.
  void Construct();

  // Shows the viewer's window without blocking (also show()); a minimised window comes
  // back, and the open page stays.
  void Show();
  void setVisible(bool visible) override;

  // What the viewer has reported so far: its window title ("Hilfe" until the first page
  // title), the state of its back and forward buttons and the last completed address.
  QString Title() const { return windowTitle(); }
  bool BackEnabled() const { return backEnabled_; }
  bool ForwardEnabled() const { return forwardEnabled_; }
  QUrl CurrentAddress() const { return currentAddress_; }
  qint64 ProcessId() const { return process_->processId(); }

  // The addresses that the next help window uses: the help site's page of the program,
  // loaded when the window opens, and the help index that its start button loads.
  static QUrl StartPage();
  static QUrl HomePage();
  static void SetAddresses(const QUrl& startPage, const QUrl& homePage);

  // The viewer executable beside the program's executable, or the one set (tests).
  static QString ViewerProgram();
  static void SetViewerProgram(const QString& path);

 signals:
  // Title or navigation state changed.
  void StateChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Send(const char* command, const QJsonObject& arguments = {});
  void ReadViewer();
  void ViewerEnded();
  void Finish();

  // The viewer process; a child of this window until the window closes, then left to end
  // by itself (see Finish).
  QProcess* process_;
  QByteArray pending_;
  bool backEnabled_ = false;
  bool forwardEnabled_ = false;
  QUrl currentAddress_;
  bool finished_ = false;
};

namespace Zafo {
// Returns the help viewer, constructing it when none is open (nullptr during shutdown).
::frmHilfe* frmHilfe();
}  // namespace Zafo
