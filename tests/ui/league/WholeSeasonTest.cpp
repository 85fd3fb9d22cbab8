// Whole seasons through the real pages: the coach's team selection, the line-up, the
// live match second by second with a substitution now and then, the report, the round's
// results, the midweek news, the end of the season and a new season after it.
#include <QCoreApplication>
#include <cstdio>
#include <set>

#include "support/PageFixture.h"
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

    // What must hold after every round, however the matches went.
    void expectTheSeasonAddsUp(int played) {
        const GameState& s = test.state();
        int won = 0;
        int drawn = 0;
        int lost = 0;
        int goalsFor = 0;
        int goalsAgainst = 0;
        int points = 0;
        for (int i = 1; i <= kClubCount; ++i) {
            const TableRow& row = s.table[i];
            EXPECT_EQ(row.read(TableColumn::Played), played) << row.name;
            EXPECT_EQ(row.read(TableColumn::Won) + row.read(TableColumn::Drawn) +
                          row.read(TableColumn::Lost),
                      played)
                << row.name;
            won += row.read(TableColumn::Won);
            drawn += row.read(TableColumn::Drawn);
            lost += row.read(TableColumn::Lost);
            goalsFor += row.read(TableColumn::GoalsFor);
            goalsAgainst += row.read(TableColumn::GoalsAgainst);
            points += row.read(TableColumn::Points);
        }
        EXPECT_EQ(won, lost);
        EXPECT_EQ(goalsFor, goalsAgainst);
        EXPECT_EQ(points, 3 * won + drawn);
        EXPECT_EQ(drawn % 2, 0);

        // The own row against the scores the fixture list keeps, own goals first.
        int ownFor = 0;
        int ownAgainst = 0;
        for (int round = 1; round <= kRounds; ++round) {
            int mine = 0;
            int theirs = 0;
            if (round <= played) {
                ASSERT_EQ(std::sscanf(s.results[round].c_str(), " %d- %d", &mine, &theirs), 2)
                    << s.results[round];
            } else {
                EXPECT_EQ(s.results[round], "---");
            }
            ownFor += mine;
            ownAgainst += theirs;
        }
        for (int i = 1; i <= kClubCount; ++i) {
            if (s.table[i].own) {
                EXPECT_EQ(s.table[i].read(TableColumn::GoalsFor), ownFor);
                EXPECT_EQ(s.table[i].read(TableColumn::GoalsAgainst), ownAgainst);
            }
        }

        std::set<std::string> lads;
        for (int slot = 1; slot <= kSquadSize; ++slot) {
            EXPECT_FALSE(s.squad[slot].name.empty());
            lads.insert(s.squad[slot].name);
        }
        EXPECT_EQ(lads.size(), 12u);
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
            expectTheSeasonAddsUp(round);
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
        expectTheSeasonAddsUp(0);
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
