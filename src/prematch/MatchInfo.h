#pragma once

#include <string>

#include "game/Screen.h"

struct Game;

// The scout's letter about the coming opponent.
struct MatchInfoView {
    std::string oppName;  // the opponent as the league table spells it
    std::string dear;
    std::string body;  // one paragraph; the window wraps it
    std::string picture;
};

// The scouting letter: assembles what the weekly preparation decided, so reading it
// twice in a week shows the same letter.
class MatchInfo {
  public:
    explicit MatchInfo(Game& game) : m_game(game) {}

    const MatchInfoView& show();
    const MatchInfoView& view() const { return m_view; }

    Next pressContinue();

  private:
    Game& m_game;
    MatchInfoView m_view;
};
