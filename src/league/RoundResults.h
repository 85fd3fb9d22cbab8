#pragma once

#include <array>
#include <string>

#include "game/Colours.h"
#include "game/Screen.h"

struct Game;

// The five results of a round: lines 1 to 4 the fixtures decided here, from the top
// of the table down, line 5 the own club's match. Index 0 is unused.
struct RoundResultsView {
    std::string heading;  // "Round 3 Results"
    std::array<std::string, 6> homeResults;
    std::array<std::string, 6> homeResultsScore;
    std::array<std::string, 6> awayResults;
    std::array<std::string, 6> awayResultsScore;
    std::array<Rgb, 6> band{};
    int ownLine = 5;
    std::string notFound;  // "op not found" when the opponent has no row in the table
};

// The round results. Showing them plays the round's other four fixtures, enters all
// five results into the table, records the own score and moves the season on a
// round, once for each showing.
class RoundResults {
  public:
    explicit RoundResults(Game& game) : m_game(game) {}

    const RoundResultsView& show();
    const RoundResultsView& view() const { return m_view; }

    Next pressContinue();

  private:
    Game& m_game;
    RoundResultsView m_view;
};
