#pragma once

#include "core/game/Audio.h"
#include "core/game/GameState.h"
#include "core/game/Random.h"
#include "core/league/SeasonHistory.h"
#include "core/match/MatchState.h"

// One run of the program: the state of the game, the match being played, and the two
// outside services its rules use. Passed to every screen; there are no globals.
struct Game {
    Game(Random& random, Audio& audio) : random(random), audio(audio) {}

    GameState state;
    MatchState match;       // this week's match while it is played; never kept between runs
    SeasonHistory history;  // every finished season; a new season adds to it
    Random& random;
    Audio& audio;
};
