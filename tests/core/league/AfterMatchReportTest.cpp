#include <gtest/gtest.h>

#include "core/game/NextFixture.h"
#include "core/game/Text.h"
#include "core/league/AfterMatchReport.h"
#include "core/league/LeagueSupport.h"
#include "support/Fixtures.h"

namespace {

const std::string kManOfTheMatch = "Diravov Uzeduz Man Of The Match: ";

class AfterMatch : public ::testing::Test {
  protected:
    void SetUp() override { t.startNewGame(); }

    // Full time: the match is rated, then the report shows it.
    AfterMatchView rate() {
        rateMatch(t.game);
        return report.view();
    }

    void playRound(int round, int homeGoals, int awayGoals) {
        t.state().round = round;
        t.state().returnLegIndex = round > 10 ? round - 9 : 1;
        setUpMatch(t.state(), homeGoals, awayGoals);
    }

    // The opposition's three substitutes: none of them comes on.
    void benchStaysPut() {
        for (int k = 7; k <= 9; ++k) {
            t.random.willDraw(2, 0, 2).willDraw(3, 2, 5);
        }
    }

    const std::string& name(int slot) { return t.state().squad[slot].name; }
    int rating(int slot) { return t.state().squad[slot].lastRating; }

    TestGame t;
    AfterMatchReport report{t.game};
};

enum class Result { Win, Draw, Defeat };

struct OutcomeCase {
    const char* label;
    int round;
    int homeGoals;
    int awayGoals;
    Result result;
    bool ownAtHome;
    bool ownManOfTheMatch;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.label;
}

class AfterMatchOutcomes : public AfterMatch, public ::testing::WithParamInterface<OutcomeCase> {};

// Own lad in slot 1 has scored this season: +1 on top of the drawn rating.
TEST_P(AfterMatchOutcomes, RatesBothSixesAndNamesTheManOfTheMatchFromTheRightSide) {
    const OutcomeCase& c = GetParam();
    playRound(c.round, c.homeGoals, c.awayGoals);
    GameState& s = t.state();
    s.squad[1].season.scored = 2;
    s.squad[4].season.manOfTheMatch = 1;
    s.homeShots = 7;
    s.awayShots = 3;
    s.oppShotsSaved = 2;
    s.ownShotsSaved = 4;

    std::array<int, 7> own{};
    std::array<int, 7> opp{};
    for (int i = 1; i <= 6; ++i) {
        if (c.result == Result::Win) {
            own[i] = 6 + i % 3;
            opp[i] = 2 + i % 4;
            t.random.willDraw(own[i], 6, 8).willDraw(opp[i], 2, 5);
        } else if (c.result == Result::Defeat) {
            own[i] = 3 + i % 3;
            opp[i] = 6 + i % 3;
            t.random.willDraw(own[i], 3, 5).willDraw(opp[i], 6, 8);
        } else {
            own[i] = 5;
            opp[i] = 5;
        }
    }
    own[1] += 1;
    benchStaysPut();
    // A number for every lad rated 6 or more; only the last one counts.
    const int draws = c.result == Result::Draw ? 1 : 6;
    for (int d = 1; d < draws; ++d) {
        t.random.willDraw(1, 1, 5);
    }
    t.random.willDraw(4, 1, 5);

    const AfterMatchView v = rate();
    EXPECT_EQ(t.random.remaining(), 0u);

    const auto& ownSheet = c.ownAtHome ? v.home : v.away;
    const auto& oppSheet = c.ownAtHome ? v.away : v.home;
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(rating(i), own[i]) << i;
        EXPECT_EQ(s.opponentRatings[i], opp[i]) << i;
        EXPECT_EQ(ownSheet[i].name, " " + name(i));
        EXPECT_EQ(ownSheet[i].rating, text::number(own[i]));
        EXPECT_EQ(oppSheet[i].name, " " + s.opponentNames[i]);
        EXPECT_EQ(oppSheet[i].rating, text::number(opp[i]));
    }
    EXPECT_EQ(v.homeTeam, " " + s.homeTeamName);
    EXPECT_EQ(v.awayTeam, " " + s.awayTeamName);
    EXPECT_EQ(v.homeGoal, text::number(c.homeGoals));
    EXPECT_EQ(v.awayGoal, text::number(c.awayGoals));
    EXPECT_EQ(v.shotsOnTarget.home + "|" + v.shotsOnTarget.caption + "|" + v.shotsOnTarget.away,
              " 7|Shots on Target| 3");
    EXPECT_EQ(v.shotsSaved.home + "|" + v.shotsSaved.caption + "|" + v.shotsSaved.away,
              " 2|Shots Saved| 4");

