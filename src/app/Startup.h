// The program's main sequence, shared by main() and the tests of start-up and shutdown.
#pragma once

#include <functional>

namespace Zafo {

// Creates the application object, calls `start` once when the event loop runs (main()
// opens the main window there), runs the event loop until the program quits, closes and
// deletes the windows that are left and returns the exit code (0 after Zafo::Quit).
//
// A failure while the application object is created, or one that escapes `start`, goes to
// the unhandled-error report; the program then ends with exit code 1 instead of running
// on without a window. SIGTERM, SIGINT, SIGHUP and the end of the desktop session run
// Zafo::QuitUnattended. When the event loop ends without Zafo::Quit, the windows are closed
// the same way afterwards, so the main window's closing (which saves) always runs.
int RunMainSequence(const std::function<void()>& start);

}  // namespace Zafo
