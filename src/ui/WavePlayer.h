#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "core/game/Audio.h"

class QSoundEffect;

// Plays the cues from the wave files of the data directory. A missing or unplayable
// file, or no sound device at all, is skipped: the game never waits for a sound.
class WavePlayer final : public QObject, public Audio {
  public:
    explicit WavePlayer(const QString& dataPath, QObject* parent = nullptr);

    void play(Cue cue) override;

  private:
    std::array<QSoundEffect*, kCueCount> m_effects{};
};
