#include "platform/services/Sound.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/services/Modules.h"
#include "platform/services/ResourceFolder.h"
#include "platform/services/SoundModuleInterface.h"

namespace Zafo {
namespace {

SoundHook& hook() {
  static SoundHook h;
  return h;
}

SoundPlayerObserver& observer() {
  static SoundPlayerObserver o;
  return o;
}

void observe(int event, const char16_t* path, int length, int player) {
  if (observer())
    observer()(event ? SoundPlayerEvent::Started : SoundPlayerEvent::Stopped,
               QString(reinterpret_cast<const QChar*>(path), length), player);
}

// The sound module (Qt Multimedia and the audio libraries) beside the executable, loaded on
// the first sound and kept for the rest of the run. Without it no sound plays.
struct SoundModule {
  ZafoSoundPlayFunction play = nullptr;
  ZafoSoundPlayerCountFunction playerCount = nullptr;
};

const SoundModule& module() {
  static const SoundModule loaded = [] {
    SoundModule m;
    // Never unloaded: its players are deleted by a routine it registers with the
    // application object.
    const QString name = QStringLiteral("zafo_sound");
    auto play = reinterpret_cast<ZafoSoundPlayFunction>(ModuleFunction(name, "zafo_sound_play"));
    auto count = reinterpret_cast<ZafoSoundPlayerCountFunction>(
        ModuleFunction(name, "zafo_sound_player_count"));
    auto setObserver = reinterpret_cast<ZafoSoundSetObserverFunction>(
        ModuleFunction(name, "zafo_sound_set_observer"));
    if (play && count && setObserver) {
      m.play = play;
      m.playerCount = count;
      setObserver(observe);
    }
    return m;
  }();
  return loaded;
}

// Loaded once asked for, so that a start that plays nothing does not load it.
bool moduleAsked = false;

}  // namespace

void SetSoundHook(SoundHook h) { hook() = std::move(h); }

void SetSoundPlayerObserver(SoundPlayerObserver o) { observer() = std::move(o); }

int SoundPlayerCount() { return moduleAsked && module().playerCount ? module().playerCount() : 0; }

bool PlaySoundFile(const QString& path) {
  const QFileInfo file(path);
  if (path.isEmpty() || !file.isFile()) return false;
  const QString absolute = file.absoluteFilePath();
  if (hook()) {
    hook()(absolute);
    return true;
  }
  if (!QCoreApplication::instance()) return false;
  moduleAsked = true;
  if (!module().play) return false;
  return module().play(reinterpret_cast<const char16_t*>(absolute.utf16()), int(absolute.size())) !=
         0;
}

bool PlayResourceSound(const QString& bareFileName) {
  const QFileInfo file = Resource(bareFileName);
  if (file.filePath().isEmpty()) return false;
  return PlaySoundFile(file.filePath());
}

}  // namespace Zafo
