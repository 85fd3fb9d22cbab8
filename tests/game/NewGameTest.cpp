/*
 * Checks what NewGame leaves in the game state. It covers the starting values from the data folder
 * and scripted draws, the own club's marked table row and round one's preparation, and the real
 * squad file's ages. It also checks that a second start wipes the first, and that a bad squad file
 * throws before any state changes.
 */
#include <gtest/gtest.h>

#include "game/NewGame.h"
#include "game/SquadFile.h"
#include "support/Fixtures.h"

namespace {

TEST(NewGame, GivesEveryStartingValue) {
    TestGame t;
    scriptFixture(t.random, {});
    NewGame(t.game, sourceDataDirectory());
    const GameState& s = t.state();

    EXPECT_EQ(s.coachForename, "Zovuva");
    EXPECT_EQ(s.coachSurname, "DuvIdazoz");
    for (int r = 1; r <= 20; ++r) {
        EXPECT_EQ(s.results[r], "---") << r;  // 19 and 20 too, though the season has 18
    }
    // Venues at both ends of the season: rounds 1 and 17 give 1, rounds 2 and 18 give 2.
    EXPECT_EQ(s.venue[1], 1);
    EXPECT_EQ(s.venue[2], 2);
    EXPECT_EQ(s.venue[17], 1);
    EXPECT_EQ(s.venue[18], 2);
    EXPECT_EQ(s.clubNames[7], "BRISTON RANGERS");
    // Full names keep their padding spaces as read from the data.
    EXPECT_EQ(s.clubData[2].fullName, "RONKSLEY BOYS    ");
    EXPECT_EQ(s.clubData[6].coach, "Mrs Julie Bentley");
    EXPECT_EQ(s.round, 1);
    EXPECT_EQ(s.returnLegIndex, 1);
    EXPECT_EQ(s.sortMode, 3);
    EXPECT_EQ(s.teamCount, 10);
    EXPECT_EQ(s.pitchTypes[5], "frosty");
    // dataPath is the folder given to NewGame with a slash added at its end.
    EXPECT_EQ(s.dataPath, sourceDataDirectory().string() + "/");
    EXPECT_EQ(s.newsItem, 0);
    EXPECT_EQ(s.chosenTrialist, 0);
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        EXPECT_EQ(s.squad[slot].squadPlayed, 0);
        EXPECT_EQ(s.squad[slot].squadAvRating, 0.0);
        EXPECT_EQ(s.oppGoals[slot], 0);
    }
}

TEST(NewGame, MarksTheOwnRowAndPreparesRoundOne) {
    TestGame t;
    // The script sets the draw that picks the week's unavailable lad; the count below proves that
    // slot 5 is the only one marked.
    scriptFixture(t.random, {.unavailable = 5});
    NewGame(t.game, sourceDataDirectory());
    const GameState& s = t.state();

    // The own club's row ends in a star and is 43 characters long; every other row is 42, and a
    // long club name is shortened to fit.
    EXPECT_EQ(s.tableRows[1].text(), "BRENTWOOD      0   0   0   0   0   0   0  *");
    EXPECT_EQ(s.tableRows[7].text(), "BRISTON RGRS   0   0   0   0   0   0   0  ");
    for (int c = 2; c <= kClubCount; ++c) {
        EXPECT_EQ(s.tableRows[c].text().size(), 42u);
    }
    EXPECT_EQ(s.ownClubName, "BRENTWOOD      ");
    EXPECT_EQ(s.seasonDay, 7);  // the preparation ran exactly once
    // Round one's opponent is the club in table row 2, copied as its row text.
    EXPECT_EQ(s.oppTableRow, s.tableRows[2].text());
    int unavailable = 0;
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        unavailable += s.squad[slot].squadUnavailable;
    }
    EXPECT_EQ(unavailable, 1);
    EXPECT_EQ(s.squad[5].squadUnavailable, 1);
    // A remaining() of 0 shows the set-up used every scripted draw.
    EXPECT_EQ(t.random.remaining(), 0u);
}

TEST(NewGame, ReadsTheRealSquadDataFile) {
    TestGame t;
    t.startNewGame();
    const GameState& s = t.state();
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        EXPECT_FALSE(s.squad[slot].squadData[col::Name].empty());
        // stoi throws on an age that is not a number, which fails the test.
        const int age = std::stoi(s.squad[slot].squadData[col::Age]);
        EXPECT_TRUE(age >= 13 && age <= 15) << age;
    }
    EXPECT_EQ(s.oppSquad[1][oppcol::Played], " 0");
    EXPECT_EQ(s.oppSquad[12][oppcol::Scored], " 0");
    EXPECT_FALSE(s.trialistData[11][col::ProspectsPicture].empty());
}

TEST(NewGame, ASecondNewGameStartsAfresh) {
    TestGame t;
    t.startNewGame();
    t.state().round = 7;
    t.state().squad[3].squadScored = 4;
    t.startNewGame();
    EXPECT_EQ(t.state().round, 1);
    EXPECT_EQ(t.state().squad[3].squadScored, 0);
    EXPECT_EQ(t.state().seasonDay, 7);
}

// The file holds text the loader rejects, so NewGame must throw squadfile::Error before touching
// state, and round 5 survives.
TEST(NewGame, BadSquadFileLeavesTheGameUntouched) {
    TempDir dir;
    dir.write("sl.pxd", "065066");
    TestGame t;
    t.startNewGame();
    t.state().round = 5;
    EXPECT_THROW(NewGame(t.game, dir.path()), squadfile::Error);
    EXPECT_EQ(t.state().round, 5);
}

}  // namespace
