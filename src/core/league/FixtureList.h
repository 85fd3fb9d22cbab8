#pragma once

#include <array>
#include <string>

#include "core/game/GameState.h"
#include "core/game/RowRole.h"
#include "core/game/Screen.h"

struct Game;

// The own club's eighteen fixtures, by round (1..18): rounds 1 to 9 in the left column
// and 10 to 18 in the right, each opponent beside its score.
struct FixtureListView {
    std::string firstHalf = "Rounds 1 to 9";
    std::string secondHalf = "Rounds 10 to 18";
    std::array<std::string, kRounds + 1> opponent;
    std::array<std::string, kRounds + 1> result;
    std::array<RowRole, kRounds + 1> role{};
};

class FixtureList {
  public:
    explicit FixtureList(Game& game) : m_game(game) {}

    FixtureListView view() const;

    Next pressContinue();

  private:
    Game& m_game;
};
