#pragma once

#include <array>
#include <string>

#include "game/Colours.h"
#include "game/Screen.h"

struct Game;
struct GameState;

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
    Rgb band = colours::LightBlue;
};

// The ten lines of the table in the order of `GameState::tableRows` (1..10), the own
// club's line light pink and every other line light blue.
std::array<TableLineView, 11> tableLines(const GameState& state);

struct LeagueTableView {
    std::string heading = "Diravov Uzeduz U15 League";
    std::string progress;  // how far the season has gone
    std::array<std::string, 9> tablePrompt = {"", " Team", "Pld", "W", "D", "L", "GF", "GA", "Pts"};
    std::array<TableLineView, 11> lines;
};

// The league table screen: it sorts the table each time it is shown, so the rows
// are in league order from then on.
class LeagueTable {
  public:
    explicit LeagueTable(Game& game) : m_game(game) {}

    const LeagueTableView& show();
    const LeagueTableView& view() const { return m_view; }

    Next pressFixtures();
    Next pressMainMenu();
    Next pressSquadStats();
    Next pressClubDetails();

  private:
    Game& m_game;
    LeagueTableView m_view;
};
