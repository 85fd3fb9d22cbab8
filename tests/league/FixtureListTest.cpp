/*
 * Checks the fixture list view. It shows nine opponents in club order, repeated for the second
 * half, with bands alternating light blue and light yellow by line. Results are read afresh from
 * state on every show(), and labels are numbered down from 18.
 */
#include <gtest/gtest.h>

#include "league/FixtureList.h"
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
    const FixtureListView& v = list.show();
    for (int round = 1; round <= kRounds; ++round) {
        const int line = (round - 1) % 9;
        EXPECT_EQ(v.opponent[round], opponents[line]) << round;
        EXPECT_EQ(v.result[round], "---") << round;
        EXPECT_EQ(v.band[round], line % 2 == 0 ? colours::LightBlue : colours::LightYellow);
    }
    // The opponent labels count down from the top of the left column.
    EXPECT_EQ(FixtureList::labelNumber(1), 18);
    EXPECT_EQ(FixtureList::labelNumber(9), 10);
    EXPECT_EQ(FixtureList::labelNumber(10), 9);
    // The four points fit 19 minus the round: round 1 sits in label 18 and round 18 in label 1.
    EXPECT_EQ(FixtureList::labelNumber(18), 1);
}

TEST_F(FixtureListRules, ShowsTheScoresPlayedSoFarEachTimeItIsShown) {
    list.show();
    t.state().results[1] = " 2- 0";
    t.state().results[2] = " 1- 3";  // an away defeat, own goals first
    const FixtureListView& v = list.show();
    EXPECT_EQ(v.result[1], " 2- 0");
    EXPECT_EQ(v.result[2], " 1- 3");
    // A round not yet played keeps the placeholder.
    EXPECT_EQ(v.result[3], "---");
}

TEST_F(FixtureListRules, ContinueClicksAndReturnsToTheTable) {
    EXPECT_EQ(list.pressContinue(), Screen::Tables);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

}  // namespace
