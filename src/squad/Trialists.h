#pragma once

#include <array>
#include <string>

#include "game/Screen.h"

struct Game;

struct TrialistRowView {
    std::string name;       // TransName
    std::string age;        // TransAge
    std::string position;   // TransPos
    std::string prospects;  // Prospects: the prospects picture's file name
    std::string signHint;   // what the row's sign button does, for assistive tools
};

struct TrialistsView {
    std::array<TrialistRowView, 4> rows;  // rows 1..3: this week's three offers
    std::string memo;
};

// The trialist screen (`Trialist`): this week's three trialists, one of whom the coach
// may sign a week. A signing is only completed on the release screen.
class Trialists {
  public:
    explicit Trialists(Game& game) : m_game(game) {}

    const TrialistsView& show();
    const TrialistsView& view() const { return m_view; }

    // Sign1, Sign2, Sign3.
    Next pressSign(int row);
    Next pressMainMenu();

  private:
    Game& m_game;
    TrialistsView m_view;
};
