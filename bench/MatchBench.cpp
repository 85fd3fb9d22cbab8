// The match engine alone: a whole season of matches, every second of them ticked.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/game/Game.h"
#include "core/game/NewGame.h"
#include "core/match/Match.h"

namespace {

const std::filesystem::path kData = MUDLARKS_SOURCE_DATA_DIR;

// A match stops running at half-time without being over, so pressing Go again resumes it; the loop
// ticks until the match is over.
void PlayOneMatch(Match& match) {
    match.setUp();
    match.pressGo();
    while (!match.isOver()) {
        if (!match.isRunning()) {
            match.pressGo();  // the half-time break
        }
        match.tick();
    }
}

void SeasonOfMatches(benchmark::State& state) {
    ClockRandom random(42);
    SilentAudio audio;
    Game game(random, audio);
    // The new game is set up once, outside the timed loop; every iteration then replays rounds 1
    // to kRounds over the same state.
    startNewGame(game, kData);
    Match match(game);
    for (auto _ : state) {
        for (int round = 1; round <= kRounds; ++round) {
            // The round is set before each match, so setUp sees every round of the season in turn.
            game.state.round = round;
            PlayOneMatch(match);
        }
        benchmark::DoNotOptimize(game.state.homeGoals);
    }
    // As a rate, the counter divides kRounds matches per iteration by the elapsed time, giving
    // matches a second.
    state.counters["matches"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kRounds), benchmark::Counter::kIsRate);
}
BENCHMARK(SeasonOfMatches);

}  // namespace
