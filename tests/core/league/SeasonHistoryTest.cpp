/*
 * Plays whole seasons with no screens, on a seeded clock random and silent audio, and checks the
 * record a season leaves. That covers the place kept after every round, the single record added
 * when a season ends, and how the end-of-season and past-seasons pages show that record. A second
 * season is started on the same Game to show that startNewGame clears ownPositions but keeps the
 * history. A second test fills the history by hand and checks the past-seasons summary and rows.
 */
#include <gtest/gtest.h>

#include "core/game/NewGame.h"
#include "core/league/EndOfSeason.h"
#include "core/league/PastSeasons.h"
#include "core/league/Standings.h"
#include "support/Fixtures.h"
#include "support/HeadlessWeek.h"

namespace {

struct SeededGame {
    ClockRandom random{77};
    SilentAudio audio;
    Game game{random, audio};
};

// Plays a season to its end page, checking the place kept after every round.
void playSeason(Game& game) {
    Screen next = Screen::MainMenu;
    // The loop ends only when a week returns the end-of-season page. The assertion stops a season
    // that never gets there.
    for (int round = 1; next != Screen::EndOfSeason; ++round) {
        ASSERT_LE(round, kRounds);
        next = playHeadlessWeek(game);
        // The sort runs on a copy, so the game's own table stays as the week left it while the
        // expected place is read off by points.
        GameState probe = game.state;
        sortLeagueTable(probe);
        EXPECT_EQ(game.state.ownPositions[static_cast<std::size_t>(round)], ownRowPosition(probe))
            << "round " << round;
    }
}

TEST(SeasonHistory, EveryFinishedSeasonIsRecordedAndTheNextOneAddsToIt) {
    SeededGame g;
    startNewGame(g.game, sourceDataDirectory());
    EXPECT_TRUE(g.game.history.seasons.empty());
    EXPECT_FALSE(PastSeasons(g.game).view().empty.empty());

    playSeason(g.game);
    ASSERT_EQ(g.game.history.seasons.size(), 1u);
    const SeasonRecord first = g.game.history.seasons[0];
    const GameState& s = g.game.state;
    EXPECT_EQ(first.season, 1);
    EXPECT_EQ(first.position, ownRowPosition(s));
    EXPECT_EQ(first.position, s.ownPositions[kRounds]);
    EXPECT_EQ(first.points, s.table[first.position].read(TableColumn::Points));
    // The record keeps the champions' name without its padding. Padding it back to 15 characters
    // gives the table name.
    EXPECT_EQ(first.champions + std::string(15 - first.champions.size(), ' '), s.table[1].name);
    // The squad's highest season tally is the number the record must hold.
    int best = 0;
    for (const Lad& lad : s.squad) {
        best = std::max(best, lad.season.scored);
    }
    EXPECT_EQ(first.topScorerGoals, best);

    const EndOfSeasonView end = EndOfSeason(g.game).view();
    EXPECT_EQ(end.positions, s.ownPositions);
    ASSERT_EQ(end.history.size(), 1u);
    EXPECT_EQ(end.history[0].season, "1");

    // A new season starts with no places yet and keeps the record.
    EndOfSeason(g.game).pressNewSeason();
    startNewGame(g.game, sourceDataDirectory());
    // Every place stays zero until a round records it.
    EXPECT_EQ(g.game.state.ownPositions, (std::array<int, kRounds + 1>{}));
    playSeason(g.game);
    ASSERT_EQ(g.game.history.seasons.size(), 2u);
    EXPECT_EQ(g.game.history.seasons[1].season, 2);
    // The second season leaves the first record exactly as it was.
    EXPECT_TRUE(g.game.history.seasons[0] == first);
}

TEST(SeasonHistory, ThePastSeasonsPageSumsTheRecordUp) {
    SeededGame g;
    // Each record lists season, final place, points, champions, top scorer and that scorer's
    // goals. An empty name with 0 goals means no scorer.
    g.game.history.seasons = {{1, 4, 27, "RONKSLEY BOYS", "Joe Ramsbottom", 6},
                              {2, 1, 41, "BRENTWOOD", "", 0},
                              {3, 2, 35, "SLATEBURN RVRS", "Tom Hale and Ben Ince", 9}};
    const PastSeasonsView view = PastSeasons(g.game).view();
    EXPECT_TRUE(view.empty.empty());
    // Best finish is the lowest place, here 1st in season 2. Titles count the seasons finished
    // first.
    EXPECT_EQ(view.summary,
              "Seasons finished: 3    Best finish: 1st in season 2    "
              "League titles: 1");
    ASSERT_EQ(view.rows.size(), 3u);
    EXPECT_EQ(view.rows[0].place, "4th");
    EXPECT_EQ(view.rows[0].topScorer, "Joe Ramsbottom (6)");
    EXPECT_EQ(view.rows[1].topScorer, "-");  // nobody scored
    EXPECT_EQ(view.rows[1].role, RowRole::Champions);
    EXPECT_EQ(view.rows[2].topScorer, "Tom Hale and Ben Ince (9)");
}

}  // namespace
