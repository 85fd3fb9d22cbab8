#pragma once

#include "core/game/Game.h"
#include "core/game/Screen.h"

// Plays one week of the season through the screens' own commands, without a page: the
// unavailable lad to the reserves, Sunday Morning, the match to full time, the report,
// the results and the news. Returns the screen the news leads to.
Screen playHeadlessWeek(Game& game);
