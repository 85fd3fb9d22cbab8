#pragma once

#include <array>
#include <string>

#include "core/game/GameState.h"
#include "core/game/RowRole.h"
#include "core/game/Screen.h"

struct Game;

// Rates every lad who played, names the man of the match and writes the squad's
// statistics. Run at full time, when the coach goes on to the report.
//
// The rating a lad of the own squad gets for a match is the one his slot holds at full
// time: in slots 1 to 6 the rating drawn from the result (plus one for a lad who has
// scored this season); in slots 7 to 9 the substitute's 5, for the lad who came on and
// equally for a lad taken off into a substitute's slot. His average rating is the true
// mean of those ratings over every match he played.
void rateMatch(Game& game);

struct SheetLine {
    std::string name;
    std::string rating;
    RowRole role = RowRole::Plain;  // the man of the match stands out
};

// Home figure, what it counts, away figure.
struct ShotsLine {
    std::string home;
    std::string caption;
    std::string away;
};

// Two facing team sheets, the shots lines and the man of the match.
struct AfterMatchView {
    std::string heading = "Full Time";
    std::string homeTeam;
    std::string awayTeam;
    std::string homeGoal;
    std::string awayGoal;
    std::array<SheetLine, kMatchDaySquad + 1> home;  // 1..9
    std::array<SheetLine, kMatchDaySquad + 1> away;
    ShotsLine shotsOnTarget;
    ShotsLine shotsSaved;
    std::string manOfTheMatch;
};

class AfterMatchReport {
  public:
    explicit AfterMatchReport(Game& game) : m_game(game) {}

    AfterMatchView view() const;

    // Plays the round's other fixtures and leads to the results.
    Next pressContinue();

  private:
    Game& m_game;
};
