/*
 * Records each finished season and turns the records into text. topScorers finds the squad's
 * highest season goal count and every lad who reached it. topScorerText phrases this for the end
 * page, recordSeason stores it with the own place, points and champions, and historyRows lays out
 * every kept season as a row.
 */
#include "core/league/SeasonHistory.h"

#include <algorithm>
#include <vector>

#include "core/game/Game.h"
#include "core/game/Text.h"
#include "core/league/Standings.h"

namespace {

std::string goals(int n) {
    return text::plain(n) + (n == 1 ? " goal" : " goals");
}

struct TopScorers {
    std::string names;  // joined as a sentence says them
    int goals = 0;
    bool several = false;
};

TopScorers topScorers(const GameState& s) {
    TopScorers top;
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        // Starting from 0 means a squad in which nobody scored returns no names and 0 goals.
        top.goals = std::max(top.goals, s.squad[slot].season.scored);
    }
    if (top.goals == 0) {
        return top;
    }
    std::vector<std::string> names;
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        if (s.squad[slot].season.scored == top.goals) {
            names.push_back(s.squad[slot].name);
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // Example: three names join as "A, B and C", and two as "A and B".
            top.names += i + 1 == names.size() ? " and " : ", ";
        }
        top.names += names[i];
    }
    top.several = names.size() > 1;
    return top;
}

}  // namespace

std::string topScorerText(const GameState& s) {
    const TopScorers top = topScorers(s);
    if (top.goals == 0) {
        return "Nobody in the squad scored a league goal this season.";
    }
    if (!top.several) {
        return "Top scorer: " + top.names + " with " + goals(top.goals) + ".";
    }
    return "Top scorers: " + top.names + " with " + goals(top.goals) + " each.";
}

void recordSeason(Game& game) {
    GameState& s = game.state;
    // Sorting first makes row 1 the champions and gives the own club its final place.
    sortLeagueTable(s);
    const int own = ownRowPosition(s);
    SeasonRecord record;
    // Seasons are numbered from 1 in the order they are appended.
    record.season = static_cast<int>(game.history.seasons.size()) + 1;
    record.position = own;
    // With no own row the record keeps place 0 and 0 points, and the history row shows "-" for the
    // place.
    record.points = own != 0 ? s.table[own].read(TableColumn::Points) : 0;
    record.champions = text::trimmedRight(s.table[1].name);
    const TopScorers top = topScorers(s);
    record.topScorers = top.names;
    record.topScorerGoals = top.goals;
    game.history.seasons.push_back(std::move(record));
}

std::vector<HistoryRowView> historyRows(const SeasonHistory& history) {
    std::vector<HistoryRowView> rows;
    for (const SeasonRecord& record : history.seasons) {
        // Title seasons are marked as champions. The other rows alternate by their index in the
        // list, so a title row still counts toward the alternation.
        rows.push_back({text::plain(record.season),
                        record.position == 0 ? "-" : text::ordinal(record.position),
                        text::plain(record.points), record.champions,
                        record.topScorerGoals == 0
                            ? "-"
                            : record.topScorers + " (" + text::plain(record.topScorerGoals) + ")",
                        record.position == 1   ? RowRole::Champions
                        : rows.size() % 2 == 0 ? RowRole::OddLine
                                               : RowRole::EvenLine});
    }
    return rows;
}
