// Sound playback of the program's resource files. A sound plays only when its file exists;
// a file that is no sound, or a machine without an audio device, plays nothing and breaks
// nothing. Players are made on first use, one per file, each with its own audio output.
// They live in the sound module beside the executable (zafo_sound), loaded on the first
// sound, so that Qt Multimedia is not loaded at start; without the module no sound plays.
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

// The number of players made so far (each sound file gets one on first use).
int SoundPlayerCount();

}  // namespace Zafo
