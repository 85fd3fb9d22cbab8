/*
 * Tests startNewGame. Scripted draws make the starting values fixed, so names, results, table rows
 * and the first round's preparation can be checked exactly. Further tests cover reading the real
 * squad file, starting a second game over the first, and a bad squad file that throws and leaves
 * the earlier game as it was.
 */
#include <gtest/gtest.h>

#include "core/game/NewGame.h"
#include "core/game/SquadFile.h"
#include "support/Fixtures.h"

namespace {

TEST(NewGame, GivesEveryStartingValue) {
    TestGame t;
    // With no draws named, the scripted fixture draws take their defaults.
    scriptFixture(t.random, {});
    startNewGame(t.game, sourceDataDirectory());
    const GameState& s = t.state();

    EXPECT_EQ(s.coachForename, "Zovuva");
    EXPECT_EQ(s.coachSurname, "DuvIdazoz");
    for (int r = 1; r <= kRounds; ++r) {
        EXPECT_EQ(s.results[r], "---") << r;
    }
    // At home in odd rounds, away in even ones.
    for (const auto& [round, home] : {std::pair{1, true}, {2, false}, {17, true}, {18, false}}) {
        // s is a const view of the same state, so rounds written through t.state() show up in s.
        t.state().round = round;
        EXPECT_EQ(s.ownClubAtHome(), home) << round;
    }
    t.state().round = 1;
    EXPECT_EQ(s.clubs[7].name, "BRISTON RANGERS");
    EXPECT_EQ(s.clubs[2].fullName, "RONKSLEY BOYS    ");
    EXPECT_EQ(s.clubs[6].coach, "Mrs Julie Bentley");
    EXPECT_EQ(s.round, 1);
    EXPECT_EQ(s.returnLegIndex, 1);
    EXPECT_STREQ(pitchWord(5), "frosty");
    EXPECT_EQ(s.newsItem, 0);
    EXPECT_EQ(s.chosenTrialist, 0);
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        EXPECT_EQ(s.squad[slot].season.played, 0);
        EXPECT_EQ(s.squad[slot].season.averageRating(), 0.0);
        EXPECT_EQ(s.opposition[slot].goals, 0);
    }
}

TEST(NewGame, MarksTheOwnRowAndPreparesRoundOne) {
    TestGame t;
    scriptFixture(t.random, {.unavailable = 5});
    startNewGame(t.game, sourceDataDirectory());
    const GameState& s = t.state();

    // The own club's row ends in an asterisk where the others end in a space. Every row is 42
    // characters, with the name cut to 15 ("BRISTON RGRS").
    EXPECT_EQ(s.table[1].text(), "BRENTWOOD      0   0   0   0   0   0   0  *");
    EXPECT_EQ(s.table[7].text(), "BRISTON RGRS   0   0   0   0   0   0   0  ");
    for (int c = 2; c <= kClubCount; ++c) {
        EXPECT_EQ(s.table[c].text().size(), 42u);
    }
    EXPECT_EQ(s.ownClubName, "BRENTWOOD      ");
    // Preparing a round adds to the season day: 7 here, and 14 after round 2 in the next-fixture
    // tests.
    EXPECT_EQ(s.seasonDay, 7);  // the preparation ran exactly once
    EXPECT_EQ(s.opponentTableRow, s.table[2].text());
    int unavailable = 0;
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        unavailable += s.squad[slot].unavailable;
    }
    EXPECT_EQ(unavailable, 1);
    EXPECT_TRUE(s.squad[5].unavailable);
    // Every scripted draw was used and none were left over, so the start made exactly the draws
    // the script expects.
    EXPECT_EQ(t.random.remaining(), 0u);
}

TEST(NewGame, ReadsTheRealSquadDataFile) {
    TestGame t;
    t.startNewGame();
    const GameState& s = t.state();
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        EXPECT_FALSE(s.squad[slot].name.empty());
        // std::stoi throws on an age that is not a number, which fails the test.
        const int age = std::stoi(s.squad[slot].age);
        EXPECT_TRUE(age >= 13 && age <= 15) << age;
    }
    EXPECT_EQ(s.opposition[1].played, " 0");
    EXPECT_EQ(s.opposition[12].scored, " 0");
    EXPECT_FALSE(s.trialists[11].prospectsPicture.empty());
}

TEST(NewGame, ASecondNewGameStartsAfresh) {
    TestGame t;
    t.startNewGame();
    t.state().round = 7;
    t.state().squad[3].season.scored = 4;
    t.startNewGame();
    EXPECT_EQ(t.state().round, 1);
    EXPECT_EQ(t.state().squad[3].season.scored, 0);
    EXPECT_EQ(t.state().seasonDay, 7);
}

TEST(NewGame, BadSquadFileLeavesTheGameUntouched) {
    TempDir dir;
    dir.write("sl.pxd", "065066");
    TestGame t;
    t.startNewGame();
    t.state().round = 5;
    // The game is started first and moved to round 5, so an unchanged round shows the failed start
    // altered nothing.
    EXPECT_THROW(startNewGame(t.game, dir.path()), squadfile::Error);
    EXPECT_EQ(t.state().round, 5);
}

}  // namespace
