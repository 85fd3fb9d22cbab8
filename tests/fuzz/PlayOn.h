#pragma once

#include <functional>
#include <string_view>

#include "core/game/Game.h"
#include "core/game/Screen.h"

// The game played on as a coach plays it, for the fuzz targets: every page on the way
// is read as its view (a damaged squad file or kept season shows first in the texts the
// views make) and its leading button pressed, without Qt.

// Called wherever the game keeps the season: on arriving at the main menu, the round
// results, the midweek news and the end of the season.
using KeepSeason = std::function<void(Screen resumeAt)>;

// Every page reached from the main menu between matches, each read once: the squad and
// every lad's profile, the team talk, the scouting letter, the league table and the pages
// behind it, and the trialists. The first trialist on offer is signed, when the week
// still allows it, in place of the last lad who can be released.
void visitBetweenMatches(Game& game);

// One week from the main menu: lads who cannot play go to the reserves, then Sunday
// Morning, the line-up, the match (a substitute comes on at half time), the report, the
// round results and the news. Returns the screen the news leads to, or the main menu
// when the team cannot be picked.
Screen playWeek(Game& game, const KeepSeason& keep);

// Goes on from a page a season is kept on to the end of the next week (or to the end of
// the season, if that comes first), visiting the pages between matches on the way.
Screen goOnFrom(Game& game, Screen at, const KeepSeason& keep);

// Stops the run as a finding: libFuzzer keeps the input that got here.
[[noreturn]] void fuzzFailure(std::string_view what);
