/*
 * Checks a round's results. playRestOfRound decides the four other fixtures from queued draws,
 * records the own club's score, updates the league table and moves the round counter on.
 * RoundResults then shows the five results, with the own match last. Each test sets the own match
 * through setUpMatch, queues the other fixtures with willDecide, then reads the view and the
 * table. The expectations show the own club swapped into row 1 and its opponent into row 2, and
 * report line k pairing rows 2k+1 and 2k+2 as home and away.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/game/Text.h"
#include "core/league/LeagueSupport.h"
#include "core/league/RoundResults.h"
#include "core/league/Standings.h"
#include "support/Fixtures.h"
#include "support/SeasonChecks.h"

namespace {

// One other fixture, in the order its draws are taken. The outcome comes from 1..3. A home win or
// draw then draws the home goals from 1..2; an away win draws the home goals from 0..1 and a
// margin from 1..2, which is added for the away side.
struct Decided {
    int outcome;  // 1 home win, 2 away win, 3 draw
    int first;    // the goals drawn first
    int second;   // away win only: the margin drawn second
};

class RoundResultsRules : public ::testing::Test {
  protected:
    void SetUp() override { t.startNewGame(); }

    void playRound(int round, int homeGoals, int awayGoals) {
        t.state().round = round;
        // The index stays at 1 up to round 10 and is round minus 9 after that; for example, round
        // 15 gives 6.
        t.state().returnLegIndex = round > 10 ? round - 9 : 1;
        setUpMatch(t.state(), homeGoals, awayGoals);
    }

    // Queues the draws in fixture order. An away win takes three draws and any other outcome takes
    // two, so a list that is one draw out shifts every later fixture.
    void willDecide(const std::vector<Decided>& fixtures) {
        for (const Decided& d : fixtures) {
            t.random.willDraw(d.outcome, 1, 3);
            if (d.outcome == 2) {
                t.random.willDraw(d.first, 0, 1).willDraw(d.second, 1, 2);
            } else {
                t.random.willDraw(d.first, 1, 2);
            }
        }
    }

    // The first three letters of each row's name, top to bottom, so the table's arrangement can be
    // compared in one line.
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (int i = 1; i <= kClubCount; ++i) {
            names.push_back(text::left(t.state().table[i].name, 3));
        }
        return names;
    }

    // Looks a club up by its padded 15-character table name.
    const TableRow& row(const char* club) {
        return t.state().table[clubRowPosition(t.state(), club)];
    }

    // The report's Continue plays the round; the results show it.
    RoundResultsView play() {
        playRestOfRound(t.game);
        return results.view();
    }

    TestGame t;
    RoundResults results{t.game};
};

TEST_F(RoundResultsRules, OwnClubFirstTheOtherFixturesAreNeighboursDownTheTable) {
    playRound(1, 2, 1);
    // {2,1,2} is an away win with home goals 1 and margin 2, giving 1-3. {3,2,0} is a draw at 2-2.
    // {2,0,1} gives 0-1. {1,2,0} is a home win that shows as 2-1.
    willDecide({{1, 2, 0}, {2, 1, 2}, {3, 2, 0}, {2, 0, 1}});
    const RoundResultsView v = play();
    EXPECT_EQ(t.random.remaining(), 0u);

    // The own club is already first and its opponent second, so no row moves.
    EXPECT_EQ(order(), (std::vector<std::string>{"BRE", "RON", "OLD", "SLA", "DRY", "EAS", "BRI",
                                                 "BRA", "COW", "HEM"}));
    const std::string lines[5][4] = {
        {"OLDCASTLE JNRS ", " 2", "SLATEBURN RVRS ", " 1"},
        {"DRYDEN DYNAMOS ", " 1", "EAST BROMFORD  ", " 3"},
        {"BRISTON RGRS   ", " 2", "BRAMLEY AURORA ", " 2"},
        {"COWDEN YOUTH   ", " 0", "HEMSWORTH HNDS ", " 1"},
        {"BRENTWOOD      ", " 2", "RONKSLEY BOYS  ", " 1"},
    };
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(v.lines[k].homeClub, lines[k - 1][0]) << k;
        EXPECT_EQ(v.lines[k].homeScore, lines[k - 1][1]) << k;
        EXPECT_EQ(v.lines[k].awayClub, lines[k - 1][2]) << k;
        EXPECT_EQ(v.lines[k].awayScore, lines[k - 1][3]) << k;
        EXPECT_EQ(v.lines[k].role, k % 2 == 1 ? RowRole::OddLine : RowRole::EvenLine);
        EXPECT_EQ(v.lines[k].ownMatch, k == 5);
    }
    EXPECT_EQ(v.heading, "Round 1 Results");
    EXPECT_TRUE(v.notFound.empty());

    // The columns are played, won, drawn, lost, goals for, goals against and points. Only the own
    // club's row ends in an asterisk.
    EXPECT_EQ(t.state().table[1].text(), "BRENTWOOD      1   1   0   0   2   1   3  *");
    EXPECT_EQ(row("RONKSLEY BOYS  ").text(), "RONKSLEY BOYS  1   0   0   1   1   2   0  ");
    EXPECT_EQ(row("EAST BROMFORD  ").text(), "EAST BROMFORD  1   1   0   0   3   1   3  ");
    EXPECT_EQ(row("BRAMLEY AURORA ").text(), "BRAMLEY AURORA 1   0   1   0   2   2   1  ");
    expectTheTableAddsUp(t.state(), 1);
    // Five fixtures, one of them level: 15 points less one.
    int points = 0;
    for (int i = 1; i <= kClubCount; ++i) {
        points += t.state().table[i].read(TableColumn::Points);
    }
    // A decided fixture hands out 3 points in all and a draw hands out 2, so four wins and one
    // draw give 14.
    EXPECT_EQ(points, 14);

    // Slot 1 holds round 1; slot 0 is not used for a score.
    EXPECT_EQ(t.state().results[1], " 2- 1");
    EXPECT_EQ(t.state().round, 2);
    // After round 1 the return-leg index is still 1; it first moves with round 10.
    EXPECT_EQ(t.state().returnLegIndex, 1);
}

TEST_F(RoundResultsRules, OwnClubFifthTheLeadersMoveDownAndMeetThere) {
    // Before the round: SLA DRY EAS BRI BRE OLD BRA COW HEM RON (own 5th, opponent 6th).
    std::vector<TableRow> shuffled;
    // Rebuilds the table with the own club in row 5 and its opponent in row 6 before the round is
    // played.
    for (const char* name :
         {"SLA", "DRY", "EAS", "BRI", "BRE", "OLD", "BRA", "COW", "HEM", "RON"}) {
        shuffled.push_back(row(name));
    }
    for (int i = 1; i <= kClubCount; ++i) {
        t.state().table[i] = shuffled[i - 1];
    }
    playRound(2, 0, 0);  // away at OLDCASTLE
    willDecide({{3, 1, 0}, {3, 1, 0}, {3, 1, 0}, {3, 1, 0}});
    const RoundResultsView v = play();
    EXPECT_EQ(order(), (std::vector<std::string>{"BRE", "OLD", "EAS", "BRI", "SLA", "DRY", "BRA",
                                                 "COW", "HEM", "RON"}));
    EXPECT_EQ(v.lines[2].homeClub, "SLATEBURN RVRS ");  // the former leaders, at home
    EXPECT_EQ(v.lines[2].awayClub, "DRYDEN DYNAMOS ");
    EXPECT_EQ(v.lines[5].homeClub, "OLDCASTLE JNRS ");
    EXPECT_EQ(v.lines[5].awayClub, "BRENTWOOD      ");
    expectTheTableAddsUp(t.state(), 1);
}

TEST_F(RoundResultsRules, AwayDefeatIsStoredOwnGoalsFirst) {
    playRound(2, 3, 1);
    willDecide({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}});
    const RoundResultsView v = play();
    // The own club lost 1-3 away. Its result is stored as 1-3 even though the report line reads 3
    // then 1.
    EXPECT_EQ(t.state().results[2], " 1- 3");
    EXPECT_EQ(v.lines[5].homeScore, " 3");
    EXPECT_EQ(v.lines[5].awayScore, " 1");
    EXPECT_EQ(row("OLDCASTLE JNRS ").read(TableColumn::Points), 3);
    EXPECT_EQ(t.state().table[1].read(TableColumn::Lost), 1);
    EXPECT_EQ(t.state().table[2].name, "OLDCASTLE JNRS ");
}

TEST_F(RoundResultsRules, BristonIsFoundUnderItsTableNameAndMovedSecond) {
    // Round 15's opponent carries its full name, which differs from the shortened name in its
    // table row.
    playRound(15, 1, 1);
    EXPECT_EQ(t.state().opponentName, "BRISTON RANGERS");
    willDecide({{3, 2, 0}, {3, 2, 0}, {3, 2, 0}, {3, 2, 0}});
    play();
    // The 1-1 draw is credited to that row, which now sits second.
    EXPECT_EQ(t.state().table[2].text(), "BRISTON RGRS   1   0   1   0   1   1   1  ");
}

TEST_F(RoundResultsRules, TheRoundCounterAndTheReturnLegMoveOn) {
    for (int round = 1; round <= kRounds; ++round) {
        playRound(round, 1, 0);
        // This overrides playRound's value. From round 10 on, the index is round minus 9 before
        // the round and round minus 8 after it; for round 10 that is 1, then 2.
        t.state().returnLegIndex = round >= 10 ? round - 9 : 1;
        willDecide({{1, 1, 0}, {2, 0, 1}, {3, 1, 0}, {1, 2, 0}});
        play();
        EXPECT_EQ(t.state().round, round + 1);
        EXPECT_EQ(t.state().returnLegIndex, round >= 10 ? round - 8 : 1) << round;
    }
    expectTheTableAddsUp(t.state(), kRounds);
    EXPECT_EQ(t.state().round, 19);
    // There is one slot per round plus slot 0, so the counter reaching 19 stores nothing past the
    // end.
    EXPECT_EQ(t.state().results.size(), std::size_t{kRounds + 1});  // no room past the season
}

TEST_F(RoundResultsRules, AnOpponentWithoutARowIsReportedAndTheRestGoesOn) {
    playRound(1, 1, 0);
    // No table row carries this name.
    t.state().opponentName = "NOWHERE FC     ";
    willDecide({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}});
    EXPECT_EQ(play().notFound, "op not found");
    // The own win is still credited in row 1, and the round still advances.
    EXPECT_EQ(t.state().table[1].read(TableColumn::Won), 1);
    EXPECT_EQ(t.state().round, 2);
}

TEST_F(RoundResultsRules, ContinueClicksAndLeadsToTheMidweekNews) {
    // The results' Continue closes the week and draws its news.
    t.random.willDraw(1, 1, 11).willDraw(7, 7, 12).willDraw(2, 2, 9).willDraw(1, 1, 5);
    EXPECT_EQ(results.pressContinue(), Screen::MidweekNews);
    EXPECT_EQ(t.state().news, "The parents are happy with your contribution to the team");
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

}  // namespace
