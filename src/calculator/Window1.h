// The main calculator window.
#pragma once

#include <QMainWindow>

class Window1 : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr const char* RegisteredName = "Window1.Window1";

  Window1();
  ~Window1() override;

  // Layout, controls, opening, then shown (run by the accessor after registration).
  void Construct();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();
  void CreateControls();
  void Event_Opening();
  void Event_Closing();
};

namespace Zafo {
// Returns the main window, constructing it when none is open (nullptr during shutdown).
::Window1* Window1();
}  // namespace Zafo
