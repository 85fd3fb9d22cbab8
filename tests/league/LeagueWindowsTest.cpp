/*
 * Checks the league pages through real windows. It covers the report, round results and midweek
 * news that close a week, and the table and fixture list reached from the main menu. It also
 * covers the last round leading to the end of the season and a fresh new game, and closing the end
 * of season window. Colours are compared as QColor values built from the game's Rgb constants.
 */
#include <QCoreApplication>

#include "game/Colours.h"
#include "game/NextFixture.h"
#include "league/LeagueSupport.h"
#include "support/WindowFixture.h"

namespace {

class LeagueWindows : public WindowTest {
  protected:
    // The match has just ended: its screen's Continue leads to the report.
    void finishMatch(int homeGoals, int awayGoals) {
        // Copies the opponent names into state so the report has them to show, then sets the final
        // score before the report opens.
        CopyOppNames(test.state());
        setUpMatch(test.state(), homeGoals, awayGoals);
        navigator.go(Screen::Aftermatch);
    }

    // A control's band colour is read as its palette's Window colour.
    QColor background(Screen screen, const QString& name) const {
        return control(screen, name)->palette().color(QPalette::Window);
    }

    // Turns the game's Rgb into a QColor so the two compare with ==.
    static QColor qt(Rgb c) { return QColor(c.red, c.green, c.blue); }
};

TEST_F(LeagueWindows, TheWeekClosesThroughReportResultsAndNews) {
    startAtMainMenu();
    finishMatch(2, 1);
    ASSERT_EQ(current(), window(Screen::Aftermatch));
    EXPECT_EQ(current()->windowTitle(), "After Match Statistics");
    // Team names on the report carry a leading space and padding to a fixed width.
    EXPECT_EQ(textOf(Screen::Aftermatch, "HomeTeam"), " BRENTWOOD      ");
    EXPECT_EQ(textOf(Screen::Aftermatch, "AwayTeam"), " RONKSLEY BOYS  ");
    EXPECT_EQ(textOf(Screen::Aftermatch, "HomeGoal"), " 2");
    EXPECT_EQ(textOf(Screen::Aftermatch, "AwayGoal"), " 1");
    EXPECT_EQ(textOf(Screen::Aftermatch, "HomeName1"),
              " " + QString::fromLatin1(test.state().squad[1].squadData[col::Name]));
    EXPECT_EQ(textOf(Screen::Aftermatch, "AwayName9"),
              " " + QString::fromLatin1(test.state().oppNames[9]));
    EXPECT_EQ(textOf(Screen::Aftermatch, "Memo2"), "Shots on Target");
    EXPECT_EQ(textOf(Screen::Aftermatch, "Memo3"), "Shots Saved");
    EXPECT_TRUE(
        textOf(Screen::Aftermatch, "Memo4").startsWith("Diravov Uzeduz Man Of The Match: "));
    EXPECT_EQ(background(Screen::Aftermatch, "Label1"), qt(colours::LightBlue));
    EXPECT_EQ(background(Screen::Aftermatch, "Label2"), qt(colours::LightBlue));
    // Opening the report rated lad 1's match once; the end of the test shows it is not rated
    // again.
    EXPECT_EQ(test.state().squad[1].ratedMatches, 1);

    click(Screen::Aftermatch, "Command1");
    // clickLeftBehind presses the button of the window just left, as a double click would; the
    // checks at the end show the week is not processed twice.
    clickLeftBehind(Screen::Aftermatch, "Command1");
    ASSERT_EQ(current(), window(Screen::Midweek));
    EXPECT_EQ(current()->windowTitle(), "Diravov Uzeduz U15 Mudlarks League Results");
    EXPECT_EQ(textOf(Screen::Midweek, "HomeResults5"), "BRENTWOOD      ");
    EXPECT_EQ(textOf(Screen::Midweek, "AwayResultsScore5"), " 1");
    EXPECT_EQ(textOf(Screen::Midweek, "HomeResults1"), "OLDCASTLE JNRS ");
    EXPECT_EQ(background(Screen::Midweek, "HomeResults0"), qt(colours::LightBlue));
    EXPECT_EQ(background(Screen::Midweek, "HomeResults6"), qt(colours::LightYellow));
    EXPECT_EQ(background(Screen::Midweek, "HomeResults9"), qt(colours::LightBlue));
    // Leaving the report's results page moves to round 2 and stores the score own goals first.
    EXPECT_EQ(test.state().round, 2);
    EXPECT_EQ(test.state().results[1], " 2- 1");

    click(Screen::Midweek, "Command1");
    clickLeftBehind(Screen::Midweek, "Command1");
    ASSERT_EQ(current(), window(Screen::Midweekinfo));
    EXPECT_EQ(current()->windowTitle(), "Midweek");
    EXPECT_FALSE(textOf(Screen::Midweekinfo, "Memo").isEmpty());
    EXPECT_EQ(test.state().oppPlayed[1], 1);

    click(Screen::Midweekinfo, "Command1");
    clickLeftBehind(Screen::Midweekinfo, "Command1");
    EXPECT_EQ(current(), window(Screen::Main));
    // Leaving the news prepares the next round, taking the season day from 7 to 14.
    EXPECT_EQ(test.state().seasonDay, 14);
    EXPECT_EQ(test.state().round, 2);  // each screen processed the week once, double clicks too
    EXPECT_EQ(test.state().squad[1].ratedMatches, 1);
    // Three Dings, one per Continue; the repeated clicks add none.
    EXPECT_EQ(test.audio.cues, std::vector<Cue>(3, Cue::Ding));
    EXPECT_FALSE(programEnded);
}

TEST_F(LeagueWindows, TableAndFixturesLeadToEachOtherAndBack) {
    startAtMainMenu();
    // A result set by hand shows on the fixture list without any match being played.
    test.state().results[1] = " 3- 0";
    click(Screen::Main, "Command3");
    ASSERT_EQ(current(), window(Screen::Tables));
    EXPECT_EQ(current()->windowTitle(), "League Statistics");
    EXPECT_EQ(textOf(Screen::Tables, "TablePrompt1"), " Team");
    EXPECT_EQ(textOf(Screen::Tables, "TableName1"), " BRENTWOOD     ");
    EXPECT_EQ(textOf(Screen::Tables, "TablePts10"), "0");
    // The own club's row is light pink in every cell; the rows below it use the bands.
    EXPECT_EQ(background(Screen::Tables, "TableName1"), qt(colours::LightPink));
    EXPECT_EQ(background(Screen::Tables, "TablePts1"), qt(colours::LightPink));
    EXPECT_EQ(background(Screen::Tables, "TableName2"), qt(colours::LightBlue));

    click(Screen::Tables, "TablesFix");
    ASSERT_EQ(current(), window(Screen::Fixtures));
    EXPECT_EQ(current()->windowTitle(), "Fixture List");
    // Round 1's opponent stands in Label18 and the last round's in Label1, as the labels count
    // down.
    EXPECT_EQ(textOf(Screen::Fixtures, "Label18"), " Ronksley Boys");
    EXPECT_EQ(textOf(Screen::Fixtures, "Label1"), " Hemsowrth Hounds");
    EXPECT_EQ(textOf(Screen::Fixtures, "Result1"), " 3- 0");
    EXPECT_EQ(textOf(Screen::Fixtures, "Result18"), "---");

    click(Screen::Fixtures, "Fixbutton");
    ASSERT_EQ(current(), window(Screen::Tables));
    click(Screen::Tables, "TablesMain");
    EXPECT_EQ(current(), window(Screen::Main));
    // Four clicks give four Dings.
    EXPECT_EQ(test.audio.cues, std::vector<Cue>(4, Cue::Ding));
}

TEST_F(LeagueWindows, TheLastRoundEndsTheSeasonAndNewSeasonStartsAgain) {
    startAtMainMenu();
    // State is set as at the last round, so this match closes the season.
    test.state().round = kRounds;
    test.state().returnLegIndex = 9;
    test.state().squad[2].squadScored = 3;
    finishMatch(0, 1);
    click(Screen::Aftermatch, "Command1");
    click(Screen::Midweek, "Command1");
    // The season day is taken before leaving the news, to show that the end of the season prepares
    // no further round.
    const int seasonDay = test.state().seasonDay;
    click(Screen::Midweekinfo, "Command1");
    ASSERT_EQ(current(), window(Screen::EndOfSeason));
    EXPECT_EQ(test.state().seasonDay, seasonDay);  // no round 19 was prepared
    EXPECT_EQ(textOf(Screen::EndOfSeason, "NewSeason"), "New Season");
    EXPECT_TRUE(textOf(Screen::EndOfSeason, "Champions").endsWith("champions."));
    EXPECT_TRUE(textOf(Screen::EndOfSeason, "TopScorer").contains(" with 3 goals."));
    EXPECT_EQ(textOf(Screen::EndOfSeason, "TablePos10"), "10");

    click(Screen::EndOfSeason, "NewSeason");
    ASSERT_EQ(current(), window(Screen::Titlepage));
    EXPECT_FALSE(control(Screen::Titlepage, "continue")->isEnabled());
    // The new game's set-up runs from the event queue; up to 100 passes let it finish before the
    // state is checked.
    for (int i = 0; i < 100 && !control(Screen::Titlepage, "continue")->isEnabled(); ++i) {
        QCoreApplication::processEvents();
    }
    // A new game from the start: round 1, nothing played, nobody has scored.
    const GameState& s = test.state();
    EXPECT_EQ(s.round, 1);
    EXPECT_EQ(s.returnLegIndex, 1);
    EXPECT_EQ(s.seasonDay, 7);
    EXPECT_EQ(s.results[18], "---");
    EXPECT_EQ(s.manOfTheMatchNumber, 0);
    for (int i = 1; i <= kClubCount; ++i) {
        EXPECT_EQ(s.tableRows[i].read(TableColumn::Played), 0);
    }
    // Table row 1 is marked as the own club again after the fresh start.
    EXPECT_TRUE(s.tableRows[1].own);
    // Goals scored last season are cleared.
    EXPECT_EQ(s.squad[2].squadScored, 0);
    click(Screen::Titlepage, "continue");
    EXPECT_EQ(current(), window(Screen::Main));
    EXPECT_FALSE(programEnded);
}

TEST_F(LeagueWindows, ClosingTheEndOfSeasonWindowEndsTheProgram) {
    startAtMainMenu();
    // The end of season window is opened directly, without playing a season.
    navigator.go(Screen::EndOfSeason);
    window(Screen::EndOfSeason)->close();
    EXPECT_TRUE(programEnded);
}

}  // namespace
