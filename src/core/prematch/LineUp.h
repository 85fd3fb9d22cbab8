#pragma once

#include <array>
#include <string>

#include "core/game/GameState.h"
#include "core/game/Screen.h"

struct Game;

// Names the round's opponent and its home and away side by the calendar; the line-up,
// the match and the results read them. Run when the coach goes to the match.
void decideSides(GameState& state);

// The two team sheets of match day: home side on the left, away side on the right.
struct LineUpView {
    std::string homeTeam;
    std::string awayTeam;
    std::array<std::string, kMatchDaySquad + 1> homeNames;  // the starting six, then the subs
    std::array<std::string, kMatchDaySquad + 1> awayNames;
    std::string homeCoach;
    std::string awayCoach;
};

class LineUp {
  public:
    explicit LineUp(Game& game) : m_game(game) {}

    LineUpView view() const;

    // Kick-off: the match is set up and its screen comes up.
    Next pressContinue();

  private:
    Game& m_game;
};
