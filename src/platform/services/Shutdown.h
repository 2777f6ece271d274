// The one shutdown routine. Every way out of the program (File > Exit, the "Beenden"
// command, the main window's close box, the settings-file deletion, a started installer,
// the signals SIGTERM, SIGINT and SIGHUP, the end of the desktop session) ends here, so the
// main window's closing, which saves the settings, always runs.
#pragma once

#include <memory>

namespace Zafo {

// Closes the open dialogs and secondary windows (newest first), then the main window,
// then ends the event loop with exit code 0. Safe to call again while it runs: a second
// call does nothing.
void Quit();

// The same routine for a way out where nobody is there to answer a box (a signal, the end
// of the desktop session, an event loop that has already ended): while it runs, and until
// the program ends, message boxes go to the debug log instead of being shown.
void QuitUnattended();

// True after QuitUnattended has started: nobody answers boxes any more.
bool Unattended();

// Routes SIGTERM, SIGINT and SIGHUP and the end of the desktop session to QuitUnattended
// while it exists. The signal handler only writes one byte to a pipe; the quit runs from the
// event loop. Create it after the application object; its destruction restores the
// signals' previous handling.
class QuitTriggers {
 public:
  QuitTriggers();
  ~QuitTriggers();
  QuitTriggers(const QuitTriggers&) = delete;
  QuitTriggers& operator=(const QuitTriggers&) = delete;

 private:
  struct Private;
  std::unique_ptr<Private> d_;
};

// The registered name of the main window, closed last.
inline constexpr const char* MainWindowName = "Window1.Window1";

}  // namespace Zafo
