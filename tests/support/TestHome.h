// A home folder of the test process's own, so that no test reads or writes the user's.
#pragma once

namespace ZafoTest {

// Points HOME, XDG_CONFIG_HOME and XDG_CACHE_HOME into a temporary folder that lives until
// the process ends (the configuration folder exists, empty), and keeps the settings
// store's debug lines out of the test output. Call before the application object exists;
// child processes started by a test inherit the same folders.
void UseTemporaryHome();

}  // namespace ZafoTest
