#pragma once

#include <array>
#include <string>

#include "core/game/GameState.h"
#include "core/game/RowRole.h"
#include "core/game/Screen.h"

// One line of the league table as shown: the name and the seven numbers as texts.
struct TableLineView {
    std::string name;
    std::string played;
    std::string won;
    std::string drawn;
    std::string lost;
    std::string goalsFor;
    std::string goalsAgainst;
    std::string points;
    RowRole role = RowRole::Listed;
};

inline constexpr std::array<const char*, 8> kTableHeadings = {" Team", "Pld", "W",  "D",
                                                              "L",     "GF",  "GA", "Pts"};

// The ten lines of the table in the order of `GameState::table`, the own club's line
// marked.
std::array<TableLineView, kClubCount + 1> tableLines(const GameState& state);

struct Game;

struct LeagueTableView {
    std::string heading = "Diravov Uzeduz U15 League";
    std::string progress;  // how far the season has gone
    std::array<TableLineView, kClubCount + 1> lines;
};

// The league table, in the order the presses that lead here sorted it.
class LeagueTable {
  public:
    explicit LeagueTable(Game& game) : m_game(game) {}

    LeagueTableView view() const;

    Next pressFixtures();
    Next pressMainMenu();
    Next pressSquadStatistics();
    Next pressClubDirectory();
    Next pressPastSeasons();

  private:
    Game& m_game;
};