    EXPECT_EQ(s.manOfTheMatchNumber, 4);
    EXPECT_EQ(v.manOfTheMatch,
              kManOfTheMatch + (c.ownManOfTheMatch ? name(4) : s.opponentNames[4]));
    EXPECT_EQ(s.squad[4].season.manOfTheMatch, c.ownManOfTheMatch ? 2 : 1);
    const bool onHomeSheet = c.ownManOfTheMatch == c.ownAtHome;
    EXPECT_EQ((onHomeSheet ? v.home : v.away)[4].role, RowRole::ManOfTheMatch);
    EXPECT_EQ((onHomeSheet ? v.away : v.home)[4].role, RowRole::Plain);
    EXPECT_EQ(v.home[3].role, RowRole::Plain);
}

INSTANTIATE_TEST_SUITE_P(
    EveryResult, AfterMatchOutcomes,
    ::testing::Values(OutcomeCase{"HomeWin", 1, 2, 0, Result::Win, true, true},
                      OutcomeCase{"HomeDraw", 3, 1, 1, Result::Draw, true, false},
                      OutcomeCase{"HomeDefeat", 5, 0, 2, Result::Defeat, true, false},
                      OutcomeCase{"AwayWin", 2, 0, 3, Result::Win, false, true},
                      OutcomeCase{"AwayDraw", 4, 2, 2, Result::Draw, false, true},
                      OutcomeCase{"AwayDefeat", 12, 4, 1, Result::Defeat, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AfterMatch, GoallessDrawWithoutScorersKeepsThePreviousManOfTheMatch) {
    playRound(1, 0, 0);
    benchStaysPut();
    const AfterMatchView first = rate();
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(rating(i), 5);
        EXPECT_EQ(t.state().opponentRatings[i], 5);
    }
    EXPECT_EQ(first.manOfTheMatch, kManOfTheMatch);  // nobody yet in a new game
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        EXPECT_EQ(t.state().squad[slot].season.manOfTheMatch, 0);
    }
    EXPECT_EQ(first.home[3].role, RowRole::Plain);

    t.state().manOfTheMatchNumber = 3;  // named in an earlier report
    playRound(3, 0, 0);
    benchStaysPut();
    EXPECT_EQ(rate().manOfTheMatch, kManOfTheMatch + t.state().opponentNames[3]);
    EXPECT_EQ(t.random.remaining(), 0u);
}

TEST_F(AfterMatch, SubstitutesAreRatedOnlyWhenTheyPlayed) {
    playRound(1, 0, 0);
    GameState& s = t.state();
    s.squad[7].lastRating = 7;   // from an earlier match; he stays on the bench
    s.substituteUsed[2] = true;  // the lad who started in slot 8 came on...
    s.squad[8].playedThisMatch = true;
    s.squad[9].playedThisMatch = true;             // ...and a starter was dragged onto slot 9
    t.random.willDraw(0, 0, 2).willDraw(3, 2, 5);  // opposition 7 comes on
    t.random.willDraw(1, 0, 2).willDraw(4, 2, 5);  // 8 comes on
    t.random.willDraw(2, 0, 2).willDraw(5, 2, 5);  // 9 does not
    s.opposition[8].appearances = 4;

    const AfterMatchView v = rate();
    EXPECT_EQ(v.home[7].rating, "-");
    EXPECT_EQ(rating(7), 7);
    EXPECT_EQ(v.home[8].rating, " 5");
    EXPECT_EQ(v.home[9].rating, " 5");
    EXPECT_EQ(v.home[9].name, " " + name(9));

    EXPECT_EQ(v.away[7].rating, " 3");
    EXPECT_EQ(v.away[8].rating, " 4");
    EXPECT_EQ(v.away[9].rating, "-");
    EXPECT_EQ(s.opposition[7].appearances, 1);
    EXPECT_EQ(s.opposition[7].played, " 1");
    EXPECT_EQ(s.opposition[8].appearances, 5);
    EXPECT_EQ(s.opposition[8].played, " 5");
    EXPECT_EQ(s.opposition[9].appearances, 0);
    EXPECT_EQ(v.away[9].name, " " + s.opponentNames[9]);
}

