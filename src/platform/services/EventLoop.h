// The event pass for code that waits outside the event loop.
#pragma once

namespace Zafo {

// Lets the event loop handle what is pending, then returns. Does nothing before the
// application object exists.
void DoEvents();

}  // namespace Zafo
