#pragma once

#include <array>
#include <string>

#include "core/game/GameState.h"
#include "core/game/Screen.h"
#include "core/league/LeagueTable.h"
#include "core/league/SeasonHistory.h"

struct Game;

struct EndOfSeasonView {
    std::string heading = "End of Season";
    std::string champions;  // who won the league
    std::string ownFinish;  // where the own club finished, with its points
    std::string topScorer;  // the own squad's top scorer (or scorers)
    std::string newSeason = "New Season";
    std::string positionHeading = "Pos";
    std::array<std::string, kClubCount + 1> position;  // "1" .. "10"
    std::array<TableLineView, kClubCount + 1> lines;   // the final table in league order
    bool ownChampions = false;
    std::string chartHeading = "League place, round by round";
    std::array<int, kRounds + 1> positions{};  // the own club's place after each round
    std::string historyHeading = "Past Seasons";
    std::vector<HistoryRowView> history;  // every season finished, this one last
};

// The end of the season, after the eighteenth round's midweek news: the final table,
// the champions, the own club's finish and its top scorer.
class EndOfSeason {
  public:
    explicit EndOfSeason(Game& game) : m_game(game) {}

    EndOfSeasonView view() const;

    // Back to the title page, where a new season is set up.
    Next pressNewSeason();

  private:
    Game& m_game;
};
