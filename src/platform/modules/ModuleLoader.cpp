/*
 * Loads a module through QLibrary in steps that can each refuse it: loading the file, resolving
 * its C entry function, and comparing the version in the header which that function returns.
 */
#include "platform/modules/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace Zafo {

const ZafoModuleHeader* LoadModuleFile(const QString& file, int interfaceVersion,
                                       QString* problem) {
  // The library object only refers to the loaded module: destroying it unloads nothing.
  QLibrary library(file);
  using Entry = const ZafoModuleHeader* (*)();
  // A failed load skips the lookup, so errorString() below describes whichever of the two steps
  // failed.
  auto entry =
      library.load() ? reinterpret_cast<Entry>(library.resolve("zafo_module_entry")) : nullptr;
  if (!entry) {
    if (problem) *problem = library.errorString();
    return nullptr;
  }
  const ZafoModuleHeader* header = entry();
  // A null header is refused too and reported as version 0: with 1 expected, the text ends
  // "(Schnittstelle 0, erwartet 1)."
  if (!header || header->interfaceVersion != interfaceVersion) {
    if (problem)
      *problem = QStringLiteral(
                     "Das Modul \"%1\" gehört zu einer anderen Programmversion "
                     "(Schnittstelle %2, erwartet %3).")
                     .arg(QDir::toNativeSeparators(library.fileName()))
                     .arg(header ? header->interfaceVersion : 0)
                     .arg(interfaceVersion);
    return nullptr;
  }
  return header;
}

QString NoModuleObject(const QString& file) {
  return QStringLiteral("Das Modul \"%1\" ist unvollständig.").arg(QDir::toNativeSeparators(file));
}

QString ModuleFile(const QString& module) {
  // Needs an existing QCoreApplication; filePath() returns an absolute path unchanged.
  return QDir(QCoreApplication::applicationDirPath()).filePath(module);
}

}  // namespace Zafo
