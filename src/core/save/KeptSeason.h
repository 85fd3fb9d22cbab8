#pragma once

#include <optional>

#include "core/game/Screen.h"
#include "core/save/SaveFile.h"

struct Game;
struct GameState;

namespace save {

// Where a season left on this screen goes on from next time: the closing pages of a
// week are kept as they are, every other page between matches goes back to the main
// menu. Nothing while the week's match is under way (the line-up, the match, its report,
// the substitutions) or on the title page: the copy kept before then stands, so a match
// is never kept half-played.
std::optional<Screen> placeToGoOnFrom(Screen shown, const GameState& state);

SavedSeason keptSeason(const Game& game, Screen resumeAt);

// Puts a kept season into the game. Throws Error, changing nothing, when the draws'
// state is not one the game's generator can take up.
void resumeSeason(Game& game, const SavedSeason& saved);

}  // namespace save
