// Test module: a module left beside the program by another build. Its entry declares an
// interface version that neither the sound nor the network interface has, and everything
// else of it ends the process with "stale module used" on stderr: its entry's object (a
// table of functions, whichever of them a misled caller reaches) and the functions under
// the names that modules once exported one by one. A program that uses anything of it
// beyond the version is caught by the crash.
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/modules/NetworkModuleInterface.h"
#include "platform/modules/SoundModuleInterface.h"

namespace {

[[noreturn]] void used() {
  std::fputs("stale module used\n", stderr);
  std::abort();
}

class Anything {
 public:
  virtual void f0() { used(); }
  virtual void f1() { used(); }
  virtual void f2() { used(); }
  virtual void f3() { used(); }
  virtual void f4() { used(); }
  virtual void f5() { used(); }
  virtual void f6() { used(); }
  virtual void f7() { used(); }
};

struct StaleEntry {
  ZafoModuleHeader header;
  Anything* module;
};

Anything anything;
const StaleEntry entry{
    {std::max(Zafo::SoundModule::InterfaceVersion, Zafo::NetworkModule::InterfaceVersion) + 1},
    &anything};

}  // namespace

extern "C" {

const ZafoModuleHeader* zafo_module_entry() { return &entry.header; }

Q_DECL_EXPORT void zafo_sound_play() { used(); }
Q_DECL_EXPORT void zafo_sound_player_count() { used(); }
Q_DECL_EXPORT void zafo_sound_set_observer() { used(); }
Q_DECL_EXPORT void zafo_new_https_session() { used(); }
Q_DECL_EXPORT void zafo_crypto_init() { used(); }
Q_DECL_EXPORT void zafo_hash_begin() { used(); }
Q_DECL_EXPORT void zafo_hash_update() { used(); }
Q_DECL_EXPORT void zafo_hash_finish() { used(); }
Q_DECL_EXPORT void zafo_verify() { used(); }
}