TEST_F(AfterMatch, AverageRatingIsTheMeanOfEveryMatchPlayed) {
    GameState& s = t.state();
    // Match 1: a home win; slot 2 rated 7, slot 3 rated 8, the sub from slot 8 comes on.
    playRound(1, 1, 0);
    s.substituteUsed[2] = true;
    s.squad[8].playedThisMatch = true;
    ++s.squad[8].season.played;
    for (int i = 1; i <= 6; ++i) {
        t.random.willDraw(i == 3 ? 8 : 7, 6, 8).willDraw(3, 2, 5);
    }
    benchStaysPut();
    for (int j = 1; j <= 6; ++j) {
        t.random.willDraw(1, 1, 5);
    }
    rate();
    EXPECT_DOUBLE_EQ(s.squad[2].season.averageRating(), 7.0);  // after his first match, that rating
    EXPECT_DOUBLE_EQ(s.squad[3].season.averageRating(), 8.0);
    EXPECT_DOUBLE_EQ(s.squad[8].season.averageRating(), 5.0);
    EXPECT_DOUBLE_EQ(s.squad[10].season.averageRating(), 0.0);  // never played

    // Slot 3's lad drops to the reserves; slot 10's lad starts in his place.
    std::swap(s.squad[3], s.squad[10]);

    // Match 2: an away defeat; slot 2 rated 4, the new lad in slot 3 rated 5.
    playRound(2, 2, 0);
    for (int i = 1; i <= 6; ++i) {
        t.random.willDraw(i == 2 ? 4 : 5, 3, 5).willDraw(7, 6, 8);
    }
    benchStaysPut();
    for (int j = 1; j <= 6; ++j) {
        t.random.willDraw(2, 1, 5);
    }
    rate();
    EXPECT_DOUBLE_EQ(s.squad[2].season.averageRating(), 5.5);
    EXPECT_EQ(s.squad[2].season.ratedMatches, 2);
    EXPECT_DOUBLE_EQ(s.squad[3].season.averageRating(), 5.0);
    EXPECT_DOUBLE_EQ(s.squad[10].season.averageRating(), 8.0);  // kept, and moved with him
    EXPECT_DOUBLE_EQ(s.squad[8].season.averageRating(), 5.0);   // on the bench: unchanged

    // Match 3: a home draw; slot 2 has scored since, so he is rated 6.
    playRound(3, 1, 1);
    s.squad[2].season.scored = 1;
    benchStaysPut();
    t.random.willDraw(5, 1, 5);
    rate();
    EXPECT_EQ(rating(2), 6);
    EXPECT_DOUBLE_EQ(s.squad[2].season.averageRating(), (7 + 4 + 6) / 3.0);
    EXPECT_EQ(t.random.remaining(), 0u);
}

TEST_F(AfterMatch, ContinueClicksAndLeadsToTheRoundResults) {
    // The report's Continue plays the round's other fixtures on the way to the results.
    playRound(1, 1, 0);
    for (int k = 1; k <= 4; ++k) {
        t.random.willDraw(3, 1, 3).willDraw(1, 1, 2);
    }
    EXPECT_EQ(report.pressContinue(), Screen::RoundResults);
    EXPECT_EQ(t.state().round, 2);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

}  // namespace
