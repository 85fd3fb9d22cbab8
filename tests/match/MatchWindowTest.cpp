/*
 * Drives the match screen through its windows the way the coach would: from the main menu to the
 * line-up, whose Continue opens the match. A global environment sets the tick to one millisecond,
 * so timer-driven play ends within the waits. runUntil waits for the timer to stop, which
 * dueTimer() reports as zero at half time, at full time or while paused, and it clicks Go only at
 * the half-time break. The tests check labels and which buttons are enabled at each stage, and
 * that pausing for subs resumes the same move.
 */
#include <QTest>
#include <functional>

#include "match/MatchWindow.h"
#include "support/WindowFixture.h"

namespace {

// Every match timer ticks once a millisecond here, so a whole match runs in a moment.
class FastTicks final : public ::testing::Environment {
  public:
    void SetUp() override { qputenv("MUDLARKS_TICK_MS", "1"); }
};
// The call registers the environment during static initialisation and gtest takes ownership of it;
// nothing reads the pointer.
[[maybe_unused]] const auto* const kFastTicks = ::testing::AddGlobalTestEnvironment(new FastTicks);

class MatchWindows : public WindowTest {
  protected:
    // Sunday morning: the line-up names the sides and its Continue starts the match.
    void startMatch() {
        startAtMainMenu();
        if (window(Screen::Thelads) == nullptr) {
            // The squad screen is not part of this build: an empty window stands in.
            m_squadStandIn = std::make_unique<GameWindow>(test.game, navigator, Screen::Thelads,
                                                          "Thelads", QStringLiteral("The Lads"));
        }
        click(Screen::Main, "Command2");
        // An ASSERT inside a void helper only returns from startMatch, so each test checks the
        // current window again after calling it.
        ASSERT_EQ(current(), window(Screen::Lineup));
        click(Screen::Lineup, "Command1");
    }

    const Match& match() const {
        return static_cast<MatchWindow*>(window(Screen::TheMatch))->match();
    }

    // Lets the match timer run until the condition holds, starting the second half
    // when the break comes first.
    void runUntil(const std::function<bool()>& condition) {
        // There are at most two stops: half time, then full time. If the second half has already
        // started, the first wait reaches full time and the loop ends.
        for (int breaks = 0; breaks < 2 && !condition(); ++breaks) {
            const bool stopped =
                QTest::qWaitFor([&] { return condition() || match().dueTimer() == 0; }, 60000);
            ASSERT_TRUE(stopped) << "the match timer stopped running";
            if (!condition() && test.state().matchOver == 0) {
                click(Screen::TheMatch, "Go");
            }
        }
        ASSERT_TRUE(condition());
    }

