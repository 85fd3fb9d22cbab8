/*
 * Builds the end-of-season page from the table as it stands in the state: the table lines, places
 * 1 to 10, the champions' sentence, the own finish, the top scorer, the place after each round and
 * the past seasons. It does no sorting, because recordSeason sorts the table just before this page
 * is reached.
 */
#include "core/league/EndOfSeason.h"

#include <algorithm>
#include <vector>

#include "core/game/Game.h"
#include "core/game/Text.h"
#include "core/league/SeasonHistory.h"
#include "core/league/Standings.h"

EndOfSeasonView EndOfSeason::view() const {
    const GameState& s = m_game.state;
    EndOfSeasonView v;
    v.lines = tableLines(s);
    for (int i = 1; i <= kClubCount; ++i) {
        v.position[i] = text::plain(i);
    }

    // Row 1 is the leader only because the table was sorted on leaving the midweek news.
    const std::string champions = text::trimmedRight(s.table[1].name);
    v.ownChampions = s.table[1].own;
    if (v.ownChampions) {
        v.champions = champions + " are the champions! Well done, Mr " + s.coachSurname + "!";
    } else {
        v.lines[1].role = RowRole::Champions;  // the own row stays pink whatever happens
        v.champions = champions + " are the champions.";
    }

    // With no own row the position is 0 and ownFinish stays empty. Example: fourth with 1 point
    // reads "... finished 4th with 1 point."
    if (const int own = ownRowPosition(s); own != 0) {
        const TableRow& row = s.table[own];
        const int points = row.read(TableColumn::Points);
        v.ownFinish = text::trimmedRight(row.name) + " finished " + text::ordinal(own) + " with " +
                      text::plain(points) + (points == 1 ? " point." : " points.");
    }
    v.topScorer = topScorerText(s);
    v.positions = s.ownPositions;
    v.history = historyRows(m_game.history);
    return v;
}

Next EndOfSeason::pressNewSeason() {
    m_game.audio.play(Cue::Ding);
    return Screen::TitlePage;
}
