// Modules that ship beside the executable and are loaded only when first needed (the sound
// module, the network module), so that a start that needs none of them loads nothing of it.
#pragma once

#include <QString>
#include <QtGlobal>

namespace Zafo {

// The function `name` of the module `module` beside the executable (its base name, e.g.
// "zafo_sound"), loading the module first; a loaded module stays for the rest of the run.
// nullptr when the module cannot be loaded or has no such function; `problem`, when given,
// then receives the reason.
QFunctionPointer ModuleFunction(const QString& module, const char* name,
                                QString* problem = nullptr);

}  // namespace Zafo
