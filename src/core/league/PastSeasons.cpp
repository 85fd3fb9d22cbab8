/*
 * Shows the finished seasons with a one-line summary, or a note when none has been kept. Continue
 * sorts the table before going back to it, because the table screen shows the rows in the order it
 * finds them.
 */
#include "core/league/PastSeasons.h"

#include "core/game/Game.h"
#include "core/game/Text.h"
#include "core/league/Standings.h"

PastSeasonsView PastSeasons::view() const {
    PastSeasonsView view;
    view.rows = historyRows(m_game.history);
    const std::vector<SeasonRecord>& seasons = m_game.history.seasons;
    if (seasons.empty()) {
        view.empty =
            "No season has been finished yet: the table at the end of the first "
            "one will be kept here.";
        return view;
    }
    // best starts at the first record and moves to any later one with a lower nonzero place. A
    // place of 0, meaning no own row, never beats a real place, and the earlier season wins a tie.
    const SeasonRecord* best = &seasons.front();
    int titles = 0;
    for (const SeasonRecord& record : seasons) {
        if (record.position != 0 && (best->position == 0 || record.position < best->position)) {
            best = &record;
        }
        // Titles counts the seasons finished in first place.
        titles += record.position == 1 ? 1 : 0;
    }
    view.summary =
        "Seasons finished: " + text::plain(static_cast<int>(seasons.size())) + "    Best finish: " +
        (best->position == 0
             ? std::string("-")
             : text::ordinal(best->position) + " in season " + text::plain(best->season)) +
        "    League titles: " + text::plain(titles);
    return view;
}

Next PastSeasons::pressContinue() {
    m_game.audio.play(Cue::Ding);
    sortLeagueTable(m_game.state);
    return Screen::LeagueTable;
}
