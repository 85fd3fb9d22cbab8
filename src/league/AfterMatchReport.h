#pragma once

#include <array>
#include <string>

#include "game/Colours.h"
#include "game/Screen.h"

struct Game;

// What the after-match report shows: two facing team sheets, the shots lines and the
// man of the match. Rows 1..9 of each sheet; index 0 is unused.
struct AfterMatchView {
    std::string heading = "Full Time";
    std::string homeTeam;
    std::string awayTeam;
    std::string homeGoal;
    std::string awayGoal;
    std::array<std::string, 10> homeName;
    std::array<std::string, 10> homeRat;
    std::array<std::string, 10> awayName;
    std::array<std::string, 10> awayRat;
    std::array<Rgb, 10> homeBand{};  // the man of the match's line stands out
    std::array<Rgb, 10> awayBand{};
    std::string memo2st;
    std::string memo2 = "Shots on Target";
    std::string memo2end;
    std::string memo3st;
    std::string memo3 = "Shots Saved";
    std::string memo3end;
    std::string memo4;
    Rgb shotsBand = colours::LightBlue;
};

// The report after the final whistle. Showing it rates every lad who played, names
// the man of the match and writes the squad's statistics, once for each showing.
//
// The rating a lad of the own squad gets for a match is the one his slot holds at
// full time: in slots 1 to 6 the rating drawn from the result (plus one for a lad
// who has scored this season); in slots 7 to 9 the substitute's 5, for the lad who
// came on and equally for a lad taken off into a substitute's slot. His average
// rating is the true mean of those ratings over every match he played.
class AfterMatchReport {
  public:
    explicit AfterMatchReport(Game& game) : m_game(game) {}

    const AfterMatchView& show();
    const AfterMatchView& view() const { return m_view; }

    Next pressContinue();

  private:
    Game& m_game;
    AfterMatchView m_view;
};
