// The week-closing rules over a whole season, without windows: the after-match report,
// the round results, the midweek news, the sorted table and the next week's preparation.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/Game.h"
#include "game/NewGame.h"
#include "game/NextFixture.h"
#include "league/AfterMatchReport.h"
#include "league/EndOfSeason.h"
#include "league/LeagueTable.h"
#include "league/MidweekNews.h"
#include "league/RoundResults.h"

namespace {

void CloseEveryWeekOfASeason(benchmark::State& state) {
    ClockRandom random(42);
    SilentAudio audio;
    Game game(random, audio);
    AfterMatchReport report(game);
    RoundResults results(game);
    MidweekNews news(game);
    LeagueTable table(game);
    EndOfSeason end(game);
    for (auto _ : state) {
        NewGame(game, MUDLARKS_SOURCE_DATA_DIR);
        GameState& s = game.state;
        CopyOppNames(s);
        while (s.round <= kRounds) {
            const std::string& opponent = s.clubNames[s.opponentClub()];
            s.oppClubName = opponent;
            s.homeTeamName = s.ownClubAtHome() ? s.ownClubName : opponent;
            s.awayTeamName = s.ownClubAtHome() ? opponent : s.ownClubName;
            s.homeGoals = random.draw(0, 4);
            s.awayGoals = random.draw(0, 4);
            for (int slot = 1; slot <= kSquadSize; ++slot) {
                s.squad[slot].playedThisMatch = slot <= 6;
            }
            report.show();
            results.show();
            news.show();
            news.pressContinue();
            table.show();
        }
        benchmark::DoNotOptimize(end.show().champions);
    }
}
BENCHMARK(CloseEveryWeekOfASeason);

}  // namespace
