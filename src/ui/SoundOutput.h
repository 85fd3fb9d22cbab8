#pragma once

#include <QString>
#include <memory>

// Where the cues are heard. The desktop's sound server plays a prepared cue by itself, so
// the game does nothing, and wakes for nothing, while a cue sounds.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;

    // Connects to the sound system; false when there is none, and the game stays silent.
    virtual bool open() = 0;
    // Makes a cue's wave file ready to be played at once.
    virtual void prepare(int cue, const QString& path) = 0;
    // Plays a cue, quieter by the given number of decibels (0: as loud as the file).
    virtual void play(int cue, const QString& path, double decibels) = 0;
    // Cuts off the cue that is sounding, if any.
    virtual void stop() = 0;
};

// The desktop's event-sound library, on the sound server it finds.
std::unique_ptr<SoundOutput> makeDesktopSound();
