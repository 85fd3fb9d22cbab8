#pragma once

#include <array>
#include <string>

#include "core/game/GameState.h"
#include "core/game/Screen.h"

struct Game;

struct StatisticsRowView {
    std::string name;
    std::string played;
    std::string assists;
    std::string scored;
    std::string manOfTheMatch;
    std::string averageRating;
    std::string prospects;        // the prospects picture's file name
    std::string prospectsSpoken;  // "3 of 5 stars"
};

struct SquadStatisticsView {
    std::array<StatisticsRowView, kSquadSize + 1> rows;  // index = slot
};

// The season figures of the twelve lads in slot order, opened from the league table.
class SquadStatistics {
  public:
    explicit SquadStatistics(Game& game) : m_game(game) {}

    SquadStatisticsView view() const;

    Next pressContinue();

  private:
    Game& m_game;
};
