/*
 * Builds the end-of-season view from the game state: it runs SRTBLES on the state, turns the table
 * into display lines, names the champions, states the own club's finish and points, and names the
 * squad's top scorer or scorers. show rewrites m_view on every call, so view() only has content
 * after show has run. pressNewSeason plays a ding and returns the title page.
 */
#include "league/EndOfSeason.h"

#include <algorithm>
#include <vector>

#include "game/Game.h"
#include "game/Text.h"
#include "league/Standings.h"

namespace {

constexpr Rgb kChampionsGold{255, 228, 150};

// Drops trailing spaces only, so "Dryden Dynamos   " becomes "Dryden Dynamos"; a name made only of
// spaces, or an empty one, gives an empty string.
std::string trimmed(const std::string& name) {
    const auto end = name.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

// The last-two-digits check sends 11, 12 and 13 to "th": 12 gives "12th" and 112 gives "112th",
// while 22 gives "22nd" and 101 gives "101st".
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

// Makes two passes over slots 1..kSquadSize: the first finds the highest squadScored, the second
// collects every player with that count in slot order. Because best starts at 0, a season without
// goals stops at the early return.
std::string topScorerText(const GameState& s) {
    int best = 0;
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        best = std::max(best, s.squad[slot].squadScored);
    }
    if (best == 0) {
        return "Nobody in the squad scored a league goal this season.";
    }
    std::vector<std::string> names;
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        if (s.squad[slot].squadScored == best) {
            names.push_back(s.squad[slot].squadData[col::Name]);
        }
    }
    if (names.size() == 1) {
        return "Top scorer: " + names.front() + " with " + goals(best) + ".";
    }
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // The last joint is " and " and every other one is ", ", so three names A, B and C
            // give "A, B and C".
            list += i + 1 == names.size() ? " and " : ", ";
        }
        list += names[i];
    }
    return "Top scorers: " + list + " with " + goals(best) + " each.";
}

}  // namespace

const EndOfSeasonView& EndOfSeason::show() {
    GameState& s = m_game.state;
    SRTBLES(s);

    EndOfSeasonView v;
    v.lines = tableLines(s);
    for (int i = 1; i <= kClubCount; ++i) {
        v.position[i] = text::plain(i);
    }

    const std::string champions = trimmed(s.tableRows[1].name);
    v.ownChampions = s.tableRows[1].own;
    if (!v.ownChampions) {
        // Only a champion that is not the own club gets the gold band.
        v.lines[1].band = kChampionsGold;  // the own row stays pink whatever happens
    }
    if (v.ownChampions) {
        v.champions = champions + " are the champions! Well done, Mr " + s.coachSurname + "!";
    } else {
        v.champions = champions + " are the champions.";
    }

    // An ownRowPosition result of 0 skips this block and leaves ownFinish empty. For example, own
    // row 3 with 1 point gives "<name> finished 3rd with 1 point."
    if (const int own = ownRowPosition(s); own != 0) {
        const TableRow& row = s.tableRows[own];
        v.ownFinish = trimmed(row.name) + " finished " + ordinal(own) + " with " +
                      text::plain(row.read(TableColumn::Points)) +
                      (row.read(TableColumn::Points) == 1 ? " point." : " points.");
    }
    v.topScorer = topScorerText(s);

    // The view is moved into m_view, so the returned reference stays valid until the next call to
    // show.
    m_view = std::move(v);
    return m_view;
}

Next EndOfSeason::pressNewSeason() {
    m_game.audio.play(Cue::Ding);
    return Screen::Titlepage;
}
