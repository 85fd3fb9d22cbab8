#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>

#include "core/game/Audio.h"
#include "ui/SoundOutput.h"

class GameSettings;

// Plays the cues from the wave files of the data directory, as loud as the player's
// settings say, or not at all when the sound is off; a new cue cuts off the one sounding.
// A missing file, or no sound system at all, is skipped: the game never waits for a sound.
class WavePlayer final : public QObject, public Audio {
  public:
    WavePlayer(const QString& dataPath, const GameSettings& settings,
               std::unique_ptr<SoundOutput> output = makeDesktopSound(), QObject* parent = nullptr);

    // Connects to the sound system and makes the cues ready. Done once the first frame is
    // on the screen, so start-up never waits for it; the first cue does it otherwise.
    void open();

    void play(Cue cue) override;

    // How much quieter than the files a volume of 0 to 100 plays: halving what the
    // player hears takes about ten decibels.
    static double decibelsFor(int volume);

  private:
    void applySettings();

    const GameSettings& m_settings;
    std::unique_ptr<SoundOutput> m_output;
    std::array<QString, kCueCount> m_files;  // empty: no such file
    bool m_tried = false;
    bool m_open = false;
};
