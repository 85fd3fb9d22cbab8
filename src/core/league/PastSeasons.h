#pragma once

#include <string>
#include <vector>

#include "core/game/Screen.h"
#include "core/league/SeasonHistory.h"

struct Game;

struct PastSeasonsView {
    std::string heading = "Past Seasons";
    std::string empty;    // said when no season has been finished yet
    std::string summary;  // the seasons, the best finish and the titles in a line
    std::vector<HistoryRowView> rows;
};

// Every season the coach has finished, opened from the league table.
class PastSeasons {
  public:
    explicit PastSeasons(Game& game) : m_game(game) {}

    PastSeasonsView view() const;

    Next pressContinue();

  private:
    Game& m_game;
};
