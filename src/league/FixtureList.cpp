#include "league/FixtureList.h"

#include "game/Game.h"

namespace {

// The opponents in club order 2 to 10, as the list has always spelled them.
constexpr const char* kOpponents[9] = {
    " Ronksley Boys",  " Oldcastle Juniors", " Slateburn Rovers",
    " Dryden Dynamos", " East Bromford",     " Briston Rangers",
    " Bramley Aurora", " Cowden Youth",      " Hemsowrth Hounds"};

}  // namespace

const FixtureListView& FixtureList::show() {
    const GameState& s = m_game.state;
    for (int round = 1; round <= kRounds; ++round) {
        const int line = (round - 1) % 9;  // 0 at the top of each column
        m_view.opponent[round] = kOpponents[line];
        m_view.result[round] = s.results[round];
        m_view.band[round] = line % 2 == 0 ? colours::LightBlue : colours::LightYellow;
    }
    return m_view;
}

Next FixtureList::pressContinue() {
    m_game.audio.play(Cue::Ding);
    return Screen::Tables;
}
