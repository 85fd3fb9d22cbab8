#pragma once

#include <array>
#include <string>

#include "game/Screen.h"

struct Game;

// The two team sheets of match day: home side on the left, away side on the right.
struct LineupView {
    std::string homeTeam;
    std::string awayTeam;
    std::array<std::string, 10> homeName;  // lines 1..9: the starting six, then three subs
    std::array<std::string, 10> awayName;
    std::string homeCoach;
    std::string awayCoach;
};

// The line-up: names both sides of the round, which the match and the results read.
class Lineup {
  public:
    explicit Lineup(Game& game) : m_game(game) {}

    // Decides the opponent and the home and away names of the round, then fills both sheets.
    const LineupView& show();
    const LineupView& view() const { return m_view; }

    // Kick-off: the match screen sets the fixture up when it next comes up.
    Next pressContinue();

  private:
    Game& m_game;
    LineupView m_view;
};
