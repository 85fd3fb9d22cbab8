// The week-closing rules over a whole season, without windows: the after-match report,
// the round results, the midweek news, the sorted table and the next week's preparation.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/game/Game.h"
#include "core/game/NewGame.h"
#include "core/league/AfterMatchReport.h"
#include "core/league/EndOfSeason.h"
#include "core/league/MidweekNews.h"
#include "core/league/RoundResults.h"
#include "core/league/Standings.h"
#include "core/prematch/LineUp.h"

namespace {

void CloseEveryWeekOfASeason(benchmark::State& state) {
    ClockRandom random(42);
    SilentAudio audio;
    Game game(random, audio);
    MidweekNews news(game);
    EndOfSeason end(game);
    for (auto _ : state) {
        startNewGame(game, MUDLARKS_SOURCE_DATA_DIR);
        GameState& s = game.state;
        while (s.round <= kRounds) {
            decideSides(s);
            s.homeGoals = random.draw(0, 4);
            s.awayGoals = random.draw(0, 4);
            for (int slot = 1; slot <= kSquadSize; ++slot) {
                s.squad[slot].playedThisMatch = slot <= kStartingSix;
            }
            rateMatch(game);
            playRestOfRound(game);
            closeWeek(game);
            news.pressContinue();
            sortLeagueTable(s);
        }
        benchmark::DoNotOptimize(end.view().champions);
    }
}
BENCHMARK(CloseEveryWeekOfASeason);

}  // namespace
