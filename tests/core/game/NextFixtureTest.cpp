/*
 * Tests prepareNextFixture. The fixture sets round and returnLegIndex as the round results would
 * leave them, scripts the draws, then runs the preparation. The tests cover finding the opponent's
 * table row by name across all 18 rounds, the weekly values set and cleared, redrawing trialists
 * until the three differ, leaving other availability alone, each scout text against its draw, and
 * copyOpponentNames working only in round one.
 */
#include <gtest/gtest.h>

#include "core/game/NextFixture.h"
#include "support/Fixtures.h"

namespace {

class NextFixture : public ::testing::Test {
  protected:
    void SetUp() override { t.startNewGame(); }

    // Runs the preparation for a round as the round results would leave it.
    void prepareRound(int round, const FixtureDraws& draws = {}) {
        t.state().round = round;
        // Rounds 1 to 10 give 1, and later rounds count up from 2: round 11 gives 2 and round 18
        // gives 9.
        t.state().returnLegIndex = round > 10 ? round - 9 : 1;
        scriptFixture(t.random, draws);
        prepareNextFixture(t.game);
    }

    TestGame t;
};

TEST_F(NextFixture, FindsTheOpponentsTableRowInEveryRound) {
    // Index 0 is unused so that rounds index the array directly. Rounds 10 to 18 meet the clubs in
    // the same order as rounds 1 to 9.
    const char* expected[19] = {"",
                                "RONKSLEY BOYS  ",
                                "OLDCASTLE JNRS ",
                                "SLATEBURN RVRS ",
                                "DRYDEN DYNAMOS ",
                                "EAST BROMFORD  ",
                                "BRISTON RGRS   ",
                                "BRAMLEY AURORA ",
                                "COWDEN YOUTH   ",
                                "HEMSWORTH HNDS ",
                                "RONKSLEY BOYS  ",
                                "OLDCASTLE JNRS ",
                                "SLATEBURN RVRS ",
                                "DRYDEN DYNAMOS ",
                                "EAST BROMFORD  ",
                                "BRISTON RGRS   ",
                                "BRAMLEY AURORA ",
                                "COWDEN YOUTH   ",
                                "HEMSWORTH HNDS "};
    // A shuffled table: rows are found by name, not by club number.
    std::swap(t.state().table[2], t.state().table[9]);
    // After the swap, row 2 no longer holds round 1's opponent. A lookup by club number would then
    // give HEMSWORTH HNDS in round 1 instead of RONKSLEY BOYS.
    for (int round = 1; round <= 18; ++round) {
        prepareRound(round);
        EXPECT_EQ(t.state().opponentTableRow.substr(0, 15), expected[round]) << "round " << round;
    }
}

TEST_F(NextFixture, SetsTheWeeksValuesInOrder) {
    // Both are set beforehand so that seeing 0 afterwards proves the preparation clears them.
    t.state().substitutionMode = true;
    t.state().trialistSigned = 1;
    prepareRound(2, {.pitch = 3, .excuse = 6, .unavailable = 4});
    const GameState& s = t.state();
    EXPECT_EQ(s.substitutionMode, 0);
    EXPECT_EQ(s.trialistSigned, 0);
    // Round 2 gives 14, as round 1 gave 7.
    EXPECT_EQ(s.seasonDay, 14);
    EXPECT_EQ(s.pitch, 3);
    EXPECT_EQ(s.excuse, 6);
    EXPECT_EQ(s.squad[4].unavailable, 1);
    EXPECT_EQ(t.random.remaining(), 0u);
}

TEST_F(NextFixture, DrawsThreeDifferentTrialistsAgainUntilTheyDiffer) {
    t.state().round = 3;
    t.random.willDraw(2, 1, 4).willDraw(1, 1, 7);
    // The trialist draws trace as follows. The first is 10. The second draws 10, matching the
    // first, so it draws again and takes 4. The third draws 4, then 10, both taken already, and
    // takes 7.
    t.random
        .willDraw(10, 1, 10)  // first offer
        .willDraw(10, 1, 10)
        .willDraw(4, 1, 10)  // second: again until new
        .willDraw(4, 1, 10)
        .willDraw(10, 1, 10)
        .willDraw(7, 1, 10);  // third
    t.random.willDraw(8, 1, 8).willDraw(1, 1, 5).willDraw(2, 2, 5).willDraw(2, 2, 5);
    t.random.willDraw(1, 1, 5).willDraw(1, 1, 3);
    prepareNextFixture(t.game);
    EXPECT_EQ(t.state().trialistOffers[1], 10);
    EXPECT_EQ(t.state().trialistOffers[2], 4);
    EXPECT_EQ(t.state().trialistOffers[3], 7);
    // All fourteen scripted draws were used, so the redraws happened exactly as traced.
    EXPECT_EQ(t.random.remaining(), 0u);
}

TEST_F(NextFixture, LeavesEveryOtherAvailabilityAlone) {
    t.state().squad[11].unavailable = true;
    // Slot 1 is drawn out. Slot 11, set by hand, stays out, and slot 8, never drawn, stays in.
    prepareRound(4, {.unavailable = 1});
    EXPECT_EQ(t.state().squad[1].unavailable, 1);
    EXPECT_EQ(t.state().squad[11].unavailable, 1);
    EXPECT_EQ(t.state().squad[8].unavailable, 0);
}

// The four numbers are the draws fed to the preparation, and the five texts are what each scout
// line must read for them.
struct ScoutCase {
    int morale, tackling, shirt, shooting;
    const char *scoutMorale, *scoutStyle, *scoutTackling, *scoutMarking, *scoutShooting;
};

// Reusing the NextFixture fixture means every parameter starts from a new game and can use
// prepareRound.
class ScoutTexts : public NextFixture, public ::testing::WithParamInterface<ScoutCase> {};

TEST_P(ScoutTexts, FollowTheDraws) {
    const ScoutCase& c = GetParam();
    // The style text changes across rows though no style draw is given. It follows morale or
    // tackling, which are equal in every row, so these rows do not tell which.
    prepareRound(1, {.morale = c.morale,
                     .shirtNumber = c.shirt,
                     .tackling = c.tackling,
                     .shooting = c.shooting});
    const GameState& s = t.state();
    EXPECT_EQ(s.scout.morale, c.scoutMorale);
    EXPECT_EQ(s.scout.style, c.scoutStyle);
    EXPECT_EQ(s.scout.tackling, c.scoutTackling);
    EXPECT_EQ(s.scout.marking, c.scoutMarking);
    EXPECT_EQ(s.scout.shooting, c.scoutShooting);
}

// Morale differs in every row, so it gives each instance a unique name.
INSTANTIATE_TEST_SUITE_P(
    EveryDraw, ScoutTexts,
    ::testing::Values(
        ScoutCase{1, 1, 2, 1, "Their morale is not too good at the moment.",
                  "Their play mainly goes through the middle of the park.",
                  "They're not a dirty team in anyway, but don't underestimate their "
                  "determination.",
                  "They'll play man for man on you every time.",
                  "They keep it tight and try to play the ball into the net."},
        ScoutCase{2, 2, 3, 2, "They aren't motoring like they used too.",
                  "Their play mainly goes through the middle of the park.",
                  "They challenge hard, but play fair.",
                  "They are a tough old lot who don't take kindly to flash players.",
                  "They go strictly for power, they try to blast it in."},
        ScoutCase{3, 3, 5, 3, "They're on a real high at the moment.",
                  "You must be careful here, they are a very stylish unit.",
                  "Watch their defender on the right he's got good pace and is tigerish in the "
                  "tackle.",
                  "They have one main man who plays as a marker at the back.",
                  "One of their players has the kick of a mule."},
        ScoutCase{4, 4, 2, 1, "They're on good form just now.",
                  "You must be careful here, they are a very stylish unit.",
                  "They are a very passive side and shouldn't give you much trouble.",
                  "They don't mark anywhere near as tight as they should.",
                  "They keep it tight and try to play the ball into the net."},
        ScoutCase{5, 5, 4, 2, "They're lacking determination in many areas.",
                  "They play a simple pass and move game.",
                  "The only dirty player they have plays at number 4",
                  "They'll play man for man on you every time.",
                  "They go strictly for power, they try to blast it in."}),
    [](const auto& info) { return "Morale" + std::to_string(info.param.morale); });

TEST_F(NextFixture, copyOpponentNamesOnlyInRoundOne) {
    GameState& s = t.state();
    // This runs in round 1, as left by the new game.
    copyOpponentNames(s);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(s.opponentNames[k], s.opposition[k].name);
    }
    // Only the first nine names are copied, so entry 10 stays empty.
    EXPECT_EQ(s.opponentNames[10], "");
    s.opposition[1].name = "Someone Else";
    s.round = 2;
    copyOpponentNames(s);
    // In round 2 the copy is skipped, so the earlier name stays although the opposition's has
    // changed.
    EXPECT_NE(s.opponentNames[1], "Someone Else");
}

}  // namespace
