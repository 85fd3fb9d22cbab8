/*
 * Tests the end-of-season page. The fixture puts the game past the final round with a full table
 * in no particular order. show sorts that table as the last news's Continue would, then takes the
 * view. The view gives the sorted lines, the champions, the own club's finish with its ordinal,
 * the squad's top scorers and the New Season button. Each test sets lads' goals straight on their
 * season records before calling show.
 */
#include <gtest/gtest.h>

#include "core/game/Text.h"
#include "core/league/EndOfSeason.h"
#include "core/league/Standings.h"
#include "support/Fixtures.h"

namespace {

class EndOfSeasonRules : public ::testing::Test {
  protected:
    void SetUp() override {
        t.startNewGame();
        t.state().round = 19;
        t.state().returnLegIndex = 10;
        // A final table in no particular order.
        const int points[11] = {0, 30, 41, 12, 33, 30, 8, 19, 25, 22, 16};
        const int goalsFor[11] = {0, 40, 50, 20, 35, 38, 15, 25, 30, 28, 22};
        for (int i = 1; i <= kClubCount; ++i) {
            TableRow& row = t.state().table[i];
            row.add(TableColumn::Played, kRounds);
            row.add(TableColumn::Points, points[i]);
            row.add(TableColumn::GoalsFor, goalsFor[i]);
            // Every row concedes 30, so goal difference follows goals for. BRE's 40 - 30 = +10
            // beats DRY's 38 - 30 = +8 when they are level on points.
            row.add(TableColumn::GoalsAgainst, 30);
        }
    }

    void scored(int slot, int goals) { t.state().squad[slot].season.scored = goals; }
    std::string name(int slot) { return t.state().squad[slot].name; }

    // The last news's Continue sorts the final table; the page then shows it.
    EndOfSeasonView show() {
        sortLeagueTable(t.state());
        return end.view();
    }

    TestGame t;
    EndOfSeason end{t.game};
};

TEST_F(EndOfSeasonRules, ShowsTheFinalTableTheChampionsAndTheOwnFinish) {
    scored(3, 4);
    scored(10, 7);
    scored(5, 2);
    const EndOfSeasonView v = show();
    // 41 RON, 33 SLA, then 30 BRE (+10) above 30 DRY (+8), 25 BRA, ...
    EXPECT_EQ(v.lines[1].name, " RONKSLEY BOYS ");
    EXPECT_EQ(v.lines[3].name, " BRENTWOOD     ");
    EXPECT_EQ(v.lines[4].name, " DRYDEN DYNAMOS");
    EXPECT_EQ(v.lines[10].name, " EAST BROMFORD ");
    EXPECT_EQ(v.lines[3].role, RowRole::OwnClub);
    EXPECT_EQ(v.lines[1].role, RowRole::Champions);  // the champions stand out
    EXPECT_EQ(v.lines[2].role, RowRole::Listed);
    EXPECT_EQ(v.position[1], "1");
    EXPECT_EQ(v.position[10], "10");
    EXPECT_EQ(ownRowPosition(t.state()), 3);  // the table itself is left in order

    EXPECT_FALSE(v.ownChampions);
    EXPECT_EQ(v.champions, "RONKSLEY BOYS are the champions.");
    EXPECT_EQ(v.ownFinish, "BRENTWOOD finished 3rd with 30 points.");
    // Slot 10 is searched like the starters, and his 7 goals beat 4 and 2.
    EXPECT_EQ(v.topScorer, "Top scorer: " + name(10) + " with 7 goals.");
    EXPECT_EQ(v.newSeason, "New Season");
}

TEST_F(EndOfSeasonRules, CelebratesTheOwnClubAsChampions) {
    // BRE's 30 plus 20 makes 50, above RON's 41, so the own club finishes first.
    t.state().table[1].add(TableColumn::Points, 20);
    scored(2, 5);
    scored(6, 5);
    scored(11, 5);
    const EndOfSeasonView v = show();
    EXPECT_TRUE(v.ownChampions);
    EXPECT_EQ(v.champions, "BRENTWOOD are the champions! Well done, Mr DuvIdazoz!");
    EXPECT_EQ(v.ownFinish, "BRENTWOOD finished 1st with 50 points.");
    EXPECT_EQ(v.lines[1].role, RowRole::OwnClub);
    // Three lads level on 5 are all named, joined by commas and a final "and", and "each" follows
    // the goals.
    EXPECT_EQ(v.topScorer, "Top scorers: " + name(2) + ", " + name(6) + " and " + name(11) +
                               " with 5 goals each.");
}

TEST_F(EndOfSeasonRules, TopScorerTextsForOneGoalAndForNone) {
    // In a new game no lad has scored, so the no-scorer text shows; a single goal then takes the
    // singular "goal".
    EXPECT_EQ(show().topScorer, "Nobody in the squad scored a league goal this season.");
    scored(4, 1);
    EXPECT_EQ(show().topScorer, "Top scorer: " + name(4) + " with 1 goal.");
}

TEST_F(EndOfSeasonRules, OrdinalsOfEveryPosition) {
    const char* expected[11] = {"",    "1st", "2nd", "3rd", "4th", "5th",
                                "6th", "7th", "8th", "9th", "10th"};
    for (int place = 1; place <= kClubCount; ++place) {
        // The other clubs on 90, 80, ... 10; the own club slots in at the wanted place.
        int other = 0;
        for (int i = 1; i <= kClubCount; ++i) {
            TableRow& row = t.state().table[i];
            row.numbers = {};
            // The other nine clubs get 90, 80, ... 10 in table order. The own club gets 105 - 10 *
            // place, which lands it at that place: for place 3, 75 lies below 80 and above 70.
            // Clearing numbers first stops sums from earlier passes adding up.
            row.add(TableColumn::Points, row.own ? 105 - 10 * place : 100 - 10 * ++other);
        }
        EXPECT_NE(show().ownFinish.find(std::string(" finished ") + expected[place] + " "),
                  std::string::npos)
            << end.view().ownFinish;
    }
}

TEST_F(EndOfSeasonRules, NewSeasonClicksAndGoesBackToTheTitlePage) {
    // Pressing needs no sorted table; it plays the cue and leads to the title page.
    EXPECT_EQ(end.pressNewSeason(), Screen::TitlePage);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

}  // namespace
