// Loads the system's font configuration beside the application object's construction.
#pragma once

#include <thread>

namespace Zafo {

// The first text a window lays out makes Qt load the font configuration: the font
// library reads its configuration files and caches, a few milliseconds on the way to the
// main window's first paint. The library keeps that configuration once per process, so
// loading it on a thread while the application object makes its menu bar (which waits
// for the desktop's answer whether it shows menus itself) leaves it ready for Qt.
//
// Only the font library's own loading runs on the thread: no code of the program and no
// Qt object. The destructor waits for it, so an object that lives in the application
// object's constructor has its thread ended before any window exists. Make it after
// QApplication has set the process's locale, which the library reads numbers through.
// Where there is no such library, or no thread can be started, nothing happens and Qt
// loads the configuration on first use, as it always does.
class FontConfigurationPreload {
 public:
  FontConfigurationPreload();
  ~FontConfigurationPreload();
  FontConfigurationPreload(const FontConfigurationPreload&) = delete;
  FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

 private:
  std::thread thread_;
};

}  // namespace Zafo
