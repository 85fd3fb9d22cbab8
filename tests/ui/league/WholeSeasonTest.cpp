// Whole seasons through the real pages: the coach's team selection, the line-up, the
// live match second by second with a substitution now and then, the report, the round's
// results, the midweek news, the end of the season and a new season after it.
#include <QCoreApplication>

#include "support/PageFixture.h"
#include "support/SeasonChecks.h"
#include "ui/screens/match/MatchPage.h"

namespace {

class WholeSeasons : public PageTest {
  protected:
    // The week's unavailable lad goes to the reserves, swapped with a different reserve
    // each week so the lads take turns.
    void pickAValidTeam(int round) {
        int unavailable = 0;
        for (int slot = 1; slot <= 9; ++slot) {
            if (test.state().squad[slot].unavailable) {
                unavailable = slot;
            }
        }
        click(Screen::MainMenu, "theLadsButton");
        ASSERT_EQ(current(), page(Screen::Squad));
        if (unavailable != 0) {
            dropName(unavailable, 10 + round % 3);
        }
        click(Screen::Squad, "leaveButton");
        ASSERT_EQ(current(), page(Screen::MainMenu));
    }

    void lookAtTheTable() {
        click(Screen::MainMenu, "leagueTablesButton");
        ASSERT_EQ(current(), page(Screen::LeagueTable));
        click(Screen::LeagueTable, "fixturesButton");
        ASSERT_EQ(current(), page(Screen::FixtureList));
        click(Screen::FixtureList, "continueButton");
        click(Screen::LeagueTable, "mainMenuButton");
        ASSERT_EQ(current(), page(Screen::MainMenu));
    }

    void playTheMatch(bool substitute) {
        click(Screen::MainMenu, "sundayMorningButton");
        ASSERT_EQ(current(), page(Screen::LineUp));
        click(Screen::LineUp, "continueButton");
        ASSERT_EQ(current(), page(Screen::Match));
        click(Screen::Match, "goButton");
        if (substitute) {
            click(Screen::Match, "subsButton");
            ASSERT_EQ(current(), page(Screen::Squad));
            dropName(8, 2);
            click(Screen::Squad, "leaveButton");
            ASSERT_EQ(current(), page(Screen::Match));
            click(Screen::Match, "goButton");
        }
        runMatchUntil([&] { return matchPage()->match().isOver(); });
        click(Screen::Match, "goButton");
        ASSERT_EQ(current(), page(Screen::AfterMatchReport));
    }

    void playASeason() {
        for (int round = 1; round <= kRounds; ++round) {
            ASSERT_EQ(current(), page(Screen::MainMenu));
            ASSERT_EQ(test.state().round, round);
            lookAtTheTable();  // sorts it: the own club may stand anywhere before the round
            pickAValidTeam(round);
            playTheMatch(round % 3 == 0);
            click(Screen::AfterMatchReport, "continueButton");
            ASSERT_EQ(current(), page(Screen::RoundResults));
            click(Screen::RoundResults, "continueButton");
            ASSERT_EQ(current(), page(Screen::MidweekNews));
            expectTheSeasonAddsUp(test.state(), round);
            click(Screen::MidweekNews, "continueButton");
        }
        ASSERT_EQ(current(), page(Screen::EndOfSeason));
        EXPECT_EQ(test.state().round, kRounds + 1);
        EXPECT_TRUE(textOf(Screen::EndOfSeason, "champions").contains("champions"));
    }

    void startANewSeason() {
        click(Screen::EndOfSeason, "newSeasonButton");
        ASSERT_EQ(current(), page(Screen::TitlePage));
        auto* cont = control<QPushButton>(Screen::TitlePage, "continueButton");
        for (int i = 0; i < 100 && !cont->isEnabled(); ++i) {
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(cont->isEnabled());
        click(Screen::TitlePage, "continueButton");
        ASSERT_EQ(current(), page(Screen::MainMenu));
        expectTheSeasonAddsUp(test.state(), 0);
    }
};

TEST_F(WholeSeasons, TwoSeasonsFromTheTitlePage) {
    startAtMainMenu();
    playASeason();
    startANewSeason();
    playASeason();
    EXPECT_FALSE(programEnded);
}

}  // namespace
