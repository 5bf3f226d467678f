#pragma once

#include <QString>

namespace platform {

// Short sounds of a program, played without waiting. They go through one
// player, which tests replace with a recorder.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the sound named `name` and returns at once. A machine without
    // sound plays nothing and reports nothing.
    virtual void Play(const QString& name) = 0;
};

// The player in use: unless one was installed, it plays the WAV resource
// ":/sounds/<name>.wav" of the program.
SoundPlayer& Sounds();
// Installs `player` (not owned); nullptr goes back to the resources.
void SetSoundPlayer(SoundPlayer* player);

}  // namespace platform
