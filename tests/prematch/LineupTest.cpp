/*
 * Tests the Lineup model across the season: which club is the opponent in a given round, which
 * side is at home, and both team sheets and coaches. kOwnLads and kOppLads hold the expected sheet
 * lines. showRound first shows round 1, then moves the round and return-leg index and shows again,
 * the way the round results leave the state.
 */
#include <gtest/gtest.h>

#include <utility>

#include "game/NextFixture.h"
#include "prematch/Lineup.h"
#include "support/Fixtures.h"

namespace {

// Index 0 is empty so that indexes match the shirt numbers 1 to 9.
const char* const kOwnLads[10] = {"",
                                  " 1. Billy Thackeray",
                                  " 2. Joe Ramsbottom",
                                  " 3. Harry Pickersgill",
                                  " 4. Alfie Nwosu",
                                  " 5. Charlie Dent",
                                  " 6. Liam O'Rourke",
                                  " 7. Ethan Greenhalgh",
                                  " 8. Mohammed Iqbal",
                                  " 9. George Tully"};
const char* const kOppLads[10] = {"",
                                  " 1. Craig Brierley",
                                  " 2. Stuart Hebblethwaite",
                                  " 3. Wayne Sugden",
                                  " 4. Darren Pilkington",
                                  " 5. Gary Ackroyd",
                                  " 6. Lee Fothergill",
                                  " 7. Dean Micklethwaite",
                                  " 8. Scott Royle",
                                  " 9. Paul Entwistle"};
const char* const kOwnCoach = " Mr Zovuva DuvIdazoz";

class LineupRules : public ::testing::Test {
  protected:
    void SetUp() override { t.startNewGame(); }

    // The season as the round results leave it: round 1's line-up has been shown
    // (which names the opposition's lads), then the calendar moved on.
    const LineupView& showRound(int round) {
        lineup.show();
        t.state().round = round;
        // Rounds up to 10 use index 1; later rounds use round minus 9, so round 15 gives 6 and
        // round 18 gives 9.
        t.state().returnLegIndex = round > 10 ? round - 9 : 1;
        return lineup.show();
    }

    TestGame t;
    Lineup lineup{t.game};
};

struct FixtureCase {
    int round;
    const char* oppClubName;
    bool home;
    const char* oppCoach;
};

TEST_F(LineupRules, NamesBothSidesOfEveryKindOfRound) {
    // Rounds 1 and 10 face the same club with home and away swapped, as do rounds 9 and 18.
    const FixtureCase cases[] = {
        {1, "RONKSLEY BOYS  ", true, " Mr Vov Eravur"},
        {2, "OLDCASTLE JNRS ", false, " Mr Robert Hudson"},
        {9, "HEMSWORTH HNDS ", true, " Mr Fred Worsley"},
        {10, "RONKSLEY BOYS  ", false, " Mr Vov Eravur"},
        {15, "BRISTON RANGERS", true, " Mr Raj Sammer"},
        {18, "HEMSWORTH HNDS ", false, " Mr Fred Worsley"},
    };
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.round);
        const LineupView& view = showRound(c.round);
        const GameState& s = t.state();
        EXPECT_EQ(s.oppClubName, c.oppClubName);
        const std::string own = "BRENTWOOD      ";
        EXPECT_EQ(s.homeTeamName, c.home ? own : c.oppClubName);
        EXPECT_EQ(s.awayTeamName, c.home ? c.oppClubName : own);
        EXPECT_EQ(view.homeTeam, " " + s.homeTeamName);
        EXPECT_EQ(view.awayTeam, " " + s.awayTeamName);

        // The own lads fill the home sheet at home and the away sheet away.
        const auto& ownSheet = c.home ? view.homeName : view.awayName;
        const auto& oppSheet = c.home ? view.awayName : view.homeName;
        for (int i = 1; i <= 9; ++i) {
            EXPECT_EQ(ownSheet[i], kOwnLads[i]);
            EXPECT_EQ(oppSheet[i], kOppLads[i]);
        }
        EXPECT_EQ(c.home ? view.homeCoach : view.awayCoach, kOwnCoach);
        EXPECT_EQ(c.home ? view.awayCoach : view.homeCoach, c.oppCoach);
    }
}

TEST_F(LineupRules, ShowsTheTeamAsPickedOnTheSquadScreen) {
    lineup.show();
    // Joe Ramsbottom was in slot 2, so after the swap he must not appear on any of the nine lines.
    std::swap(t.state().squad[2], t.state().squad[11]);  // a reserve comes into the six
    t.state().coachForename = "Sam";
    const LineupView& view = lineup.show();
    EXPECT_EQ(view.homeName[2], " 2. Jake Summerbee");
    EXPECT_EQ(view.homeCoach, " Mr Sam DuvIdazoz");
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(view.homeName[i].find("Joe Ramsbottom"), std::string::npos);
    }
}

TEST_F(LineupRules, ContinueAsksTheMatchScreenForAFreshFixture) {
    lineup.show();
    // show() plays no cue; only the button does.
    EXPECT_TRUE(t.audio.cues.empty());
    EXPECT_FALSE(t.state().matchSetUpPending);
    // Continue only raises matchSetUpPending; the match screen does the set-up when it opens.
    EXPECT_EQ(lineup.pressContinue(), Screen::TheMatch);
    EXPECT_TRUE(t.state().matchSetUpPending);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

TEST_F(LineupRules, AfterTheLastRoundThereIsNoClubToLookUp) {
    // Round 19 has no fixture, so the opponent name is empty and the away label is just the
    // leading blank.
    const LineupView& view = showRound(19);
    EXPECT_EQ(t.state().oppClubName, "");
    EXPECT_EQ(view.homeTeam, " BRENTWOOD      ");
    EXPECT_EQ(view.awayTeam, " ");
    EXPECT_EQ(view.awayCoach, "");
}

}  // namespace
