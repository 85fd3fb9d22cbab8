#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "core/game/Audio.h"

class GameSettings;
class QSoundEffect;

// Plays the cues from the wave files of the data directory, as loud as the player's
// settings say, or not at all when the sound is off. A missing or unplayable file, or no
// sound device at all, is skipped: the game never waits for a sound.
class WavePlayer final : public QObject, public Audio {
  public:
    WavePlayer(const QString& dataPath, const GameSettings& settings, QObject* parent = nullptr);

    void play(Cue cue) override;

  private:
    void applySettings();

    const GameSettings& m_settings;
    std::array<QSoundEffect*, kCueCount> m_effects{};
};
