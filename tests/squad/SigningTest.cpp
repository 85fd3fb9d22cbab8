/*
 * Tests for signing a trialist across three pages that share one game: the trialist list, the
 * release screen where a squad lad makes room, and the squad statistics page. The game starts with
 * the three offers fixed to pool entries 4, 7 and 9. Signing takes two steps: pressSign on the
 * trialist page records chosenTrialist and leads to the Reject screen, then pressRelease there
 * swaps the trialist's record with the released lad's and sets trialistSigned, while pressCancel
 * leaves the squad and pool as they were. Once trialistSigned is set, any further Sign that week
 * stays on the page with a memo.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "squad/ReleaseScreen.h"
#include "squad/SquadStats.h"
#include "squad/Trialists.h"
#include "support/Fixtures.h"

namespace {

class SigningRules : public ::testing::Test {
  protected:
    void SetUp() override {
        // Pool entries for the three rows, so pressSign(n) chooses offer n: pressSign(2) sets
        // chosenTrialist to 7.
        FixtureDraws draws;
        draws.offer1 = 4;
        draws.offer2 = 7;
        draws.offer3 = 9;
        t.startNewGame(draws);
    }

    // Compares only the squad records and appearances of slots 1 to kSquadSize, the pool and
    // trialistSigned; chosenTrialist is left out because pressing Sign sets it before any cancel.
    void expectSquadAndPoolAsBefore(const GameState& before) {
        for (int slot = 1; slot <= kSquadSize; ++slot) {
            EXPECT_EQ(t.state().squad[slot].squadData, before.squad[slot].squadData);
            EXPECT_EQ(t.state().squad[slot].squadPlayed, before.squad[slot].squadPlayed);
        }
        EXPECT_EQ(t.state().trialistData, before.trialistData);
        EXPECT_EQ(t.state().trialistSigned, before.trialistSigned);
    }

    TestGame t;
    Trialists trialists{t.game};
    ReleaseScreen release{t.game};
    SquadStats stats{t.game};
};

TEST_F(SigningRules, TrialistScreenShowsTheThreeOffers) {
    const TrialistsView& view = trialists.show();
    EXPECT_EQ(view.rows[1].name, "Ravi Chaudhry");
    EXPECT_EQ(view.rows[1].age, "14");
    EXPECT_EQ(view.rows[1].position, "Midfielder");
    EXPECT_EQ(view.rows[1].prospects, "prospects5.png");
    EXPECT_EQ(view.rows[2].name, "Owen Hargreaves");
    EXPECT_EQ(view.rows[3].name, "Noah Braithwaite");
    EXPECT_EQ(view.memo, "");
    EXPECT_EQ(trialists.pressMainMenu(), Screen::Main);
}

TEST_F(SigningRules, CancelledSigningChangesNothingAndAnotherMayBeSigned) {
    const GameState before = t.state();
    trialists.show();
    // Sign on row 2 records pool entry 7, offer2, before anything is swapped.
    EXPECT_EQ(trialists.pressSign(2), Screen::Reject);
    EXPECT_EQ(t.state().chosenTrialist, 7);
    release.show();
    EXPECT_EQ(release.pressCancel(), Screen::Main);
    expectSquadAndPoolAsBefore(before);

    trialists.show();
    EXPECT_EQ(trialists.pressSign(3), Screen::Reject);
    EXPECT_EQ(t.state().chosenTrialist, 9);
    // Three Dings for the three presses, Sign, Cancel and Sign, and no Wrong.
    EXPECT_EQ(t.audio.cues, std::vector<Cue>(3, Cue::Ding));
}

TEST_F(SigningRules, ReleaseSwapsTheLadWithTheTrialistAndClosesTheWeeksSigning) {
    SquadSlot& second = t.state().squad[2];
    second.squadPlayed = 5;
    second.squadScored = 2;
    second.squadAssists = 3;
    second.squadMOM = 1;
    second.squadAvRating = 6.75;
    // Every per-match and season value is made non-zero so that each one can be seen reset after
    // the signing.
    second.matchRatings = {0, 7, 4};
    second.ratingTotal = 30;
    second.ratedMatches = 5;
    second.playedThisMatch = true;
    const PlayerRecord releasedLad = second.squadData;
    const PlayerRecord trialist = t.state().trialistData[7];

    trialists.show();
    ASSERT_EQ(trialists.pressSign(2), Screen::Reject);
    // Release rows carry a leading space on name and position but not on age, played or scored.
    EXPECT_EQ(release.show().rows[2].name, " Joe Ramsbottom");
    EXPECT_EQ(release.view().rows[2].age, "14");
    EXPECT_EQ(release.view().rows[2].position, " Defender");
    EXPECT_EQ(release.view().rows[2].played, "5");
    EXPECT_EQ(release.view().rows[2].scored, "2");
    EXPECT_EQ(release.pressRelease(2), Screen::Main);

    const SquadSlot& signed_ = t.state().squad[2];
    // The swap: the trialist's record moves into slot 2 and the released lad's record into pool
    // entry 7, where the trialist was.
    EXPECT_EQ(signed_.squadData, trialist);
    EXPECT_EQ(t.state().trialistData[7], releasedLad);
    EXPECT_EQ(signed_.matchRatings, (std::array<int, 3>{}));
    EXPECT_EQ(signed_.squadPlayed, 0);
    EXPECT_EQ(signed_.squadScored, 0);
    EXPECT_EQ(signed_.squadAssists, 0);
    EXPECT_EQ(signed_.squadMOM, 0);
    EXPECT_EQ(signed_.squadAvRating, 0.0);
    EXPECT_EQ(signed_.ratingTotal, 0);
    EXPECT_EQ(signed_.ratedMatches, 0);
    EXPECT_FALSE(signed_.playedThisMatch);
    EXPECT_EQ(t.state().trialistSigned, 1);

    // The statistics show the newcomer in the released lad's row with a clean sheet.
    const StatsRowView& row = stats.show().rows[2];
    EXPECT_EQ(row.name, "Owen Hargreaves");
    EXPECT_EQ(row.prospects, "prospects3.png");
    // The five values joined, "0" four times and "0.00", checked in one comparison.
    EXPECT_EQ(row.played + row.assists + row.scored + row.mom + row.avRating, "00000.00");

    // The released lad stands in the pool in the trialist's row, already this week.
    EXPECT_EQ(trialists.show().rows[2].name, "Joe Ramsbottom");

    // A second signing in the same week is refused.
    t.audio.cues.clear();
    // trialistSigned is 1, so any row is refused with Stay and a Wrong cue.
    EXPECT_EQ(trialists.pressSign(1), Stay);
    EXPECT_EQ(trialists.view().memo, "You are only allowed to sign one trialist a week.");
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Wrong});
    // The refused press leaves chosenTrialist at 7 from the signing.
    EXPECT_EQ(t.state().chosenTrialist, 7);
    // Showing the page again clears the memo; the refusal then repeats for row 3.
    EXPECT_EQ(trialists.show().memo, "");
    EXPECT_EQ(trialists.pressSign(3), Stay);
    EXPECT_EQ(trialists.view().memo, "You are only allowed to sign one trialist a week.");
}

TEST_F(SigningRules, UnavailableLadCannotBeReleased) {
    t.state().squad[5].squadUnavailable = 1;
    trialists.show();
    trialists.pressSign(1);
    // Taken after Sign, so it is the state a refused release must keep.
    const GameState before = t.state();
    release.show();
    // The heading names offer1's trialist, the one chosen by pressSign(1).
    EXPECT_EQ(release.view().signing, "Signing Ravi Chaudhry: who makes room for him?");
    EXPECT_TRUE(release.view().rows[5].unavailable);
    EXPECT_FALSE(release.view().rows[4].unavailable);
    t.audio.cues.clear();
    // An unavailable lad cannot make room: Stay, a Wrong cue and the memo, with nothing swapped.
    EXPECT_EQ(release.pressRelease(5), Stay);
    EXPECT_EQ(release.view().memo, "Player Unavailable");
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Wrong});
    expectSquadAndPoolAsBefore(before);
    EXPECT_EQ(release.show().memo, "");

    // Any available lad can be released after a refusal, and the trialist lands in his slot.
    EXPECT_EQ(release.pressRelease(6), Screen::Main);
    EXPECT_EQ(t.state().squad[6].squadData[col::Name], "Ravi Chaudhry");
}

TEST_F(SigningRules, StatisticsListTheSeasonInSlotOrder) {
    SquadSlot& lad = t.state().squad[9];
    lad.squadPlayed = 12;
    lad.squadAssists = 4;
    lad.squadScored = 7;
    lad.squadMOM = 2;
    lad.squadAvRating = 7.0;
    const SquadStatsView& view = stats.show();
    // Row 1 is the slot 1 lad with no games yet, so his average shows as "0.00".
    EXPECT_EQ(view.rows[1].name, "Billy Thackeray");
    EXPECT_EQ(view.rows[1].avRating, "0.00");
    EXPECT_EQ(view.rows[1].played, "0");
    EXPECT_EQ(view.rows[9].name, "George Tully");
    EXPECT_EQ(view.rows[9].played, "12");
    EXPECT_EQ(view.rows[9].assists, "4");
    EXPECT_EQ(view.rows[9].scored, "7");
    EXPECT_EQ(view.rows[9].mom, "2");
    EXPECT_EQ(view.rows[9].avRating, "7.00");
    EXPECT_EQ(view.rows[9].prospects, "prospects3.png");
    // Continue from the statistics leads to the league tables, with one Ding.
    EXPECT_EQ(stats.pressContinue(), Screen::Tables);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

}  // namespace
