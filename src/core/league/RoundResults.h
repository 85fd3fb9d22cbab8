#pragma once

#include <array>
#include <string>

#include "core/game/RowRole.h"
#include "core/game/Screen.h"

struct Game;

// Plays the round's other four fixtures, enters all five results into the table,
// records the own score and moves the season on a round. Run when the coach leaves
// the after-match report.
void playRestOfRound(Game& game);

struct ResultLineView {
    std::string homeClub;
    std::string homeScore;
    std::string awayClub;
    std::string awayScore;
    RowRole role = RowRole::OddLine;
    bool ownMatch = false;
};

// Lines 1 to 4 the fixtures decided from the top of the table down, line 5 the own
// club's match.
struct RoundResultsView {
    std::string heading;  // "Round 3 Results"
    std::array<ResultLineView, 6> lines;
    std::string notFound;  // "op not found" when the opponent had no row in the table
};

class RoundResults {
  public:
    explicit RoundResults(Game& game) : m_game(game) {}

    RoundResultsView view() const;

    // Closes the week and leads to the midweek news.
    Next pressContinue();

  private:
    Game& m_game;
};
