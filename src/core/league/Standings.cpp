#include "core/league/Standings.h"

#include <algorithm>

#include "core/game/GameState.h"

int ownRowPosition(const GameState& state) {
    for (int i = 1; i <= kClubCount; ++i) {
        if (state.table[i].own) {
            return i;
        }
    }
    return 0;
}

int clubRowPosition(const GameState& state, std::string_view clubName) {
    if (clubName.size() < 3) {
        return 0;
    }
    for (int i = 1; i <= kClubCount; ++i) {
        if (state.table[i].isClub(clubName)) {
            return i;
        }
    }
    return 0;
}

namespace {

// More points first, then the greater goal difference.
bool aboveInTheTable(const TableRow& a, const TableRow& b) {
    const int pointsA = a.read(TableColumn::Points);
    const int pointsB = b.read(TableColumn::Points);
    if (pointsA != pointsB) {
        return pointsA > pointsB;
    }
    return a.goalDifference() > b.goalDifference();
}

}  // namespace

void sortLeagueTable(GameState& state) {
    // A stable sort gives exactly the order of exchanging neighbours until no pair is
    // out of order: equal rows are never exchanged.
    std::stable_sort(state.table.begin() + 1, state.table.end(), aboveInTheTable);
}

int ownLeaguePosition(const GameState& state) {
    GameState sorted;
    sorted.table = state.table;
    sortLeagueTable(sorted);
    return ownRowPosition(sorted);
}
