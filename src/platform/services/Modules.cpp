#include "platform/services/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace Zafo {

QFunctionPointer ModuleFunction(const QString& module, const char* name, QString* problem) {
  // The library object only refers to the loaded module: destroying it unloads nothing.
  QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(module));
  QFunctionPointer function = library.load() ? library.resolve(name) : nullptr;
  if (!function && problem) *problem = library.errorString();
  return function;
}

}  // namespace Zafo
