#include <gtest/gtest.h>

#include <vector>

#include "core/game/Text.h"
#include "core/league/LeagueTable.h"
#include "core/league/Standings.h"
#include "support/Fixtures.h"

namespace {

class LeagueTableRules : public ::testing::Test {
  protected:
    void SetUp() override { t.startNewGame(); }

    // Gives the row now at a position its points and goals.
    void set(int position, int points, int goalsFor, int goalsAgainst) {
        TableRow& row = t.state().table[position];
        row.numbers = {};
        row.add(TableColumn::Points, points);
        row.add(TableColumn::GoalsFor, goalsFor);
        row.add(TableColumn::GoalsAgainst, goalsAgainst);
    }

    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (int i = 1; i <= kClubCount; ++i) {
            names.push_back(text::left(t.state().table[i].name, 3));
        }
        return names;
    }

    // The menu's League Tables button sorts the table; the page then shows it.
    LeagueTableView show() {
        sortLeagueTable(t.state());
        return table.view();
    }

    TestGame t;
    LeagueTable table{t.game};
};

TEST_F(LeagueTableRules, NewTableKeepsTheStartingOrderOwnClubFirst) {
    const auto before = order();
    const LeagueTableView v = show();
    EXPECT_EQ(order(), before);
    EXPECT_EQ(v.lines[1].name, " BRENTWOOD     ");
    EXPECT_EQ(v.lines[1].role, RowRole::OwnClub);
    for (int i = 2; i <= kClubCount; ++i) {
        EXPECT_EQ(v.lines[i].role, RowRole::Listed) << i;
    }
    EXPECT_EQ(v.lines[7].name, " BRISTON RGRS  ");
    EXPECT_EQ(v.lines[7].points, "0");
    EXPECT_STREQ(kTableHeadings[0], " Team");
    EXPECT_STREQ(kTableHeadings[7], "Pts");
    EXPECT_EQ(v.progress, "The season starts this Sunday");
}

TEST_F(LeagueTableRules, MorePointsThenGreaterGoalDifferenceThenPreviousOrder) {
    // Positions 1..10: BRE RON OLD SLA DRY EAS BRI BRA COW HEM
    set(1, 9, 5, 5);   // BRE
    set(2, 12, 1, 0);  // RON
    set(3, 2, 0, 0);   // OLD
    set(4, 10, 0, 0);  // SLA
    set(5, 9, 7, 5);   // DRY: level on points with BRE, better difference
    set(6, 4, 3, 3);   // EAS: level on both with BRI, was higher
    set(7, 4, 6, 6);   // BRI
    set(8, 0, 0, 2);   // BRA
    set(9, 1, 0, 0);   // COW
    set(10, 4, 9, 1);  // HEM: from the foot, level on points, the best difference
    const LeagueTableView v = show();
    EXPECT_EQ(order(), (std::vector<std::string>{"RON", "SLA", "DRY", "BRE", "HEM", "EAS", "BRI",
                                                 "OLD", "COW", "BRA"}));
    EXPECT_EQ(v.lines[4].role, RowRole::OwnClub);
    EXPECT_EQ(v.lines[4].points, "9");
    EXPECT_EQ(v.lines[1].goalsFor, "1");

    show();  // sorted already: showing again changes nothing
    EXPECT_EQ(order()[0], "RON");
    EXPECT_EQ(order()[5], "EAS");
}

TEST_F(LeagueTableRules, TheLastRowTakesPartInTheGoalDifferenceTieBreak) {
    set(9, 3, 1, 1);
    set(10, 3, 2, 1);
    sortLeagueTable(t.state());
    EXPECT_EQ(order()[0], "HEM");
    EXPECT_EQ(order()[1], "COW");
}

TEST_F(LeagueTableRules, NumbersAreShownWholePastNinetyNine) {
    t.state().table[1].add(TableColumn::GoalsFor, 123);
    const LeagueTableView v = show();
    EXPECT_EQ(v.lines[1].goalsFor, "123");
}

TEST_F(LeagueTableRules, ProgressCountsTheRoundsPlayed) {
    t.state().round = 4;
    EXPECT_EQ(show().progress, "After round 3 of 18");
}

TEST_F(LeagueTableRules, EveryButtonClicksAndLeadsOn) {
    EXPECT_EQ(table.pressFixtures(), Screen::FixtureList);
    EXPECT_EQ(table.pressMainMenu(), Screen::MainMenu);
    EXPECT_EQ(table.pressSquadStatistics(), Screen::SquadStatistics);
    EXPECT_EQ(table.pressClubDirectory(), Screen::ClubDirectory);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>(4, Cue::Ding));
}

TEST_F(LeagueTableRules, RowsAreFoundByNameWhereverTheyStand) {
    std::swap(t.state().table[1], t.state().table[6]);
    EXPECT_EQ(ownRowPosition(t.state()), 6);
    EXPECT_EQ(clubRowPosition(t.state(), "BRISTON RANGERS"), 7);
    EXPECT_EQ(clubRowPosition(t.state(), ""), 0);
    EXPECT_EQ(clubRowPosition(t.state(), "NOWHERE FC     "), 0);
}

}  // namespace
