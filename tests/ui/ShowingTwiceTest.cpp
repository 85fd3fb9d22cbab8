// Showing a page runs no rule of the game: whatever the week has reached, showing any
// page, and showing it again, leaves the game, the match and the random draws as they
// were, and shows the same thing both times.
#include <QLabel>
#include <QPushButton>

#include "support/PageFixture.h"
#include "ui/screens/match/MatchPage.h"

namespace {

class ShowingTwice : public PageTest {
  protected:
    // A week played to the after-match report, so every page has something to show.
    void playToTheReport() {
        startAtMainMenu();
        click(Screen::MainMenu, "sundayMorningButton");
        click(Screen::LineUp, "continueButton");
        click(Screen::Match, "goButton");
        runMatchUntil([&] { return matchPage()->match().isOver(); });
        click(Screen::Match, "goButton");
        ASSERT_EQ(current(), page(Screen::AfterMatchReport));
    }

    QStringList textsOf(Screen screen) const {
        QStringList texts;
        for (const QLabel* label : page(screen)->findChildren<QLabel*>()) {
            texts << label->objectName() + QLatin1Char('=') + label->text();
        }
        for (const QPushButton* button : page(screen)->findChildren<QPushButton*>()) {
            texts << button->objectName() + QLatin1Char('=') + button->text();
        }
        return texts;
    }

    void expectShowingChangesNothing(Screen screen) {
        const GameState state = test.state();
        const MatchState match = test.game.match;
        const int draws = test.random.drawsTaken();
        const std::size_t cues = test.audio.cues.size();

        navigator.go(screen);
        ASSERT_EQ(current(), page(screen));
        const QStringList first = textsOf(screen);
        navigator.go(screen);
        EXPECT_EQ(textsOf(screen), first);

        EXPECT_TRUE(test.state() == state);
        EXPECT_TRUE(test.game.match == match);
        EXPECT_EQ(test.random.drawsTaken(), draws);
        EXPECT_EQ(test.audio.cues.size(), cues);
    }
};

TEST_F(ShowingTwice, NoPageRunsARuleWhenItIsShown) {
    playToTheReport();
    for (int s = 0; s < kScreenCount; ++s) {
        SCOPED_TRACE(s);
        expectShowingChangesNothing(static_cast<Screen>(s));
    }
    // And once the week has moved on to its results and its news.
    navigator.go(Screen::AfterMatchReport);
    click(Screen::AfterMatchReport, "continueButton");
    expectShowingChangesNothing(Screen::RoundResults);
    click(Screen::RoundResults, "continueButton");
    expectShowingChangesNothing(Screen::MidweekNews);
    expectShowingChangesNothing(Screen::LeagueTable);
    EXPECT_FALSE(programEnded);
}

}  // namespace
