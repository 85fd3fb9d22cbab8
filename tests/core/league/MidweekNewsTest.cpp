/*
 * Checks the midweek news that follows a round's results. closeWeek draws a news item and the
 * names it mentions, clears the week's flags and counts the opposition's appearances, and
 * MidweekNews then shows the stored line under a dateline. Each test queues the draws closeWeek
 * expects, always in the same order and ranges: item 1..11, relative 7..12, club 2..9 and lad
 * 1..5. The numbered nicknames and coaches set up in the fixture let an expected line show which
 * slot or club was picked. Continue either prepares the next round and returns to the main menu
 * or, after the last round, leads to the end of the season without drawing anything.
 */
#include <gtest/gtest.h>

#include "core/game/Text.h"
#include "core/league/MidweekNews.h"
#include "support/Fixtures.h"

namespace {

class MidweekNewsRules : public ::testing::Test {
  protected:
    void SetUp() override {
        t.startNewGame();
        // Nicknames and coaches that show which slot and which club a line names.
        for (int slot = 1; slot <= kSquadSize; ++slot) {
            // Slot 3 gets "Nick3", so an expected line names its slot by number.
            t.state().squad[slot].nickname = "Nick" + text::plain(slot);
        }
        for (int club = 1; club <= kClubCount; ++club) {
            t.state().clubs[club].coach = "Coach" + text::plain(club);
        }
        t.state().round = 4;  // round 3 has just been played
    }

    // Queues the four news draws in the order closeWeek takes them, closes the week and returns
    // the line the screen shows. Each call closes another week on the same state, so a loop of
    // calls checks every item on one game.
    std::string news(int item, int relative, int club, int lad) {
        t.random.willDraw(item, 1, 11)
            .willDraw(relative, 7, 12)
            .willDraw(club, 2, 9)
            .willDraw(lad, 1, 5);
        closeWeek(t.game);
        return MidweekNews(t.game).view().news;
    }

