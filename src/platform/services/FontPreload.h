// Loads the system's font configuration beside the start's other work.
#pragma once

namespace Zafo {

// The first text a window lays out makes Qt load the font configuration: the font library
// reads its configuration files and caches, a few milliseconds on the way to the main
// window's first paint. The library keeps that configuration once per process, so loading
// it on a thread while the application object makes its menu bar (which waits for the
// desktop's answer whether it shows menus itself) and the main window its toolbar leaves it
// ready for Qt.
//
// Only the font library's own loading runs on the thread: no code of the program and no
// Qt object. Start it after QApplication has set the process's locale, which the library
// reads numbers through. Where there is no such library, or no thread can be started,
// nothing happens and Qt loads the configuration on first use, as it always does.
void StartFontConfigurationPreload();

// Waits until the preload has ended (at once when none runs): before the first text is laid
// out, so that Qt does not load a second configuration beside it, and before the
// application object goes. Only the thread that started the preload calls it.
void AwaitFontConfiguration();

}  // namespace Zafo
