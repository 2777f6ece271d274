#include "calculator/Window1.h"

#include <QCloseEvent>

#include "app/App.h"
#include "platform/Shutdown.h"
#include "platform/WindowRegistry.h"

Window1::Window1() = default;
Window1::~Window1() = default;

void Window1::Construct() {
  Layout();
  CreateControls();
  Event_Opening();
  show();
}

void Window1::Layout() {
  setWindowTitle(QStringLiteral("Zafo. 2024"));
  resize(600, 400);
}

void Window1::CreateControls() {
  if (Zafo::App() && Zafo::App()->MenuBar) setMenuBar(Zafo::App()->MenuBar);
}

void Window1::Event_Opening() {}

void Window1::Event_Closing() {}

void Window1::closeEvent(QCloseEvent* event) {
  if (!Zafo::WindowRegistry::ShuttingDown()) {
    // The close box quits the program the one way every quit takes.
    event->ignore();
    Zafo::Quit();
    return;
  }
  Event_Closing();
  event->accept();
  Zafo::WindowRegistry::Remove(QString::fromLatin1(RegisteredName), this);
}

namespace Zafo {
::Window1* Window1() { return AccessWindow<::Window1>(); }
}  // namespace Zafo
