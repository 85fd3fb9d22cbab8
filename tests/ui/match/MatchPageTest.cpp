/*
 * Runs the match page from the line-up's Continue to full time, driving its clock through
 * runMatchUntil. Along the way it checks the buttons, labels, commentary and sound. MatchPages
 * reaches the page through startMatch, and reads the running match and the page's QTimer through
 * two accessors. One test pauses for substitutions on the squad screen and checks that the match
 * resumes where it stopped. Another checks that the scorer label is tall enough for eight lines.
 */
#include <QTimer>

#include "support/PageFixture.h"
#include "ui/screens/match/MatchPage.h"

namespace {

class MatchPages : public PageTest {
  protected:
    // Sunday morning: the line-up names the sides and its Continue starts the match.
    void startMatch() {
        startAtMainMenu();
        click(Screen::MainMenu, "sundayMorningButton");
        ASSERT_EQ(current(), page(Screen::LineUp));
        click(Screen::LineUp, "continueButton");
    }

    const Match& match() const { return matchPage()->match(); }
    // findChild returns the first QTimer under the page, which these tests treat as the match
    // clock.
    const QTimer* clock() const { return matchPage()->findChild<QTimer*>(); }
};

TEST_F(MatchPages, TheLineUpSetsTheMatchUpAndItRunsToFullTime) {
    startMatch();
    ASSERT_EQ(current(), page(Screen::Match));
    EXPECT_EQ(current()->windowTitle(), "The Match");
    // Straight after the line-up, the match waits before kick-off, yet the starters already have 1
    // match played.
    EXPECT_EQ(match().state().phase, MatchPhase::BeforeKickOff);
    EXPECT_EQ(test.state().squad[1].season.played, 1);
    EXPECT_EQ(textOf(Screen::Match, "homeTeam"), " BRENTWOOD      ");
    EXPECT_EQ(textOf(Screen::Match, "awayTeam"), " RONKSLEY BOYS  ");
    EXPECT_EQ(textOf(Screen::Match, "homeGoal"), " 0");
    EXPECT_EQ(textOf(Screen::Match, "awayGoal"), " 0");
    EXPECT_EQ(textOf(Screen::Match, "clock"), "Time: 1 Min");
    EXPECT_TRUE(textOf(Screen::Match, "pitchType").startsWith("The pitch is "));
    EXPECT_EQ(textOf(Screen::Match, "goButton"), "Continue");
    EXPECT_EQ(textOf(Screen::Match, "subsButton"), "Subs/Tactics");
    EXPECT_TRUE(control(Screen::Match, "goButton")->isEnabled());
    // Subs stays disabled and the clock idle until Go is first clicked.
    EXPECT_FALSE(control(Screen::Match, "subsButton")->isEnabled());
    EXPECT_FALSE(clock()->isActive());

    click(Screen::Match, "goButton");
    // Once the match runs, Go is disabled and Subs enabled; at full time they swap back.
    EXPECT_FALSE(control(Screen::Match, "goButton")->isEnabled());
    EXPECT_TRUE(control(Screen::Match, "subsButton")->isEnabled());
    // The page's clock runs a second of the match a second, as the normal speed does.
    EXPECT_TRUE(clock()->isActive());
    EXPECT_EQ(clock()->interval(), 1000);
    // The clock stops by itself at half time, at 15 minutes, and waits for Go.
    runMatchUntil([&] { return match().state().phase == MatchPhase::HalfTime; });
    EXPECT_FALSE(clock()->isActive());
    EXPECT_EQ(textOf(Screen::Match, "clock"), "Time: 15 Min");
    EXPECT_EQ(textOf(Screen::Match, "commentary"), "HALF TIME, CLICK CONTINUE");
    click(Screen::Match, "goButton");

    runMatchUntil([&] { return match().isOver(); });
    const GameState& s = test.state();
    EXPECT_EQ(textOf(Screen::Match, "commentary"), "FULL TIME, CLICK CONTINUE");
    // Full time is 30 minutes plus the injury minutes, so 2 injury minutes shows "Time: 32 Min".
    EXPECT_EQ(textOf(Screen::Match, "clock"),
              QStringLiteral("Time: %1 Min").arg(30 + match().state().injuryMinutes));
    EXPECT_EQ(textOf(Screen::Match, "homeGoal"), QStringLiteral(" %1").arg(s.homeGoals));
    EXPECT_EQ(textOf(Screen::Match, "awayGoal"), QStringLiteral(" %1").arg(s.awayGoals));
    // One scorer per line on screen.
    for (const auto& [label, goals] :
         {std::pair{"homeScorers", s.homeGoals}, std::pair{"awayScorers", s.awayGoals}}) {
        const QString lines = textOf(Screen::Match, QString::fromLatin1(label));
        EXPECT_FALSE(lines.contains(QLatin1Char('\r')));
        EXPECT_EQ(lines.isEmpty() ? 0 : lines.count(QLatin1Char('\n')) + 1, goals) << label;
    }
    EXPECT_FALSE(control(Screen::Match, "subsButton")->isEnabled());
    EXPECT_TRUE(control(Screen::Match, "goButton")->isEnabled());
    EXPECT_FALSE(clock()->isActive());

    // Cues are cleared so that only the sound of leaving the match is checked.
    test.audio.cues.clear();
    click(Screen::Match, "goButton");
    EXPECT_EQ(test.audio.cues, std::vector<Cue>{Cue::Ding});
    EXPECT_EQ(current(), page(Screen::AfterMatchReport));
}

TEST_F(MatchPages, SubsPausesForTheSquadScreenAndGoResumesTheSameMove) {
    startMatch();
    click(Screen::Match, "goButton");
    // Waits until a move is in progress, so the pause falls mid-move and the resumed state can be
    // compared with it.
    runMatchUntil([&] { return match().state().attack.has_value(); });  // a move is being played
    const MatchState before = match().state();
    const int played = test.state().squad[1].season.played;

    click(Screen::Match, "subsButton");
    EXPECT_EQ(current(), page(Screen::Squad));
    EXPECT_FALSE(page(Screen::Match)->isVisible());
    EXPECT_TRUE(test.state().substitutionMode);
    EXPECT_FALSE(match().isRunning());
    EXPECT_FALSE(clock()->isActive());

    click(Screen::Squad, "leaveButton");  // Continue in substitution mode
    EXPECT_EQ(current(), page(Screen::Match));
    // Coming back from substitutions must not count appearances again.
    EXPECT_EQ(test.state().squad[1].season.played, played);
    EXPECT_EQ(match().state().minute, before.minute);
    EXPECT_EQ(match().state().attack->second, before.attack->second);
    EXPECT_TRUE(control(Screen::Match, "goButton")->isEnabled());
    EXPECT_TRUE(control(Screen::Match, "subsButton")->isEnabled());

    click(Screen::Match, "goButton");
    // The move's step and the phase are unchanged after Go, so resuming neither replays nor skips
    // a step.
    EXPECT_EQ(match().state().attack->step, before.attack->step);
    EXPECT_EQ(match().state().phase, before.phase);
    EXPECT_EQ(textOf(Screen::Match, "commentary"), "");
    EXPECT_FALSE(control(Screen::Match, "goButton")->isEnabled());
    runMatchUntil([&] { return match().isOver(); });
    // Every shot ends as a goal or a save for one side or the other, so goals plus saves equals
    // the shots of both sides.
    EXPECT_EQ(test.state().homeGoals + test.state().awayGoals + test.state().ownShotsSaved +
                  test.state().oppShotsSaved,
              test.state().homeShots + test.state().awayShots);
}

// Eight goals a side fit on the scoreboard, one a line.
TEST_F(MatchPages, TheScorerAreaHoldsEightLinesASide) {
    startMatch();
    auto* scorers = control<QLabel>(Screen::Match, "homeScorers");
    // The label's height must cover eight line spacings of its font, so a 16-pixel spacing needs
    // at least 128 pixels.
    EXPECT_GE(scorers->height(), QFontMetrics(scorers->font()).lineSpacing() * 8);
}

}  // namespace
