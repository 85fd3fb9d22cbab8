/*
 * Runs 3000 whole matches on the engine's seeded random and counts how often attacks, goals, each
 * sound and each injury-time length occur, comparing every rate with the chance the rules give.
 * Along the way it asserts rules that hold in every match. Passer and shooter are different slots
 * in 2..5. The clock gains at most one minute per tick. A side scores at most eight goals. Every
 * shot ends as a goal or a save, and full time comes at 30 plus the injury minutes.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "core/game/NextFixture.h"
#include "core/match/Match.h"
#include "support/Fixtures.h"

namespace {

// Thousands of matches on one fixed seed: the chances of the rules show in the counts.
// The seed makes the outcome the same on every run; the bounds are about four standard
// deviations wide, so a wrong chance (1/7 for 1/8, 2/5 for 1/3) fails them by far.
TEST(MatchChances, AttacksGoalsSoundsAndInjuryTimeComeAsOftenAsTheRulesSay) {
    TestGame t{20261212};
    t.startNewGame();
    t.state().homeTeamName = "BRENTWOOD      ";
    t.state().awayTeamName = "RONKSLEY BOYS  ";
    Match match(t.game);
    GameState& s = t.state();

    constexpr int kMatches = 3000;
    long drawTicks = 0;
    long homeAttacks = 0;
    long awayAttacks = 0;
    long homeGoals = 0;
    long awayGoals = 0;
    long saved = 0;
    std::array<long, 5> injuries{};
    for (int m = 0; m < kMatches; ++m) {
        // Odd matches give the own club round 2, so both venues are covered.
        s.round = m % 2 == 0 ? 1 : 2;  // both venues
        match.setUp();
        const int injury = match.state().injuryMinutes;
        ASSERT_GE(injury, 0);
        ASSERT_LE(injury, 4);
        injuries[static_cast<std::size_t>(injury)] += 1;
        match.pressGo();
        while (!match.isOver()) {
            if (!match.isRunning()) {
                // The engine waits at half time until Go is pressed again.
                match.pressGo();  // the half-time break
            }
            // A new attack can only be drawn on a tick when no attack is running. Ticks inside an
            // attack play its seconds and leave the clock alone.
            const bool clockTick = !match.state().attack;
            const int minuteBefore = match.state().minute;
            match.tick();
            // The tick to minute 15 and the tick that ends the match draw nothing, so they are
            // left out of the count.
            if (clockTick && match.state().minute != 15 && !match.isOver()) {
                ++drawTicks;
            }
            const std::optional<Attack>& a = match.state().attack;
            // An outcome step at second 0 is the moment the shot line shows the drawn shooter.
            if (a && a->step == AttackStep::Outcome && a->second == 0) {  // the shot line
                ASSERT_NE(a->passer, a->shooter);
                ASSERT_GE(a->passer, 2);
                ASSERT_LE(a->passer, 5);
                ASSERT_GE(a->shooter, 2);
                ASSERT_LE(a->shooter, 5);
            }
            ASSERT_LE(match.state().minute, minuteBefore + 1);
        }
        EXPECT_EQ(match.state().minute, 30 + injury);
        ASSERT_LE(s.homeGoals, 8);
        ASSERT_LE(s.awayGoals, 8);
        // Each attack counts one shot for its side and ends as a goal or a save.
        ASSERT_EQ(s.homeGoals + s.awayGoals + s.ownShotsSaved + s.oppShotsSaved,
                  s.homeShots + s.awayShots);
        homeAttacks += s.homeShots;
        awayAttacks += s.awayShots;
        homeGoals += s.homeGoals;
        awayGoals += s.awayGoals;
        saved += s.ownShotsSaved + s.oppShotsSaved;
    }

    std::map<Cue, long> cues;
    for (const Cue cue : t.audio.cues) {
        cues[cue] += 1;
    }
    const double ticks = static_cast<double>(drawTicks);
    // A draw of 1 out of 1..8 sends the home side, 2 sends the away side and the rest send nobody,
    // so each side gets 1/8.
    EXPECT_NEAR(static_cast<double>(homeAttacks) / ticks, 1.0 / 8, 0.005);
    EXPECT_NEAR(static_cast<double>(awayAttacks) / ticks, 1.0 / 8, 0.005);
    // The goal path is drawn as 1 out of 1..3.
    EXPECT_NEAR(static_cast<double>(homeGoals) / static_cast<double>(homeAttacks), 1.0 / 3, 0.02);
    EXPECT_NEAR(static_cast<double>(awayGoals) / static_cast<double>(awayAttacks), 1.0 / 3, 0.02);

    const double goals = static_cast<double>(homeGoals + awayGoals);
    EXPECT_EQ(cues[Cue::Goal1] + cues[Cue::Goal2], homeGoals + awayGoals);
    // Sound draws of 1 or 2 out of 1..3 play Goal1 and 3 plays Goal2.
    EXPECT_NEAR(static_cast<double>(cues[Cue::Goal1]) / goals, 2.0 / 3, 0.025);
    const double saves = static_cast<double>(saved);
    EXPECT_EQ(cues[Cue::Miss1] + cues[Cue::Miss2] + cues[Cue::Miss3], saved);
    // Sound draws out of 1..8 give Miss1 for 1 to 3, Miss2 for 4 to 6 and Miss3 for 7 and 8.
    EXPECT_NEAR(static_cast<double>(cues[Cue::Miss1]) / saves, 3.0 / 8, 0.02);
    EXPECT_NEAR(static_cast<double>(cues[Cue::Miss2]) / saves, 3.0 / 8, 0.02);
    EXPECT_NEAR(static_cast<double>(cues[Cue::Miss3]) / saves, 2.0 / 8, 0.02);
    for (const long n : injuries) {
        // Each of the five values from 0..4 should come up in about a fifth of matches.
        EXPECT_NEAR(static_cast<double>(n) / kMatches, 1.0 / 5, 0.03);
    }
}

}  // namespace
