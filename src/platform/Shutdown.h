// The one shutdown routine. Every way out of the program (File > Exit, the "Beenden"
// command, the main window's close box, the settings-file deletion, a started installer)
// ends here, so the main window's closing, which saves the settings, always runs.
#pragma once

namespace Zafo {

// Closes the open dialogs and secondary windows (newest first), then the main window,
// then ends the event loop with exit code 0. Safe to call again while it runs.
void Quit();

// The registered name of the main window, closed last.
inline constexpr const char* MainWindowName = "Window1.Window1";

}  // namespace Zafo
