#pragma once

#include "game/Audio.h"
#include "game/GameState.h"
#include "game/Random.h"

// One run of the program: the state of the game and the two outside services its
// rules use. Passed to every screen; there are no globals.
struct Game {
    Game(Random& random, Audio& audio) : random(random), audio(audio) {}

    GameState state;
    Random& random;
    Audio& audio;
};
