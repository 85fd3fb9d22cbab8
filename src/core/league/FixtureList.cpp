#include "core/league/FixtureList.h"

#include "core/game/Game.h"
#include "core/league/Standings.h"

namespace {

// The opponents in club order 2 to 10, as the list has always spelled them.
constexpr const char* kOpponents[9] = {
    " Ronksley Boys",  " Oldcastle Juniors", " Slateburn Rovers",
    " Dryden Dynamos", " East Bromford",     " Briston Rangers",
    " Bramley Aurora", " Cowden Youth",      " Hemsowrth Hounds"};

}  // namespace

FixtureListView FixtureList::view() const {
    const GameState& s = m_game.state;
    FixtureListView view;
    for (int round = 1; round <= kRounds; ++round) {
        const int line = (round - 1) % 9;  // 0 at the top of each column
        view.opponent[round] = kOpponents[line];
        view.result[round] = s.results[round];
        view.role[round] = line % 2 == 0 ? RowRole::OddLine : RowRole::EvenLine;
    }
    return view;
}

Next FixtureList::pressContinue() {
    m_game.audio.play(Cue::Ding);
    sortLeagueTable(m_game.state);
    return Screen::LeagueTable;
}
