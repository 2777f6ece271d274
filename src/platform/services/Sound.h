// Sound playback of the program's resource files. A sound plays only when its file exists;
// a file that is no sound, or a machine without an audio device, plays nothing and breaks
// nothing. Players are made on first use, one per file, each with its own audio output.
// They live in the sound module beside the executable (zafo_sound), loaded on the first
// sound, so that Qt Multimedia is not loaded at start; without the module no sound plays.
// A sound played again while it still plays overlaps itself: each file has a few players,
// used in turn.
#pragma once

#include <QString>
#include <functional>

namespace Zafo {

// Plays the resource file of that bare name once, from its start, when the file exists.
// Returns whether the file was found and handed to a player (or to the hook below).
bool PlayResourceSound(const QString& bareFileName);

// The same for a file given by its path.
bool PlaySoundFile(const QString& path);

// While a hook is set, a sound that would play is handed to it (its absolute file path)
// instead of being played.
using SoundHook = std::function<void(const QString& absolutePath)>;
void SetSoundHook(SoundHook hook);

// The number of players made so far (made on first need, up to a few per sound file).
int SoundPlayerCount();

// While an observer is set, it is told of every start of a player and of every stop of a
// player that was still playing: the file's absolute path and the player's number among
// that file's players (0 for the first made).
enum class SoundPlayerEvent { Stopped, Started };
using SoundPlayerObserver =
    std::function<void(SoundPlayerEvent event, const QString& absolutePath, int player)>;
void SetSoundPlayerObserver(SoundPlayerObserver observer);

}  // namespace Zafo
