/*
 * Decides where a saved season takes up again, and gathers or puts back the four things a saved
 * season holds: the game state, the history, the resume page and the state of the draws.
 */
#include "core/save/KeptSeason.h"

#include "core/game/Game.h"

namespace save {

std::optional<Screen> placeToGoOnFrom(Screen shown, const GameState& state) {
    switch (shown) {
        case Screen::TitlePage:
        case Screen::LineUp:
        case Screen::Match:
        case Screen::AfterMatchReport:
            return std::nullopt;
        case Screen::RoundResults:
        case Screen::MidweekNews:
        case Screen::EndOfSeason:
            return shown;
        default:
            break;
    }
    // Substitution mode means the squad page was reached from a paused match, so it counts as part
    // of the match and nothing is kept.
    if (state.substitutionMode) {
        return std::nullopt;
    }
    return Screen::MainMenu;
}

SavedSeason keptSeason(const Game& game, Screen resumeAt) {
    return {game.state, game.history, resumeAt, game.random.state()};
}

void resumeSeason(Game& game, const SavedSeason& saved) {
    // The draws' state is taken up first, so a failure throws before the state or the history
    // changes.
    if (!game.random.restore(saved.randomState)) {
        throw Error("The saved season is damaged: the state of its draws cannot be taken up.");
    }
    game.state = saved.state;
    game.history = saved.history;
}

}  // namespace save
