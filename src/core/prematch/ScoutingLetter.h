#pragma once

#include <string>

#include "core/game/Screen.h"

struct Game;

// The scout's letter about the coming opponent.
struct ScoutingLetterView {
    std::string opponent;  // as the league table spells it
    std::string dear;
    std::string body;  // one paragraph; the page wraps it
    std::string picture;
};

// Assembles what the weekly preparation decided, so reading it twice in a week shows
// the same letter.
class ScoutingLetter {
  public:
    explicit ScoutingLetter(Game& game) : m_game(game) {}

    ScoutingLetterView view() const;

    Next pressContinue();

  private:
    Game& m_game;
};
