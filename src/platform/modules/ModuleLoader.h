// Modules that ship beside the executable and are loaded only when first needed (the sound
// module, the network module), so that a start that needs none of them loads nothing of it.
//
// Every module exports one C function, zafo_module_entry(), that returns its entry: the
// version of the interface it was built for, then its one object. The loader reads the
// version first and uses nothing else of a module built for another version, so that a
// module left from another build is refused as if it were missing instead of being called
// through an interface it does not have. An interface change that a module must follow
// raises its interface's version.
#pragma once

#include <QString>
#include <QtGlobal>

extern "C" {

// The start of every module's entry. Its layout never changes: it is all the loader reads
// before it knows that the module speaks its interface.
struct ZafoModuleHeader {
  int interfaceVersion;
};

// The one function that a module exports.
Q_DECL_EXPORT const ZafoModuleHeader* zafo_module_entry();
}

namespace Zafo {

// A module's entry: the header, then the module's one object, which lives as long as the
// module is loaded (for the rest of the run). Interface is the module's abstract class
// with its InterfaceVersion.
template <class Interface>
struct ModuleEntry {
  ZafoModuleHeader header{Interface::InterfaceVersion};
  Interface* module;
};

// The entry of the module in that file (a path with or without the platform's prefix and
// suffix), loading it first, when it was built for interfaceVersion; a loaded module stays
// for the rest of the run. nullptr when it cannot be loaded, has no entry or was built for
// another version; `problem`, when given, then receives the reason, which names the file.
const ZafoModuleHeader* LoadModuleFile(const QString& file, int interfaceVersion,
                                       QString* problem = nullptr);

// The reason given for a module whose entry holds no object.
QString NoModuleObject(const QString& file);

// The object of the module that implements Interface, from that file.
template <class Interface>
Interface* LoadModuleFileAs(const QString& file, QString* problem = nullptr) {
  const ZafoModuleHeader* header = LoadModuleFile(file, Interface::InterfaceVersion, problem);
  if (!header) return nullptr;
  // The header is the entry's first member: the entry starts where it does.
  Interface* module = reinterpret_cast<const ModuleEntry<Interface>*>(header)->module;
  if (!module && problem) *problem = NoModuleObject(file);
  return module;
}

// The same for the module of that base name (e.g. "zafo_sound") beside the executable.
QString ModuleFile(const QString& module);
template <class Interface>
Interface* LoadModule(const QString& module, QString* problem = nullptr) {
  return LoadModuleFileAs<Interface>(ModuleFile(module), problem);
}

}  // namespace Zafo
