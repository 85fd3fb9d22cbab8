#pragma once

#include <array>
#include <string>

#include "game/Screen.h"
#include "league/LeagueTable.h"

struct Game;

struct EndOfSeasonView {
    std::string heading = "End of Season";
    std::string champions;  // who won the league
    std::string ownFinish;  // where the own club finished, with its points
    std::string topScorer;  // the own squad's top scorer (or scorers)
    std::string newSeason = "New Season";
    std::array<std::string, 9> tablePrompt = {"", " Team", "Pld", "W", "D", "L", "GF", "GA", "Pts"};
    std::string positionPrompt = "Pos";
    std::array<std::string, 11> position;  // "1" .. "10"
    std::array<TableLineView, 11> lines;   // the final table in league order
    bool ownChampions = false;
};

// The end of the season, after the eighteenth round's midweek news: the final table,
// the champions, the own club's finish and its top scorer. "New Season" starts a new
// game from the title page.
class EndOfSeason {
  public:
    explicit EndOfSeason(Game& game) : m_game(game) {}

    const EndOfSeasonView& show();
    const EndOfSeasonView& view() const { return m_view; }

    Next pressNewSeason();

  private:
    Game& m_game;
    EndOfSeasonView m_view;
};
