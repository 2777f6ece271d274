// The main window's automatic update check at start: Window1::Updatecheck arms the
// request, Window1::Timer1_Action polls for its answer every three seconds.
//
// The request writes the server's version file into "jusk_zafo.txt" in the update folder
// (only a complete answer with status 200 is written; an old copy is removed first). The
// poll looks at the file only once this start's own request has written it, so a copy left
// by an earlier run is never acted on, however long the start is held before the request
// goes out. A poll that finds the file compares it by the version rule: a newer version marks the
// window title, deletes the file and opens the update window once; any other answer only
// stops the timer. Failures are silent: the check runs in the background, and a request
// that fails leaves the timer polling in vain.
#pragma once

class QTimer;
class QWidget;
class QString;

namespace Zafo {

inline constexpr const char* StartCheckFileName = "jusk_zafo.txt";

// Starts the request; the connection is a child of window and lives until its transfer
// ends. A request that cannot be started shows its failure in a message box.
void StartUpdateCheck(QWidget* window);

// Arms the check: the request starts (as StartUpdateCheck) right after window has painted
// for the first time, so that setting up the secure connection does not delay the first
// frame. Nothing is sent while the window is never painted; a window closed before that
// sends nothing.
void StartUpdateCheckAfterFirstPaint(QWidget* window);

// One poll of the check (the main window's timer action).
void PollUpdateCheck(QWidget* window, QTimer* timer);

// The main window's title once a newer version has been found.
QString UpdateFoundTitle();

}  // namespace Zafo
