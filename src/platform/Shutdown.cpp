#include "platform/Shutdown.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include "platform/WindowRegistry.h"

namespace Zafo {

void Quit() {
  if (WindowRegistry::ShuttingDown()) return;
  WindowRegistry::SetShuttingDown(true);

  const QString mainName = QString::fromLatin1(MainWindowName);
  QPointer<QWidget> mainWindow = WindowRegistry::Find(mainName);

  QList<QWidget*> windows = WindowRegistry::OpenWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    QPointer<QWidget> w = *it;
    if (!w || w == mainWindow) continue;
    if (auto* dialog = qobject_cast<QDialog*>(w.data()); dialog && dialog->isVisible())
      dialog->reject();  // runs the dialog's close sequence through done()
    else
      w->close();
  }
  if (mainWindow) mainWindow->close();  // its closing saves the settings
  QApplication::exit(0);
}

}  // namespace Zafo
