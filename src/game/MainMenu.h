#pragma once

#include <string>

#include "game/Screen.h"

struct Game;
struct GameState;

// The team may kick off only when none of slots 1 to 9 holds a lad who cannot play;
// the reserves in slots 10 to 12 are not looked at.
bool teamIsValid(const GameState& state);

struct MainMenuView {
    std::string sundayMorning = "Sunday Morning";
};

// The main menu: its four buttons and the team check before the match.
class MainMenu {
  public:
    explicit MainMenu(Game& game) : m_game(game) {}

    // Every time the menu comes up, the match-day button reads "Sunday Morning" again.
    const MainMenuView& show();
    const MainMenuView& view() const { return m_view; }

    Next pressTheLads();
    Next pressSundayMorning();
    Next pressLeagueTables();
    Next pressTrialists();

  private:
    Game& m_game;
    MainMenuView m_view;
};
