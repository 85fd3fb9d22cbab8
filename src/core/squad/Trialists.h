#pragma once

#include <array>
#include <string>

#include "core/game/GameState.h"
#include "core/game/Screen.h"

struct Game;

struct TrialistRowView {
    std::string name;
    std::string age;
    std::string position;
    std::string prospects;        // the prospects picture's file name
    std::string prospectsSpoken;  // "3 of 5 stars"
    std::string signHint;         // what the row's sign button does, for assistive tools
};

struct TrialistsView {
    std::array<TrialistRowView, kTrialistOffers + 1> rows;  // 1..3: this week's offers
    std::string memo;
};

// This week's three trialists, one of whom the coach may sign a week. A signing is
// only completed on the release screen.
class Trialists {
  public:
    explicit Trialists(Game& game) : m_game(game) {}

    TrialistsView view() const;

    // The refusal stands until the screen comes up again.
    void clearRefusal() { m_refused = false; }

    Next pressSign(int row);
    Next pressMainMenu();

  private:
    Game& m_game;
    bool m_refused = false;
};
