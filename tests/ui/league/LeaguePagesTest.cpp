/*
 * Drives the league pages of the main window through the shared page fixture and checks the texts,
 * row colours, sounds and game state that each page shows. finishMatch settles a match by hand and
 * jumps to the after-match report. From there the tests follow the chain of Continue buttons
 * through round results and midweek news, either back to the main menu or on to the end of the
 * season and a fresh title page. Other tests move between the league table and the fixture list.
 * One checks that past seasons fill a single table view whose widget count stays the same however
 * many seasons there are. The last checks that closing the window at the end of the season ends
 * the program.
 */
#include <QAccessible>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTableView>

#include "core/league/AfterMatchReport.h"
#include "core/league/LeagueSupport.h"
#include "core/prematch/LineUp.h"
#include "support/PageFixture.h"
#include "ui/MainWindow.h"

namespace {

// Row band colours that band() is compared against, each given as an RGB triple.
const QColor kLightBlue(192, 192, 255);
const QColor kLightYellow(255, 255, 192);
const QColor kLightPink(255, 192, 192);

class LeaguePages : public PageTest {
  protected:
    // The match has just ended: its page's Continue rates it and leads to the report.
    void finishMatch(int homeGoals, int awayGoals) {
        // The order matters: the sides are decided before the score is set. The match is rated
        // before navigating, so the report finds the squad already rated once.
        decideSides(test.state());
        setUpMatch(test.state(), homeGoals, awayGoals);
        rateMatch(test.game);
        // Goes straight to the report without playing the match page, so the match page's own
        // Continue is not exercised here.
        navigator.go(Screen::AfterMatchReport);
    }
};

TEST_F(LeaguePages, TheWeekClosesThroughReportResultsAndNews) {
    startAtMainMenu();
    finishMatch(2, 1);
    ASSERT_EQ(current(), page(Screen::AfterMatchReport));
    EXPECT_EQ(current()->windowTitle(), "After Match Statistics");
    // Team names are padded to a fixed width with a leading space, so exact equality checks the
    // padding too.
    EXPECT_EQ(textOf(Screen::AfterMatchReport, "homeTeam"), " BRENTWOOD      ");
    EXPECT_EQ(textOf(Screen::AfterMatchReport, "awayTeam"), " RONKSLEY BOYS  ");
    EXPECT_EQ(textOf(Screen::AfterMatchReport, "homeGoal"), " 2");
    EXPECT_EQ(textOf(Screen::AfterMatchReport, "awayGoal"), " 1");
    // The expected name is read from the same state the page uses, so only the layout, with its
    // leading space, is fixed by the test.
    EXPECT_EQ(textOf(Screen::AfterMatchReport, "homeName1"),
              " " + QString::fromLatin1(test.state().squad[1].name));
    EXPECT_EQ(textOf(Screen::AfterMatchReport, "awayName9"),
              " " + QString::fromLatin1(test.state().opponentNames[9]));
    EXPECT_EQ(textOf(Screen::AfterMatchReport, "shotsCaption1"), "Shots on Target");
    EXPECT_EQ(textOf(Screen::AfterMatchReport, "shotsCaption2"), "Shots Saved");
    EXPECT_TRUE(textOf(Screen::AfterMatchReport, "manOfTheMatch")
                    .startsWith("Diravov Uzeduz Man Of The Match: "));
    EXPECT_EQ(band(Screen::AfterMatchReport, "shots", 1), kLightBlue);
    EXPECT_EQ(band(Screen::AfterMatchReport, "shots", 2), kLightBlue);
    // Exactly one rating after rateMatch, so showing the report must not rate the match a second
    // time.
    EXPECT_EQ(test.state().squad[1].season.ratedMatches, 1);

    click(Screen::AfterMatchReport, "continueButton");
    // A second click on the page just left. The round and rating counts checked at the end show
    // that it does no extra work.
    clickLeftBehind(Screen::AfterMatchReport, "continueButton");
    ASSERT_EQ(current(), page(Screen::RoundResults));
    EXPECT_EQ(current()->windowTitle(), "Diravov Uzeduz U15 Mudlarks League Results");
    // The own fixture sits in row 5 of the results, with the away score of 1 in awayScore5.
    EXPECT_EQ(textOf(Screen::RoundResults, "homeClub5"), "BRENTWOOD      ");
    EXPECT_EQ(textOf(Screen::RoundResults, "awayScore5"), " 1");
    EXPECT_EQ(textOf(Screen::RoundResults, "homeClub1"), "OLDCASTLE JNRS ");
    EXPECT_EQ(band(Screen::RoundResults, "results", 1), kLightBlue);
    EXPECT_EQ(band(Screen::RoundResults, "results", 2), kLightYellow);
    EXPECT_EQ(band(Screen::RoundResults, "results", 5), kLightBlue);
    // Leaving the report and the results moves the round from 1 to 2 and stores the own score for
    // round 1 in results[1] as " 2- 1".
    EXPECT_EQ(test.state().round, 2);
    EXPECT_EQ(test.state().results[1], " 2- 1");

    click(Screen::RoundResults, "continueButton");
    clickLeftBehind(Screen::RoundResults, "continueButton");
    ASSERT_EQ(current(), page(Screen::MidweekNews));
    EXPECT_EQ(current()->windowTitle(), "Midweek");
    EXPECT_FALSE(textOf(Screen::MidweekNews, "news").isEmpty());
    // By the news page, the opposition player in slot 1 has one appearance recorded.
    EXPECT_EQ(test.state().opposition[1].appearances, 1);

    click(Screen::MidweekNews, "continueButton");
    clickLeftBehind(Screen::MidweekNews, "continueButton");
    EXPECT_EQ(current(), page(Screen::MainMenu));
    // Leaving midweek news moves the season on to day 14 and returns to the main menu.
    EXPECT_EQ(test.state().seasonDay, 14);
    EXPECT_EQ(test.state().round, 2);  // each screen processed the week once, double clicks too
    EXPECT_EQ(test.state().squad[1].season.ratedMatches, 1);
    // Three dings, one for each Continue that moved on; the clicks on pages left behind add none.
    EXPECT_EQ(test.audio.cues, std::vector<Cue>(3, Cue::Ding));
    EXPECT_FALSE(programEnded);
}

TEST_F(LeaguePages, TableAndFixturesLeadToEachOtherAndBack) {
    startAtMainMenu();
    // A result set by hand for round 1 gives the fixture list one played row to show.
    test.state().results[1] = " 3- 0";
    click(Screen::MainMenu, "leagueTablesButton");
    ASSERT_EQ(current(), page(Screen::LeagueTable));
    EXPECT_EQ(current()->windowTitle(), "League Statistics");
    EXPECT_EQ(textOf(Screen::LeagueTable, "teamHeading"), " Team");
    EXPECT_EQ(textOf(Screen::LeagueTable, "team1"), " BRENTWOOD     ");
    EXPECT_EQ(textOf(Screen::LeagueTable, "points10"), "0");
    // Row 1 holds the own club BRENTWOOD and is pink, while row 2 is blue.
    EXPECT_EQ(band(Screen::LeagueTable, "leagueTable", 1), kLightPink);
    EXPECT_EQ(band(Screen::LeagueTable, "leagueTable", 2), kLightBlue);

    click(Screen::LeagueTable, "fixturesButton");
    ASSERT_EQ(current(), page(Screen::FixtureList));
    EXPECT_EQ(current()->windowTitle(), "Fixture List");
    EXPECT_EQ(textOf(Screen::FixtureList, "opponent1"), " Ronksley Boys");
    // The fixture list runs from row 1 to row 18, and a round not yet played shows "---".
    EXPECT_EQ(textOf(Screen::FixtureList, "opponent18"), " Hemsowrth Hounds");
    EXPECT_EQ(textOf(Screen::FixtureList, "result1"), " 3- 0");
    EXPECT_EQ(textOf(Screen::FixtureList, "result18"), "---");

    // Continue on the fixture list returns to the league table, not to the main menu.
    click(Screen::FixtureList, "continueButton");
    ASSERT_EQ(current(), page(Screen::LeagueTable));
    click(Screen::LeagueTable, "mainMenuButton");
    EXPECT_EQ(current(), page(Screen::MainMenu));
    // Four dings, one for each button clicked in this test.
    EXPECT_EQ(test.audio.cues, std::vector<Cue>(4, Cue::Ding));
}

TEST_F(LeaguePages, TheLastRoundEndsTheSeasonAndNewSeasonStartsAgain) {
    startAtMainMenu();
    // The state is put at the last round, with returnLegIndex and one lad's goals set so the
    // end-of-season page has a top scorer to name.
    test.state().round = kRounds;
    test.state().returnLegIndex = 9;
    // Three goals for squad slot 2, read back later in the top scorer line as " with 3 goals.".
    test.state().squad[2].season.scored = 3;
    finishMatch(0, 1);
    click(Screen::AfterMatchReport, "continueButton");
    click(Screen::RoundResults, "continueButton");
    // The day is taken before the news page's Continue, to compare against after leaving it in the
    // last round.
    const int seasonDay = test.state().seasonDay;
    click(Screen::MidweekNews, "continueButton");
    ASSERT_EQ(current(), page(Screen::EndOfSeason));
    EXPECT_EQ(test.state().seasonDay, seasonDay);  // no round 19 was prepared
    EXPECT_EQ(textOf(Screen::EndOfSeason, "newSeasonButton"), "New Season");
    EXPECT_TRUE(textOf(Screen::EndOfSeason, "champions").endsWith("champions."));
    EXPECT_TRUE(textOf(Screen::EndOfSeason, "topScorer").contains(" with 3 goals."));
    EXPECT_EQ(textOf(Screen::EndOfSeason, "position10"), "10");

    click(Screen::EndOfSeason, "newSeasonButton");
    ASSERT_EQ(current(), page(Screen::TitlePage));
    // Continue starts disabled on the title page. The loop pumps events up to 100 times until it
    // turns enabled, so the new season is only ready once queued events have run.
    EXPECT_FALSE(control(Screen::TitlePage, "continueButton")->isEnabled());
    for (int i = 0; i < 100 && !control(Screen::TitlePage, "continueButton")->isEnabled(); ++i) {
        QCoreApplication::processEvents();
    }
    // A new game from the start: round 1, nothing played, nobody has scored.
    const GameState& s = test.state();
    EXPECT_EQ(s.round, 1);
    EXPECT_EQ(s.returnLegIndex, 1);
    // The new season restarts at day 7; the first test's week close reached day 14 from here.
    EXPECT_EQ(s.seasonDay, 7);
    EXPECT_EQ(s.results[18], "---");
    EXPECT_EQ(s.manOfTheMatchNumber, 0);
    // Every club row from 1 to kClubCount has played nothing.
    for (int i = 1; i <= kClubCount; ++i) {
        EXPECT_EQ(s.table[i].read(TableColumn::Played), 0);
    }
    // table[1] is still flagged as the own club after the reset.
    EXPECT_TRUE(s.table[1].own);
    EXPECT_EQ(s.squad[2].season.scored, 0);
    click(Screen::TitlePage, "continueButton");
    EXPECT_EQ(current(), page(Screen::MainMenu));
    EXPECT_FALSE(programEnded);
}

TEST_F(LeaguePages, PastSeasonsListEverySeasonAtTheSameCostHoweverMany) {
    startAtMainMenu();
    // A fixed window size gives the history table a known height to scroll in.
    window()->resize(1120, 720);
    // Rebuilds the history with the given number of seasons, season 2 won and the others placed
    // fifth. It then leaves and re-enters the screen so the page shows the new list, and returns
    // how many widgets the page holds.
    const auto widgetsAfter = [&](int seasons, Screen screen) {
        test.game.history.seasons.clear();
        for (int season = 1; season <= seasons; ++season) {
            const bool won = season == 2;
            test.game.history.seasons.push_back({season, won ? 1 : 5, 20 + season,
                                                 won ? "BRENTWOOD" : "RONKSLEY BOYS",
                                                 "Joe Ramsbottom", 7});
        }
        navigator.go(Screen::MainMenu);
        navigator.go(screen);
        QCoreApplication::processEvents();
        return page(screen)->findChildren<QWidget*>().size();
    };
    // Both pages show the same seasonHistory table and are checked alike.
    for (const Screen screen : {Screen::PastSeasons, Screen::EndOfSeason}) {
        SCOPED_TRACE(page(screen)->windowTitle().toStdString());
        const auto few = widgetsAfter(2, screen);
        EXPECT_EQ(widgetsAfter(60, screen), few);  // rows are drawn, not made of widgets

        const auto* history = control<QTableView>(screen, QStringLiteral("seasonHistory"));
        const QAbstractItemModel* rows = history->model();
        // 60 rows, because the last call was widgetsAfter(60, screen).
        ASSERT_EQ(rows->rowCount(), 60);
        EXPECT_EQ(rows->headerData(4, Qt::Horizontal).toString(), "Top Scorer");
        // Row 1 is season 2, the won one, so its position column reads "1st". Row 59 is season 60,
        // so its first column reads "60".
        EXPECT_EQ(rows->index(1, 1).data().toString(), "1st");
        EXPECT_EQ(rows->index(59, 0).data().toString(), "60");
        EXPECT_EQ(rows->index(59, 3).data().toString(), "RONKSLEY BOYS");
        // The latest season is in view.
        EXPECT_EQ(history->verticalScrollBar()->value(), history->verticalScrollBar()->maximum());
        // A positive maximum proves that 60 rows overflow the view, so sitting at the maximum is a
        // real scroll to the bottom.
        EXPECT_GT(history->verticalScrollBar()->maximum(), 0);
        // The keyboard reaches it, and a screen reader reads it as a table, cell by cell.
        EXPECT_TRUE(history->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(const_cast<QTableView*>(history));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->role(), QAccessible::Table);
        ASSERT_NE(table->tableInterface(), nullptr);
        // The accessible table reports all 60 rows, and its cells carry the same text as the
        // model.
        EXPECT_EQ(table->tableInterface()->rowCount(), 60);
        EXPECT_EQ(table->tableInterface()->cellAt(59, 3)->text(QAccessible::Name), "RONKSLEY BOYS");
    }
}

TEST_F(LeaguePages, ClosingTheWindowAtTheEndOfTheSeasonEndsTheProgram) {
    startAtMainMenu();
    // Goes straight to the end-of-season page, with no season played.
    navigator.go(Screen::EndOfSeason);
    window()->close();
    EXPECT_TRUE(programEnded);
}

}  // namespace
