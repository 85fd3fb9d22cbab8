/*
 * The clock-seeded generator behind Random. It is a 64-bit Mersenne twister turned into uniform
 * doubles in [0, 1), which can be reseeded weekly and whose position can be written out as text
 * and read back.
 */
#include "core/game/Random.h"

#include <chrono>
#include <sstream>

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

std::string ClockRandom::state() const {
    std::ostringstream out;
    out << m_engine;
    return out.str();
}

bool ClockRandom::restore(const std::string& state) {
    std::istringstream in(state);
    std::mt19937_64 engine;
    in >> engine;
    // The text must hold one engine and nothing but trailing whitespace. Parsing goes into a local
    // engine, so on failure m_engine is unchanged.
    if (in.fail() || !(in >> std::ws).eof()) {
        return false;
    }
    m_engine = engine;
    return true;
}
