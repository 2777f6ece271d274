#include "platform/Shutdown.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPointer>

#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

namespace Zafo {
namespace {

// A window whose close sequence fails must not stop the others from closing: the main
// window's closing, which saves the settings, and the end of the event loop always follow.
template <class F>
void guarded(F&& step) {
  try {
    step();
  } catch (...) {
    ReportCurrentException();
  }
}

// The main window's closing saves the settings, so it must run on every way out. The close
// event is sent directly: QWidget::close() does nothing while the window is still handling
// a close event of its own, which is where its close box (or Qt's own quit, which first
// closes every window) starts the shutdown.
void closeMainWindow(const QPointer<QWidget>& window) {
  QCloseEvent event;
  QCoreApplication::sendEvent(window.data(), &event);
  if (!window || !event.isAccepted()) return;
  window->hide();
  if (window->testAttribute(Qt::WA_DeleteOnClose)) window->deleteLater();
}

}  // namespace

void Quit() {
  if (WindowRegistry::ShuttingDown()) return;
  WindowRegistry::SetShuttingDown(true);

  const QString mainName = QString::fromLatin1(MainWindowName);
  QPointer<QWidget> mainWindow = WindowRegistry::Find(mainName);

  QList<QPointer<QWidget>> windows;
  for (QWidget* w : WindowRegistry::OpenWindows()) windows.append(w);
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    QPointer<QWidget> w = *it;
    if (!w || w == mainWindow) continue;
    guarded([&] {
      if (auto* dialog = qobject_cast<QDialog*>(w.data()); dialog && dialog->isVisible())
        dialog->reject();  // runs the dialog's close sequence through done()
      else
        w->close();
    });
  }
  if (mainWindow) guarded([&] { closeMainWindow(mainWindow); });
  QApplication::exit(0);
}

}  // namespace Zafo
