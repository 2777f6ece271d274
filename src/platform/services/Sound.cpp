#include "platform/services/Sound.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/modules/SoundModuleInterface.h"
#include "platform/services/ResourceFolder.h"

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

void observe(bool started, const QString& path, int player) {
  if (observer())
    observer()(started ? SoundPlayerEvent::Started : SoundPlayerEvent::Stopped, path, player);
}

// The sound module (Qt Multimedia and the audio libraries) beside the executable, loaded on
// the first sound and kept for the rest of the run; nullptr when it is missing or of
// another version, and then no sound plays. Never unloaded: its players are deleted by a
// routine it registers with the application object.
SoundModule* module() {
  static SoundModule* const loaded = [] {
    SoundModule* m = LoadModule<SoundModule>(QStringLiteral("zafo_sound"));
    if (m) m->SetObserver(observe);
    return m;
  }();
  return loaded;
}

// Loaded once asked for, so that a start that plays nothing does not load it.
bool moduleAsked = false;

}  // namespace

void SetSoundHook(SoundHook h) { hook() = std::move(h); }

void SetSoundPlayerObserver(SoundPlayerObserver o) { observer() = std::move(o); }

int SoundPlayerCount() { return moduleAsked && module() ? module()->PlayerCount() : 0; }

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
  return module() && module()->Play(absolute);
}

bool PlayResourceSound(const QString& bareFileName) {
  const QFileInfo file = Resource(bareFileName);
  if (file.filePath().isEmpty()) return false;
  return PlaySoundFile(file.filePath());
}

}  // namespace Zafo
