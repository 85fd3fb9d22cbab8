// The match engine alone: a whole season of matches, every second of them ticked.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/Game.h"
#include "game/NewGame.h"
#include "game/NextFixture.h"
#include "match/Match.h"

namespace {

const std::filesystem::path kData = MUDLARKS_SOURCE_DATA_DIR;

void PlayOneMatch(Match& match, GameState& state) {
    state.matchSetUpPending = true;
    match.show();
    match.pressGo();
    while (state.matchOver == 0) {
        if (match.dueTimer() == 0) {
            match.pressGo();  // the half-time break
        }
        match.tick();
    }
}

void SeasonOfMatches(benchmark::State& state) {
    ClockRandom random(42);
    SilentAudio audio;
    Game game(random, audio);
    NewGame(game, kData);
    CopyOppNames(game.state);
    Match match(game);
    for (auto _ : state) {
        for (int round = 1; round <= kRounds; ++round) {
            game.state.round = round;
            PlayOneMatch(match, game.state);
        }
        benchmark::DoNotOptimize(game.state.homeGoals);
    }
    state.counters["matches"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kRounds), benchmark::Counter::kIsRate);
}
BENCHMARK(SeasonOfMatches);

}  // namespace
