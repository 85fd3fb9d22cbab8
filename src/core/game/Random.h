#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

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

    // Where the draws have got to, so a kept season draws on exactly as it would have.
    // A generator that cannot be kept says so with an empty state.
    virtual std::string state() const { return {}; }
    // False, changing nothing, when the state is not one this generator wrote.
    virtual bool restore(const std::string& state) { return state.empty(); }
};

// The real generator: seeded from the clock, or from a fixed seed for benchmarks.
class ClockRandom final : public Random {
  public:
    ClockRandom();
    explicit ClockRandom(std::uint64_t seed) : m_engine(seed), m_fixedSeed(true) {}

    double next() override;
    void reseedFromClock() override;
    std::string state() const override;
    bool restore(const std::string& state) override;

  private:
    std::mt19937_64 m_engine;
    bool m_fixedSeed = false;
};
