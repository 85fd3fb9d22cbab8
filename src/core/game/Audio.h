#pragma once

#include <string_view>

// The seven sound cues of the game.
enum class Cue { Ding, Wrong, Goal1, Goal2, Miss1, Miss2, Miss3 };

inline constexpr int kCueCount = 7;

// The wave file of a cue in the data directory.
constexpr std::string_view cueFileName(Cue cue) {
    switch (cue) {
        case Cue::Ding:
            return "ding.wav";
        case Cue::Wrong:
            return "wding.wav";
        case Cue::Goal1:
            return "goal1.wav";
        case Cue::Goal2:
            return "goal2.wav";
        case Cue::Miss1:
            return "miss1.wav";
        case Cue::Miss2:
            return "miss2.wav";
        case Cue::Miss3:
            return "miss3.wav";
    }
    return "ding.wav";
}

// Plays cues fire-and-forget: a new cue may cut off one still playing, and a cue
// that cannot be played is skipped without a word.
class Audio {
  public:
    virtual ~Audio() = default;
    virtual void play(Cue cue) = 0;
};

class SilentAudio final : public Audio {
  public:
    void play(Cue) override {}
};
