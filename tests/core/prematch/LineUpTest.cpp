/*
 * Checks the line-up screen, which shows both team sheets and coaches for the week's fixture.
 * showRound sets the round and returnLegIndex, decideSides then picks the opponent and which side
 * is at home, and view() reads the result. The cases cover early and late rounds, at home and
 * away. Further tests check that the sheet follows the squad's current order, that continue resets
 * the match clock and draws injury time, and that after the last round there is no opponent.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/game/NextFixture.h"
#include "core/prematch/LineUp.h"
#include "support/Fixtures.h"

namespace {

// Index 0 is empty so index i lines up with shirt number i on the sheet; kOppLads follows the same
// layout.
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

class LineUpRules : public ::testing::Test {
  protected:
    void SetUp() override { t.startNewGame(); }

    // The season as the round results leave it, then the coach goes to the match.
    LineUpView showRound(int round) {
        t.state().round = round;
        // Rounds past 10 get round - 9, e.g. round 15 gives 6 and round 18 gives 9; earlier rounds
        // keep 1.
        t.state().returnLegIndex = round > 10 ? round - 9 : 1;
        decideSides(t.state());
        return lineUp.view();
    }

    TestGame t;
    LineUp lineUp{t.game};
};

struct FixtureCase {
    int round;
    const char* opponentName;
    bool home;
    const char* oppCoach;
};

TEST_F(LineUpRules, NamesBothSidesOfEveryKindOfRound) {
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
        const LineUpView view = showRound(c.round);
        const GameState& s = t.state();
        EXPECT_EQ(s.opponentName, c.opponentName);
        // The own club's stored name is padded with trailing blanks, so the comparisons include
        // them.
        const std::string own = "BRENTWOOD      ";
        EXPECT_EQ(s.homeTeamName, c.home ? own : c.opponentName);
        EXPECT_EQ(s.awayTeamName, c.home ? c.opponentName : own);
        EXPECT_EQ(view.homeTeam, " " + s.homeTeamName);
        EXPECT_EQ(view.awayTeam, " " + s.awayTeamName);

        // The own lads sit on the home sheet at home and on the away sheet otherwise, so the
        // sheets are chosen by c.home.
        const auto& ownSheet = c.home ? view.homeNames : view.awayNames;
        const auto& oppSheet = c.home ? view.awayNames : view.homeNames;
        for (int i = 1; i <= 9; ++i) {
            EXPECT_EQ(ownSheet[i], kOwnLads[i]);
            EXPECT_EQ(oppSheet[i], kOppLads[i]);
        }
        EXPECT_EQ(c.home ? view.homeCoach : view.awayCoach, kOwnCoach);
        EXPECT_EQ(c.home ? view.awayCoach : view.homeCoach, c.oppCoach);
    }
}

TEST_F(LineUpRules, ShowsTheTeamAsPickedOnTheSquadScreen) {
    decideSides(t.state());
    // The view reads squad order at call time, so the lad moved into slot 2 is listed as number 2
    // and the swapped-out lad appears nowhere in the nine.
    std::swap(t.state().squad[2], t.state().squad[11]);  // a reserve comes into the six
    t.state().coachForename = "Sam";
    const LineUpView view = lineUp.view();
    EXPECT_EQ(view.homeNames[2], " 2. Jake Summerbee");
    EXPECT_EQ(view.homeCoach, " Mr Sam DuvIdazoz");
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(view.homeNames[i].find("Joe Ramsbottom"), std::string::npos);
    }
}

TEST_F(LineUpRules, ContinueSetsUpAFreshFixture) {
    decideSides(t.state());
    lineUp.view();
    // view() plays no cue; the single Ding later comes from pressContinue.
    EXPECT_TRUE(t.audio.cues.empty());
    t.state().squad[1].season.played = 4;
    t.game.match.minute = 20;  // what last week's match left
    // Scripts the next draw as 2 from the range 0 to 4, which comes out as the injury minutes.
    t.random.willDraw(2, 0, 4);
    EXPECT_EQ(lineUp.pressContinue(), Screen::Match);
    // Continue sets the minute back to 1 whatever the previous match left, and counts one more
    // game played for slot 1 (4 becomes 5).
    EXPECT_EQ(t.game.match.minute, 1);
    EXPECT_EQ(t.game.match.injuryMinutes, 2);
    EXPECT_EQ(t.state().squad[1].season.played, 5);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

TEST_F(LineUpRules, AfterTheLastRoundThereIsNoClubToLookUp) {
    // Round 19 leaves opponentName empty, so the away column holds only its leading blank and no
    // coach is found.
    const LineUpView view = showRound(19);
    EXPECT_EQ(t.state().opponentName, "");
    EXPECT_EQ(view.homeTeam, " BRENTWOOD      ");
    EXPECT_EQ(view.awayTeam, " ");
    EXPECT_EQ(view.awayCoach, "");
}

}  // namespace
