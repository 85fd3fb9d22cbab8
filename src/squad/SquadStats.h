#pragma once

#include <array>
#include <string>

#include "game/GameState.h"
#include "game/Screen.h"

struct Game;

struct StatsRowView {
    std::string name;       // StatName
    std::string played;     // StatPld
    std::string assists;    // StatAst
    std::string scored;     // StatScrd
    std::string mom;        // StatMOM
    std::string avRating;   // StatAvRat
    std::string prospects;  // StatPic: the prospects picture's file name
};

struct SquadStatsView {
    std::array<StatsRowView, kSquadSize + 1> rows;  // index = slot
};

// The squad statistics (`SquadStats`): the season figures of the twelve lads in slot
// order, opened from the league table.
class SquadStats {
  public:
    explicit SquadStats(Game& game) : m_game(game) {}

    const SquadStatsView& show();
    const SquadStatsView& view() const { return m_view; }

    Next pressContinue();

  private:
    Game& m_game;
    SquadStatsView m_view;
};
