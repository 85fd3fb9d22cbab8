#include "core/game/Random.h"

#include <chrono>

namespace {
std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

ClockRandom::ClockRandom() : m_engine(clockSeed()) {}

double ClockRandom::next() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

void ClockRandom::reseedFromClock() {
    // A seeded generator stays reproducible for the whole run.
    if (!m_fixedSeed) {
        m_engine.seed(clockSeed());
    }
}