    TestGame t;
};

TEST_F(MidweekNewsRules, EveryItemReadsAsWritten) {
    struct Case {
        int item;
        int relative;
        int club;
        int lad;
        const char* text;
    };
    // The club draw names a squad slot for items 9 and 10 and a club's coach for item 7. Item 11
    // uses two draws: lad 5 for the nickname and club 3 for the coach. Items that name nobody take
    // 7, 2 and 1, which must still lie inside their draw ranges.
    const Case cases[] = {
        {1, 7, 2, 1, "The parents are happy with your contribution to the team"},
        {2, 8, 2, 1, "Nick8's uncle is unhappy that his nephew isn't playing"},
        {3, 7, 2, 1, "There's a good trialist in training this week"},
        {4, 7, 2, 1, "The parents are impressed with what you are trying to achieve"},
        {5, 7, 2, 1, "The parents are questioning your team selection"},
        {6, 7, 2, 1, "The parents are worried that you are a bad influence on the children"},
        {7, 7, 9, 1, "Coach9 doesn't rate you at all"},
        {8, 7, 2, 1, "A lot of people are coming to cheer our lads on"},
        {9, 7, 2, 1, "Nick2 is not getting his act together"},
        {10, 7, 9, 1, "Nick9 is looking a useful little player"},
        {11, 7, 3, 5, "Nick5 was being watched by Coach3 today"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(news(c.item, c.relative, c.club, c.lad), c.text) << c.item;
        // newsItem keeps the number drawn, which the text alone does not show.
        EXPECT_EQ(t.state().newsItem, c.item);
    }
    // No queued draw is left over, so closeWeek takes all four draws for every item, even those
    // whose line names nobody.
    EXPECT_EQ(t.random.remaining(), 0u);
}

TEST_F(MidweekNewsRules, TheRelationFollowsTheRelativeDrawn) {
    // Indexed by the relative drawn. Entries 0 to 6 stay empty because that draw never falls below
    // 7. The same number is the squad slot whose nickname opens the line.
    const char* expected[13] = {"",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "Nick7's father is unhappy that his son isn't playing",
                                "Nick8's uncle is unhappy that his nephew isn't playing",
                                "Nick9's father is unhappy that his son isn't playing",
                                "Nick10's grandfather is unhappy that his grandson isn't playing",
                                "Nick11's uncle is unhappy that his nephew isn't playing",
                                "Nick12's grandfather is unhappy that his grandson isn't playing"};
    for (int relative = 7; relative <= 12; ++relative) {
        // Club 5 and lad 3 are drawn but do not appear in item 2's line.
        EXPECT_EQ(news(2, relative, 5, 3), expected[relative]);
    }
}

TEST_F(MidweekNewsRules, ClosesTheWeekForBothSquads) {
    GameState& s = t.state();
    s.substitutionMode = true;
    s.squad[4].unavailable = true;
    s.squad[11].unavailable = true;
    // Slot 2 starts at six appearances and slot 7, a substitute's slot, at two. Slots 1 to 6 each
    // gain one, so slot 1 goes from 0 to 1 and slot 2 from 6 to 7.
    s.opposition[2].appearances = 6;
    s.opposition[7].appearances = 2;
    news(1, 7, 2, 1);
    EXPECT_FALSE(s.substitutionMode);
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        EXPECT_FALSE(s.squad[slot].unavailable) << slot;
    }
    EXPECT_EQ(s.opposition[1].appearances, 1);
    // The played column is the count as right-aligned two-character text.
    EXPECT_EQ(s.opposition[1].played, " 1");
    EXPECT_EQ(s.opposition[2].appearances, 7);
    EXPECT_EQ(s.opposition[2].played, " 7");
    EXPECT_EQ(s.opposition[6].appearances, 1);
    EXPECT_EQ(s.opposition[7].appearances, 2);  // substitutes count only when they come on
}

TEST_F(MidweekNewsRules, DatelineNamesTheRoundJustPlayed) {
    t.random.willDraw(1, 1, 11).willDraw(7, 7, 12).willDraw(2, 2, 9).willDraw(1, 1, 5);
    closeWeek(t.game);
    const MidweekNewsView v = MidweekNews(t.game).view();
    EXPECT_EQ(v.masthead, "Midweek News");
    // round already reads 4 after round 3 has been played, so the dateline shows round minus one
    // out of 18.
    EXPECT_EQ(v.dateline, "After round 3 of 18");
}

TEST_F(MidweekNewsRules, ContinuePreparesTheNextRoundThenTheMainMenu) {
    MidweekNews screen(t.game);
    const int seasonDay = t.state().seasonDay;
    // Scripts every draw the next fixture takes, with slot 6 made unavailable. The remaining()
    // check below then shows that Continue used all of them.
    scriptFixture(t.random, {.unavailable = 6});
    EXPECT_EQ(screen.pressContinue(), Screen::MainMenu);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
    // One press moves the season on by a week.
    EXPECT_EQ(t.state().seasonDay, seasonDay + 7);
    EXPECT_TRUE(t.state().squad[6].unavailable);
    EXPECT_EQ(t.state().opponentTableRow.substr(0, 15), "DRYDEN DYNAMOS ");  // round 4: club 5
    EXPECT_EQ(t.random.remaining(), 0u);
}

TEST_F(MidweekNewsRules, AfterTheLastRoundContinueEndsTheSeasonWithoutARoundNineteen) {
    // Round 19 means all 18 rounds have been played. Index 10 is the value RoundResults leaves
    // after round 18.
    t.state().round = 19;
    t.state().returnLegIndex = 10;
    const GameState before = t.state();
    const int drawsBefore = t.random.drawsTaken();
    MidweekNews screen(t.game);
    EXPECT_EQ(screen.pressContinue(), Screen::EndOfSeason);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
    // No draw is taken, and the season day and opponent row keep their values, so no nineteenth
    // fixture is prepared.
    EXPECT_EQ(t.random.drawsTaken(), drawsBefore);
    EXPECT_EQ(t.state().seasonDay, before.seasonDay);
    EXPECT_EQ(t.state().opponentTableRow, before.opponentTableRow);
}

}  // namespace