    std::unique_ptr<GameWindow> m_squadStandIn;
};

TEST_F(MatchWindows, TheLineUpsRequestSetsTheMatchUpAndItRunsToFullTime) {
    startMatch();
    ASSERT_EQ(current(), window(Screen::TheMatch));
    EXPECT_EQ(current()->windowTitle(), "The Match");
    // The line-up's request is used up once the match screen has set the fixture up.
    EXPECT_FALSE(test.state().matchSetUpPending);
    EXPECT_EQ(test.state().squad[1].squadPlayed, 1);
    EXPECT_EQ(match().tickMilliseconds(), 1);
    EXPECT_EQ(textOf(Screen::TheMatch, "HomeTeam"), " BRENTWOOD      ");
    EXPECT_EQ(textOf(Screen::TheMatch, "AwayTeam"), " RONKSLEY BOYS  ");
    EXPECT_EQ(textOf(Screen::TheMatch, "HomeGoal"), " 0");
    EXPECT_EQ(textOf(Screen::TheMatch, "AwayGoal"), " 0");
    EXPECT_EQ(textOf(Screen::TheMatch, "TimeCounter"), "Time: 1 Min");
    EXPECT_TRUE(textOf(Screen::TheMatch, "PitchType").startsWith("The pitch is "));
    EXPECT_EQ(textOf(Screen::TheMatch, "Go"), "Continue");
    EXPECT_EQ(textOf(Screen::TheMatch, "Subs"), "Subs/Tactics");
    EXPECT_TRUE(control(Screen::TheMatch, "Go")->isEnabled());
    // Subs stays disabled until kick-off.
    EXPECT_FALSE(control(Screen::TheMatch, "Subs")->isEnabled());

    click(Screen::TheMatch, "Go");
    EXPECT_FALSE(control(Screen::TheMatch, "Go")->isEnabled());
    EXPECT_TRUE(control(Screen::TheMatch, "Subs")->isEnabled());
    // The first stop after kick-off is half time at minute 15.
    ASSERT_TRUE(QTest::qWaitFor([&] { return match().dueTimer() == 0; }, 60000));
    EXPECT_EQ(textOf(Screen::TheMatch, "TimeCounter"), "Time: 15 Min");
    EXPECT_EQ(textOf(Screen::TheMatch, "Actionbar"), "HALF TIME, CLICK CONTINUE");
    click(Screen::TheMatch, "Go");

    runUntil([&] { return test.state().matchOver == 1; });
    const GameState& s = test.state();
    EXPECT_EQ(textOf(Screen::TheMatch, "Actionbar"), "FULL TIME, CLICK CONTINUE");
    // Full time is 30 minutes plus the injury minutes the match drew, for example 32 with 2 injury
    // minutes.
    EXPECT_EQ(textOf(Screen::TheMatch, "TimeCounter"),
              QStringLiteral("Time: %1 Min").arg(30 + match().fields().injuryMinutes));
    EXPECT_EQ(textOf(Screen::TheMatch, "HomeGoal"), QStringLiteral(" %1").arg(s.homeGoals));
    EXPECT_EQ(textOf(Screen::TheMatch, "AwayGoal"), QStringLiteral(" %1").arg(s.awayGoals));
    // One scorer per line on screen.
    for (const auto& [label, goals] :
         {std::pair{"HomeScorers", s.homeGoals}, std::pair{"AwayScorers", s.awayGoals}}) {
        const QString lines = textOf(Screen::TheMatch, QString::fromLatin1(label));
        EXPECT_FALSE(lines.contains(QLatin1Char('\r')));
        // Empty text means no scorers; otherwise the count is newlines plus one, so "A\nB" stands
        // for 2 goals.
        EXPECT_EQ(lines.isEmpty() ? 0 : lines.count(QLatin1Char('\n')) + 1, goals) << label;
    }
    EXPECT_FALSE(control(Screen::TheMatch, "Subs")->isEnabled());
    EXPECT_TRUE(control(Screen::TheMatch, "Go")->isEnabled());

    // Clearing the cues lets the check below count only the full-time Go.
    test.audio.cues.clear();
    click(Screen::TheMatch, "Go");
    EXPECT_EQ(test.audio.cues, std::vector<Cue>{Cue::Ding});
    GameWindow* report = window(Screen::Aftermatch);
    // The report is shown if that screen is built; otherwise the match window stays current.
    EXPECT_EQ(current(), report != nullptr ? report : window(Screen::TheMatch));
}

TEST_F(MatchWindows, SubsPausesForTheSquadScreenAndGoResumesTheSameMove) {
    startMatch();
    click(Screen::TheMatch, "Go");
    // A timer step of 2 or more is taken as a move in progress.
    runUntil([&] { return match().dueTimer() >= 2; });  // a move is being played
    const MatchFields before = match().fields();
    const int step = match().dueTimer();
    const int played = test.state().squad[1].squadPlayed;

    click(Screen::TheMatch, "Subs");
    EXPECT_EQ(current(), window(Screen::Thelads));
    EXPECT_TRUE(window(Screen::TheMatch)->isHidden());
    EXPECT_EQ(test.state().subsMode, 1);
    // Pausing for the squad screen stops the match timer.
    EXPECT_EQ(match().dueTimer(), 0);

    navigator.go(Screen::TheMatch);  // the squad screen's Continue in substitution mode
    EXPECT_EQ(current(), window(Screen::TheMatch));
    // Coming back from substitutions must not count another game played or move the clock.
    EXPECT_EQ(test.state().squad[1].squadPlayed, played);
    EXPECT_EQ(match().fields().matchMinute, before.matchMinute);
    EXPECT_EQ(match().fields().stepCount, before.stepCount);
    EXPECT_TRUE(control(Screen::TheMatch, "Go")->isEnabled());
    EXPECT_TRUE(control(Screen::TheMatch, "Subs")->isEnabled());

    click(Screen::TheMatch, "Go");
    EXPECT_EQ(match().dueTimer(), step);
    EXPECT_EQ(textOf(Screen::TheMatch, "Actionbar"), "");
    EXPECT_FALSE(control(Screen::TheMatch, "Go")->isEnabled());
    runUntil([&] { return test.state().matchOver == 1; });
    // When the match ends, every shot is either a goal or a save by one of the keepers.
    EXPECT_EQ(test.state().homeGoals + test.state().awayGoals + test.state().ownShotsSaved +
                  test.state().oppShotsSaved,
              test.state().homeShots + test.state().awayShots);
}

}  // namespace
