/*
 * Checks the trialist, release and squad statistics screens against one shared TestGame whose
 * first draws offer pool trialists 4, 7 and 9. Signing picks a trialist on the Trialists screen
 * and opens Release. Release either cancels or swaps a squad lad with the chosen trialist, and
 * then sets trialistSigned. That flag makes any later signing in the same week come back as Stay
 * with a refusal memo. The statistics screen reads the same squad, so each test can see a swap on
 * every screen at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/squad/Release.h"
#include "core/squad/SquadStatistics.h"
#include "core/squad/Trialists.h"
#include "support/Fixtures.h"

namespace {

class SigningRules : public ::testing::Test {
  protected:
    // The three draws become the offers in rows 1 to 3, so pressSign(2) chooses pool trialist 7
    // and pressSign(3) chooses trialist 9.
    void SetUp() override {
        FixtureDraws draws;
        draws.offer1 = 4;
        draws.offer2 = 7;
        draws.offer3 = 9;
        t.startNewGame(draws);
    }

    // A refused or cancelled step must leave every squad slot, the whole trialist pool and the
    // week's signing flag exactly as in the snapshot.
    void expectSquadAndPoolAsBefore(const GameState& before) {
        for (int slot = 1; slot <= kSquadSize; ++slot) {
            EXPECT_EQ(t.state().squad[slot], before.squad[slot]);
        }
        EXPECT_EQ(t.state().trialists, before.trialists);
        EXPECT_EQ(t.state().trialistSigned, before.trialistSigned);
    }

    // Members are built in declaration order, so t and its game exist before the three screens
    // take t.game.
    TestGame t;
    Trialists trialists{t.game};
    Release release{t.game};
    SquadStatistics stats{t.game};
};

// Rows are indexed from 1, in offer order. The memo stays empty until a signing is refused.
TEST_F(SigningRules, TrialistScreenShowsTheThreeOffers) {
    const TrialistsView view = trialists.view();
    EXPECT_EQ(view.rows[1].name, "Ravi Chaudhry");
    EXPECT_EQ(view.rows[1].age, "14");
    EXPECT_EQ(view.rows[1].position, "Midfielder");
    EXPECT_EQ(view.rows[1].prospects, "prospects5.png");
    EXPECT_EQ(view.rows[2].name, "Owen Hargreaves");
    EXPECT_EQ(view.rows[3].name, "Noah Braithwaite");
    EXPECT_EQ(view.memo, "");
    EXPECT_EQ(trialists.pressMainMenu(), Screen::MainMenu);
}

// A cancel leaves trialistSigned false, so a second signing in the same week is still allowed. The
// three Dings come from sign, cancel and sign.
TEST_F(SigningRules, CancelledSigningChangesNothingAndAnotherMayBeSigned) {
    const GameState before = t.state();
    EXPECT_EQ(trialists.pressSign(2), Screen::Release);
    EXPECT_EQ(t.state().chosenTrialist, 7);
    EXPECT_EQ(release.pressCancel(), Screen::MainMenu);
    expectSquadAndPoolAsBefore(before);

    EXPECT_EQ(trialists.pressSign(3), Screen::Release);
    EXPECT_EQ(t.state().chosenTrialist, 9);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>(3, Cue::Ding));
}

// Gives the lad in slot 2 a season of his own, so anything of it left behind after the swap would
// show.
TEST_F(SigningRules, ReleaseSwapsTheLadWithTheTrialistAndClosesTheWeeksSigning) {
    Lad& second = t.state().squad[2];
    const Lad releasedLad = second;
    second.season.played = 5;
    second.season.scored = 2;
    second.season.assists = 3;
    second.season.manOfTheMatch = 1;
    second.lastRating = 7;
    second.season.ratingTotal = 30;
    second.season.ratedMatches = 5;
    second.playedThisMatch = true;
    const Lad trialist = t.state().trialists[7];

    ASSERT_EQ(trialists.pressSign(2), Screen::Release);
    // The release rows pad the name and position with a leading space, while the trialist rows
    // further down do not.
    EXPECT_EQ(release.view().rows[2].name, " Joe Ramsbottom");
    EXPECT_EQ(release.view().rows[2].age, "14");
    EXPECT_EQ(release.view().rows[2].position, " Defender");
    EXPECT_EQ(release.view().rows[2].played, "5");
    EXPECT_EQ(release.view().rows[2].scored, "2");
    EXPECT_EQ(release.pressRelease(2), Screen::MainMenu);

    const Lad& signed_ = t.state().squad[2];
    EXPECT_EQ(signed_, trialist);  // his record, and nothing of the released lad's season
    EXPECT_EQ(t.state().trialists[7], releasedLad);
    // The trialist's season is all zero, so each field comes out zero once the whole record has
    // been moved in.
    EXPECT_EQ(signed_.lastRating, 0);
    EXPECT_EQ(signed_.season.played, 0);
    EXPECT_EQ(signed_.season.scored, 0);
    EXPECT_EQ(signed_.season.assists, 0);
    EXPECT_EQ(signed_.season.manOfTheMatch, 0);
    EXPECT_EQ(signed_.season.averageRating(), 0.0);
    EXPECT_EQ(signed_.season.ratingTotal, 0);
    EXPECT_EQ(signed_.season.ratedMatches, 0);
    EXPECT_FALSE(signed_.playedThisMatch);
    EXPECT_TRUE(t.state().trialistSigned);

    // The statistics show the newcomer in the released lad's row with a clean sheet.
    const StatisticsRowView row = stats.view().rows[2];
    // The newcomer takes the released lad's slot, row 2, rather than being added at the end.
    EXPECT_EQ(row.name, "Owen Hargreaves");
    EXPECT_EQ(row.prospects, "prospects3.png");
    // The four counts "0" and the average "0.00" join into "00000.00", which checks all five
    // fields at once.
    EXPECT_EQ(row.played + row.assists + row.scored + row.manOfTheMatch + row.averageRating,
              "00000.00");

    // The released lad stands in the pool in the trialist's row, already this week.
    EXPECT_EQ(trialists.view().rows[2].name, "Joe Ramsbottom");

    // A second signing in the same week is refused.
    t.audio.cues.clear();
    // With trialistSigned set, the refusal plays Wrong, sets the memo and leaves chosenTrialist at
    // 7.
    EXPECT_EQ(trialists.pressSign(1), Stay);
    EXPECT_EQ(trialists.view().memo, "You are only allowed to sign one trialist a week.");
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Wrong});
    EXPECT_EQ(t.state().chosenTrialist, 7);
    trialists.clearRefusal();  // the screen comes up again
    EXPECT_EQ(trialists.view().memo, "");
    // The refusal holds for every row, not only the one signed before.
    EXPECT_EQ(trialists.pressSign(3), Stay);
    EXPECT_EQ(trialists.view().memo, "You are only allowed to sign one trialist a week.");
}

// Slot 5's lad is marked unavailable before signing, so the release rows are built with that mark.
TEST_F(SigningRules, UnavailableLadCannotBeReleased) {
    t.state().squad[5].unavailable = true;
    trialists.pressSign(1);
    const GameState before = t.state();
    EXPECT_EQ(release.view().signing, "Signing Ravi Chaudhry: who makes room for him?");
    EXPECT_TRUE(release.view().rows[5].unavailable);
    EXPECT_FALSE(release.view().rows[4].unavailable);
    t.audio.cues.clear();
    // Releasing an unavailable lad returns Stay, writes the memo and plays Wrong, and the squad is
    // left untouched.
    EXPECT_EQ(release.pressRelease(5), Stay);
    EXPECT_EQ(release.view().memo, "Player Unavailable");
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Wrong});
    expectSquadAndPoolAsBefore(before);
    release.clearRefusal();  // the screen comes up again
    EXPECT_EQ(release.view().memo, "");

    // After the refusal is cleared, an available lad can still be released, and the trialist from
    // offer 4 lands in slot 6.
    EXPECT_EQ(release.pressRelease(6), Screen::MainMenu);
    EXPECT_EQ(t.state().squad[6].name, "Ravi Chaudhry");
}

// The average is ratingTotal over ratedMatches: 84 / 12 gives "7.00". A lad with no rated matches
// shows "0.00" rather than dividing by zero.
TEST_F(SigningRules, StatisticsListTheSeasonInSlotOrder) {
    Lad& lad = t.state().squad[9];
    lad.season.played = 12;
    lad.season.assists = 4;
    lad.season.scored = 7;
    lad.season.manOfTheMatch = 2;
    lad.season.ratingTotal = 84;
    lad.season.ratedMatches = 12;
    const SquadStatisticsView view = stats.view();
    EXPECT_EQ(view.rows[1].name, "Billy Thackeray");
    EXPECT_EQ(view.rows[1].averageRating, "0.00");
    EXPECT_EQ(view.rows[1].played, "0");
    EXPECT_EQ(view.rows[9].name, "George Tully");
    EXPECT_EQ(view.rows[9].played, "12");
    EXPECT_EQ(view.rows[9].assists, "4");
    EXPECT_EQ(view.rows[9].scored, "7");
    EXPECT_EQ(view.rows[9].manOfTheMatch, "2");
    EXPECT_EQ(view.rows[9].averageRating, "7.00");
    EXPECT_EQ(view.rows[9].prospects, "prospects3.png");
    EXPECT_EQ(stats.pressContinue(), Screen::LeagueTable);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

}  // namespace
