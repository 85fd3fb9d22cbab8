#pragma once

struct Game;
struct GameState;

// Decides what the coming week needs: pitch, the unavailable lad and his excuse, the
// trialists on offer, the opponent's table row and what the scout says about them.
// Runs at new game for round 1 and when the midweek news is left for every later round.
void prepareNextFixture(Game& game);

// Names the opposition's nine match-day lads. One squad stands for every club, so the
// names copied in round 1 serve the whole season.
void copyOpponentNames(GameState& state);
