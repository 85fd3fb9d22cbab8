#pragma once

#include <string>

#include "core/game/Screen.h"

struct Game;

// Closes the week: everyone is available again, the opposition's six gain an
// appearance and one line of news is drawn. Run when the coach leaves the results.
void closeWeek(Game& game);

struct MidweekNewsView {
    std::string masthead = "Midweek News";
    std::string dateline;  // which round has just been played
    std::string news;      // the week's one line
};

class MidweekNews {
  public:
    explicit MidweekNews(Game& game) : m_game(game) {}

    MidweekNewsView view() const;

    // Prepares the next round, or after the last round ends the season.
    Next pressContinue();

  private:
    Game& m_game;
};
