#pragma once

#include <string>

#include "game/Screen.h"

struct Game;

struct MidweekNewsView {
    std::string masthead = "Midweek News";
    std::string dateline;  // which round has just been played
    std::string memo;      // the week's one line of news
};

// The midweek news closes the week: everyone is available again, the opposition's
// six gain an appearance and one line of news is drawn, once for each showing.
// Continue prepares the next round, or after the last round ends the season.
class MidweekNews {
  public:
    explicit MidweekNews(Game& game) : m_game(game) {}

    const MidweekNewsView& show();
    const MidweekNewsView& view() const { return m_view; }

    Next pressContinue();

  private:
    Game& m_game;
    MidweekNewsView m_view;
};
