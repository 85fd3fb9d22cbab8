#pragma once

#include <string>

#include "core/game/Screen.h"

struct Game;
struct GameState;

// The team may kick off only when none of slots 1 to 9 holds a lad who cannot play;
// the reserves in slots 10 to 12 are not looked at.
bool teamIsValid(const GameState& state);

struct MainMenuView {
    std::string sundayMorning;
};

// The main menu: its four buttons and the team check before the match.
class MainMenu {
  public:
    explicit MainMenu(Game& game) : m_game(game) {}

    MainMenuView view() const;

    // Every time the menu comes up, the match-day button reads "Sunday Morning" again.
    void clearRefusal() { m_refused = false; }

    Next pressTheLads();
    // The team check; a valid team goes to the line-up, which names the two sides.
    Next pressSundayMorning();
    Next pressLeagueTables();
    Next pressTrialists();

  private:
    Game& m_game;
    bool m_refused = false;
};
