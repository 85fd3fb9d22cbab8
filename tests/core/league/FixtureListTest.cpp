/*
 * Tests the fixture list page. Its view gives each round's opponent and that round's score from
 * the game state's results, or "---" for a round not yet played. Lines take alternating odd and
 * even roles. Continue plays a ding and returns to the league table.
 */
#include <gtest/gtest.h>

#include "core/league/FixtureList.h"
#include "support/Fixtures.h"

namespace {

class FixtureListRules : public ::testing::Test {
  protected:
    void SetUp() override { t.startNewGame(); }
    TestGame t;
    FixtureList list{t.game};
};

TEST_F(FixtureListRules, EveryClubTwiceInClubOrderEachHalfFromTheTop) {
    const char* opponents[9] = {" Ronksley Boys",  " Oldcastle Juniors", " Slateburn Rovers",
                                " Dryden Dynamos", " East Bromford",     " Briston Rangers",
                                " Bramley Aurora", " Cowden Youth",      " Hemsowrth Hounds"};
    const FixtureListView v = list.view();
    for (int round = 1; round <= kRounds; ++round) {
        // Nine opponents fill the rounds in turn, so round 10 starts again at the top: (10 - 1) %
        // 9 = 0 gives Ronksley.
        const int line = (round - 1) % 9;
        EXPECT_EQ(v.opponent[round], opponents[line]) << round;
        EXPECT_EQ(v.result[round], "---") << round;
        EXPECT_EQ(v.role[round], line % 2 == 0 ? RowRole::OddLine : RowRole::EvenLine);
    }
}

TEST_F(FixtureListRules, ShowsTheScoresPlayedSoFarEachTimeItIsShown) {
    // The first view is taken before any score exists, and the second must still show the new
    // scores, so each view reads the results afresh.
    list.view();
    t.state().results[1] = " 2- 0";
    t.state().results[2] = " 1- 3";  // an away defeat, own goals first
    const FixtureListView v = list.view();
    EXPECT_EQ(v.result[1], " 2- 0");
    EXPECT_EQ(v.result[2], " 1- 3");
    EXPECT_EQ(v.result[3], "---");
}

TEST_F(FixtureListRules, ContinueClicksAndReturnsToTheTable) {
    EXPECT_EQ(list.pressContinue(), Screen::LeagueTable);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

}  // namespace
