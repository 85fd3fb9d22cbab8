#pragma once

#include <gtest/gtest.h>
#include <cstdio>
#include <set>
#include <string>

#include "core/game/GameState.h"

// The sums every table must keep: every club has played the rounds played, won, drawn
// and lost add up, the league's goals and results balance (each fixture counted once for
// and once against) and the points follow from the results.
inline void expectTheTableAddsUp(const GameState& s, int played) {
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    int points = 0;
    for (int i = 1; i <= kClubCount; ++i) {
        const TableRow& row = s.table[i];
        EXPECT_EQ(row.read(TableColumn::Played), played) << row.name;
        EXPECT_EQ(
            row.read(TableColumn::Won) + row.read(TableColumn::Drawn) + row.read(TableColumn::Lost),
            played)
            << row.name;
        EXPECT_EQ(row.read(TableColumn::Points),
                  3 * row.read(TableColumn::Won) + row.read(TableColumn::Drawn))
            << row.name;
        won += row.read(TableColumn::Won);
        drawn += row.read(TableColumn::Drawn);
        lost += row.read(TableColumn::Lost);
        goalsFor += row.read(TableColumn::GoalsFor);
        goalsAgainst += row.read(TableColumn::GoalsAgainst);
        points += row.read(TableColumn::Points);
    }
    EXPECT_EQ(won, lost);
    EXPECT_EQ(goalsFor, goalsAgainst);
    EXPECT_EQ(points, 3 * won + drawn);
    EXPECT_EQ(drawn % 2, 0);
}

// What must hold after every round, however the matches went: the table's sums, the own
// row agreeing with the scores the fixture list keeps, and twelve different lads.
inline void expectTheSeasonAddsUp(const GameState& s, int played) {
    expectTheTableAddsUp(s, played);

    // The own row against the scores the fixture list keeps, own goals first.
    int ownFor = 0;
    int ownAgainst = 0;
    for (int round = 1; round <= kRounds; ++round) {
        int mine = 0;
        int theirs = 0;
        if (round <= played) {
            ASSERT_EQ(std::sscanf(s.results[round].c_str(), " %d- %d", &mine, &theirs), 2)
                << s.results[round];
        } else {
            EXPECT_EQ(s.results[round], "---");
        }
        ownFor += mine;
        ownAgainst += theirs;
    }
    for (int i = 1; i <= kClubCount; ++i) {
        if (s.table[i].own) {
            EXPECT_EQ(s.table[i].read(TableColumn::GoalsFor), ownFor);
            EXPECT_EQ(s.table[i].read(TableColumn::GoalsAgainst), ownAgainst);
        }
    }

    std::set<std::string> lads;
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        EXPECT_FALSE(s.squad[slot].name.empty());
        lads.insert(s.squad[slot].name);
    }
    EXPECT_EQ(lads.size(), 12u);
}
