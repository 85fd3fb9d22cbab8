#pragma once

#include <vector>

#include "core/game/Audio.h"

// Remembers every cue in the order it was played.
class RecordingAudio final : public Audio {
  public:
    void play(Cue cue) override { cues.push_back(cue); }
    std::vector<Cue> cues;
};
