#include "core/league/EndOfSeason.h"

#include <algorithm>
#include <vector>

#include "core/game/Game.h"
#include "core/game/Text.h"
#include "core/league/Standings.h"

namespace {

std::string ordinal(int n) {
    const int lastTwo = n % 100;
    const int last = n % 10;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    }
    return text::plain(n) + suffix;
}

std::string goals(int n) {
    return text::plain(n) + (n == 1 ? " goal" : " goals");
}

std::string topScorerText(const GameState& s) {
    int best = 0;
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        best = std::max(best, s.squad[slot].season.scored);
    }
    if (best == 0) {
        return "Nobody in the squad scored a league goal this season.";
    }
    std::vector<std::string> names;
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        if (s.squad[slot].season.scored == best) {
            names.push_back(s.squad[slot].name);
        }
    }
    if (names.size() == 1) {
        return "Top scorer: " + names.front() + " with " + goals(best) + ".";
    }
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            list += i + 1 == names.size() ? " and " : ", ";
        }
        list += names[i];
    }
    return "Top scorers: " + list + " with " + goals(best) + " each.";
}

}  // namespace

EndOfSeasonView EndOfSeason::view() const {
    const GameState& s = m_game.state;
    EndOfSeasonView v;
    v.lines = tableLines(s);
    for (int i = 1; i <= kClubCount; ++i) {
        v.position[i] = text::plain(i);
    }

    const std::string champions = text::trimmedRight(s.table[1].name);
    v.ownChampions = s.table[1].own;
    if (v.ownChampions) {
        v.champions = champions + " are the champions! Well done, Mr " + s.coachSurname + "!";
    } else {
        v.lines[1].role = RowRole::Champions;  // the own row stays pink whatever happens
        v.champions = champions + " are the champions.";
    }

    if (const int own = ownRowPosition(s); own != 0) {
        const TableRow& row = s.table[own];
        const int points = row.read(TableColumn::Points);
        v.ownFinish = text::trimmedRight(row.name) + " finished " + ordinal(own) + " with " +
                      text::plain(points) + (points == 1 ? " point." : " points.");
    }
    v.topScorer = topScorerText(s);
    return v;
}

Next EndOfSeason::pressNewSeason() {
    m_game.audio.play(Cue::Ding);
    return Screen::TitlePage;
}
