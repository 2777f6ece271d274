// The plain C entry points of the sound module (libzafo_sound.so, zafo_sound.dll). The
// program resolves them by these names when it plays its first sound.
#pragma once

#include <QtGlobal>

extern "C" {

// Plays the file at that absolute path (UTF-16, `length` code units) once, from its start.
// Each file has a few players, used in turn, so that a sound played again while it still
// plays overlaps it instead of cutting it off; only when all of them play is the one that
// started first stopped and started over. Returns 1 when it was handed to a player, 0 when
// no application object exists.
using ZafoSoundPlayFunction = int (*)(const char16_t* path, int length);
Q_DECL_EXPORT int zafo_sound_play(const char16_t* path, int length);

// The number of players made so far (made on first need, up to a few per sound file).
using ZafoSoundPlayerCountFunction = int (*)();
Q_DECL_EXPORT int zafo_sound_player_count();

// Told of every start of a player (event 1) and of every stop of a player that was still
// playing (event 0): the file's path and the player's number among that file's players.
using ZafoSoundObserver = void (*)(int event, const char16_t* path, int length, int player);
using ZafoSoundSetObserverFunction = void (*)(ZafoSoundObserver observer);
Q_DECL_EXPORT void zafo_sound_set_observer(ZafoSoundObserver observer);
}
