// Benchmarks of the game core alone: build with the "bench" preset and run
// build/bench/bench/mudlarks_bench.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/game/Game.h"
#include "core/game/NewGame.h"
#include "core/game/SquadFile.h"

namespace {

// The data folder is fixed when the benchmark is built, so both benchmarks read the real squad
// file and data from the source tree.
const std::filesystem::path kData = MUDLARKS_SOURCE_DATA_DIR;

void DecodeSquadFile(benchmark::State& state) {
    // The file is read once, before the timed loop, so each iteration times only the decoding and
    // the splitting into lines.
    std::ifstream in(kData / squadfile::kFileName, std::ios::binary);
    const std::string line{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto _ : state) {
        benchmark::DoNotOptimize(squadfile::splitLines(squadfile::decode(line)));
    }
    // The file's size times the iterations lets the report give a throughput; for example, 1000
    // iterations of a 2000-byte file count as 2,000,000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(DecodeSquadFile);

void NewGameSetUp(benchmark::State& state) {
    ClockRandom random(42);
    SilentAudio audio;
    // One game serves every iteration; each iteration starts a new game over the last one's state.
    Game game(random, audio);
    for (auto _ : state) {
        startNewGame(game, kData);
        // Reading the round keeps the set-up from being optimised away.
        benchmark::DoNotOptimize(game.state.round);
    }
}
BENCHMARK(NewGameSetUp);

}  // namespace
