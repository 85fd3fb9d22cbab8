/*
 * Builds the squad's season statistics table and then leads on to the league table. view() turns
 * each of slots 1 to 12 into a text row stored at the same index, so row 0 stays empty.
 */
#include "core/squad/SquadStatistics.h"

#include "core/game/Game.h"
#include "core/game/Text.h"
#include "core/league/Standings.h"
#include "core/squad/Formation.h"

SquadStatisticsView SquadStatistics::view() const {
    SquadStatisticsView view;
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        const Lad& lad = m_game.state.squad[slot];
        view.rows[slot] = {lad.name,
                           text::plain(lad.season.played),
                           text::plain(lad.season.assists),
                           text::plain(lad.season.scored),
                           text::plain(lad.season.manOfTheMatch),
                           text::twoDecimals(lad.season.averageRating()),
                           lad.prospectsPicture,
                           prospectsInWords(lad.prospectsPicture)};
    }
    return view;
}

Next SquadStatistics::pressContinue() {
    m_game.audio.play(Cue::Ding);
    // The league table is sorted before its screen is returned, so that screen opens with its rows
    // already in order.
    sortLeagueTable(m_game.state);
    return Screen::LeagueTable;
}
