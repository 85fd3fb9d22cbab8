// A random player through the real pages: whole seasons played by a child pressing
// whatever there is to press, closing the game and starting it again now and then, with
// everything that must always hold checked after every step. One seed decides all of
// it: MUDLARKS_RANDOM_SEED is the first season's seed (each season after it takes the
// next number), MUDLARKS_RANDOM_SEASONS how many seasons to play.
#include <gtest/gtest.h>
#include <QSettings>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "random/RandomPlayer.h"

namespace {

constexpr std::uint64_t kFirstSeed = 20260101;
// Enough to meet most of what can happen, and quick enough for every test run under the
// sanitizers; a thousand seasons is a run of its own (see the README).
constexpr int kSeasons = 3;
// A season takes a few thousand steps; ten times as many means it cannot end.
constexpr int kStepLimit = 40'000;

// A whole number from the environment, or the default when the variable is not set.
template <typename T>
T fromEnvironment(const char* name, T otherwise) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return otherwise;
    }
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (*end != '\0' || *text == '-') {
        ADD_FAILURE() << name << " is not a whole number: " << text;
        return otherwise;
    }
    return static_cast<T>(value);
}

// A crash (an assertion, or the sanitizers stopping the program) still says which seed
// and which steps led to it.
const RandomPlayer* playing = nullptr;

extern "C" void sayWhereItCrashed(int signal) {
    if (playing != nullptr) {
        std::fputs(playing->report().c_str(), stderr);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

TEST(RandomPlayer, PlaysWholeSeasonsThroughThePages) {
    const auto firstSeed = fromEnvironment<std::uint64_t>("MUDLARKS_RANDOM_SEED", kFirstSeed);
    const int seasons = fromEnvironment<int>("MUDLARKS_RANDOM_SEASONS", kSeasons);
    const auto before = std::signal(SIGABRT, sayWhereItCrashed);

    RandomPlayer::Tally all;
    int played = 0;
    for (; played < seasons && !HasFailure(); ++played) {
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(played);
        SCOPED_TRACE("random player seed " + std::to_string(seed));
        QSettings().clear();  // each season is played as on a new machine
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        RandomPlayer player(seed, folder.path());
        playing = &player;
        player.playASeason(kStepLimit);
        playing = nullptr;
        all.steps += player.tally().steps;
        all.restarts += player.tally().restarts;
        all.newSeasons += player.tally().newSeasons;
        all.matchSeconds += player.tally().matchSeconds;
    }
    std::signal(SIGABRT, before);
    std::printf(
        "Random player: %d season(s) from seed %llu: %d steps, %d restarts, %d new seasons, "
        "%d match seconds\n",
        played, static_cast<unsigned long long>(firstSeed), all.steps, all.restarts, all.newSeasons,
        all.matchSeconds);
}

}  // namespace
