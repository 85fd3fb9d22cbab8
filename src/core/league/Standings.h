#pragma once

#include <string_view>

struct GameState;

// The league table as a whole: finding a club's row and putting the rows in order.
// Positions are 1..10 in `GameState::table`; 0 means no row was found.

// The own club's row, the one that carries the "*".
int ownRowPosition(const GameState& state);

// The row of a club, matched on the first three letters of its name.
int clubRowPosition(const GameState& state, std::string_view clubName);

// Puts the rows into league order: more points first, then the greater goal
// difference; rows level on both keep the order they had, so the table only ever
// moves a club for a reason the coach can see. The rules sort only when the table is
// looked at: the round's other fixtures pair the clubs in the order it was left.
void sortLeagueTable(GameState& state);

// Where the own club would stand if the table were sorted now (1..10), without moving it.
int ownLeaguePosition(const GameState& state);
