/*
 * Copies each lad's season figures from the game state into the rows of SquadStatsView as text,
 * indexed by slot. Continue plays the ding and returns Screen::Tables.
 */
#include "squad/SquadStats.h"

#include "game/Game.h"
#include "game/Text.h"

const SquadStatsView& SquadStats::show() {
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        const SquadSlot& lad = m_game.state.squad[slot];
        StatsRowView& row = m_view.rows[slot];
        row.name = lad.squadData[col::Name];
        row.played = text::plain(lad.squadPlayed);
        row.assists = text::plain(lad.squadAssists);
        row.scored = text::plain(lad.squadScored);
        row.mom = text::plain(lad.squadMOM);
        // The average rating is shown with two decimals; the other counts are plain text.
        row.avRating = text::twoDecimals(lad.squadAvRating);
        // The prospects picture's file name is passed through unchanged for the window to load.
        row.prospects = lad.squadData[col::ProspectsPicture];
    }
    return m_view;
}

Next SquadStats::pressContinue() {
    m_game.audio.play(Cue::Ding);
    return Screen::Tables;
}
