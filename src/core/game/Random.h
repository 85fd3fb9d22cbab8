#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

// Every chance in the game goes through here, so tests can script the draws.
class Random {
  public:
    virtual ~Random() = default;

    // A uniform value r in [0, 1).
    virtual double next() = 0;

    // The weekly preparation starts each week from a fresh clock seed.
    virtual void reseedFromClock() {}

    // A whole number from a to b: the integer part of r * (b - a + 1) + a. For r just
    // below 1 the sum can round up to b + 1, which would index past the game's tables.
    int draw(int a, int b) { return std::min(b, static_cast<int>(next() * (b - a + 1) + a)); }
};

// The real generator: seeded from the clock, or from a fixed seed for benchmarks.
class ClockRandom final : public Random {
  public:
    ClockRandom();
    explicit ClockRandom(std::uint64_t seed) : m_engine(seed), m_fixedSeed(true) {}

    double next() override;
    void reseedFromClock() override;

  private:
    std::mt19937_64 m_engine;
    bool m_fixedSeed = false;
};
