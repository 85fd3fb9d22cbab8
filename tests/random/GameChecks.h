#pragma once

#include <set>
#include <string>

struct GameState;
struct ProgramRun;

// What must hold after every step of play, whatever page is shown. Each check reports
// through the test's failures.

// The window shows exactly one page: the one the coach is on, or How to Play over it.
void expectOnePageShown(ProgramRun& run);

// The table adds up for the rounds played, the fixture list has a score for each of them
// and none for the rest, the own club's place is known after each round played, and the
// round's report is the last round's.
void expectRoundAndResultsInStep(const GameState& state);

// Twelve different lads in the squad and, with the trialists, every lad of the league's
// squad file once: signing a trialist only ever exchanges a lad of the squad for one of
// the pool.
void expectEveryLadOnce(const GameState& state, const std::set<std::string>& everyLad);

// The names of the squad and the trialist pool.
std::set<std::string> everyLadIn(const GameState& state);

// Each page's own rules: the league table in order on its page and on screen, nobody who
// cannot play in the match-day nine from Sunday Morning to full time, and every shot of a
// played match scored or saved.
void expectWhatThePageShowsHolds(ProgramRun& run);
