#pragma once

#include <filesystem>
#include <string>

#include "core/game/Game.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedRandom.h"

// The data directory of the source tree: the real squad data file, pictures and sounds.
std::filesystem::path sourceDataDirectory();

// The draws of one weekly preparation, in the order it takes them.
struct FixtureDraws {
    int pitch = 4;
    int excuse = 1;
    int offer1 = 1;
    int offer2 = 2;
    int offer3 = 3;
    int unavailable = 8;
    int morale = 1;
    int bestOppSlot = 2;
    int shirtNumber = 2;
    int tackling = 1;
    int shooting = 1;
};

void scriptFixture(ScriptedRandom& random, const FixtureDraws& draws);

// A game with scripted draws and recorded cues.
struct TestGame {
    TestGame() = default;
    explicit TestGame(std::uint64_t fallbackSeed) : random(fallbackSeed) {}

    ScriptedRandom random;
    RecordingAudio audio;
    Game game{random, audio};
    GameState& state() { return game.state; }

    // A new game on the real squad data file; the first week's draws are as given
    // and nobody is left unavailable, so each test marks the lads it needs.
    void startNewGame(const FixtureDraws& draws = {});
};

// A folder under the system's temporary directory, removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path write(const std::string& name, const std::string& content) const;

  private:
    std::filesystem::path m_path;
};
