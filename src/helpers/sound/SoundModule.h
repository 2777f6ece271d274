// The plain C entry points of the sound module (libzafo_sound.so, zafo_sound.dll). The
// program resolves them by these names when it plays its first sound.
#pragma once

#include <QtGlobal>

extern "C" {

// Plays the file at that absolute path (UTF-16, `length` code units) once, from its start.
// Returns 1 when it was handed to a player, 0 when no application object exists.
using ZafoSoundPlayFunction = int (*)(const char16_t* path, int length);
Q_DECL_EXPORT int zafo_sound_play(const char16_t* path, int length);

// The number of players made so far (each sound file gets one on first use).
using ZafoSoundPlayerCountFunction = int (*)();
Q_DECL_EXPORT int zafo_sound_player_count();

}
