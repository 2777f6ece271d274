// The interface of the sound module (libzafo_sound.so, zafo_sound.dll), the only code that
// links Qt Multimedia. The program's sound service loads it when it plays its first sound.
#pragma once

#include <QString>
#include <functional>

#include "platform/modules/ModuleLoader.h"

namespace Zafo {

class SoundModule {
 public:
  // Raised with every change of this class that a module must be built again for.
  static constexpr int InterfaceVersion = 1;

  // Plays the file at that absolute path once, from its start. Each file has a few
  // players, used in turn, so that a sound played again while it still plays overlaps it
  // instead of cutting it off; only when all of them play is the one that started first
  // stopped and started over. True when it was handed to a player, false when no
  // application object exists.
  virtual bool Play(const QString& path) = 0;

  // The number of players made so far (made on first need, up to a few per sound file).
  virtual int PlayerCount() const = 0;

  // Told of every start of a player (started true) and of every stop of a player that was
  // still playing: the file's path and the player's number among that file's players.
  using Observer = std::function<void(bool started, const QString& path, int player)>;
  virtual void SetObserver(Observer observer) = 0;

 protected:
  ~SoundModule() = default;
};

}  // namespace Zafo
