#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>

#include "core/game/Random.h"

// Random draws a test lays down in advance, so a case reads like the rules:
// random.willDraw(3, 1, 5) makes the next "whole number from 1 to 5" come out as 3.
// Once the script runs out it either fails the test or, when given a seed, goes on
// with reproducible draws.
class ScriptedRandom final : public Random {
  public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::uint64_t fallbackSeed)
        : m_fallback(std::mt19937_64(fallbackSeed)) {}

    // The r that makes draw(a, b) return value.
    static double rFor(int value, int a, int b) { return (value - a + 0.5) / (b - a + 1); }

    ScriptedRandom& willDraw(int value, int a, int b) {
        m_script.push_back(rFor(value, a, b));
        return *this;
    }
    ScriptedRandom& willReturn(double r) {
        m_script.push_back(r);
        return *this;
    }

    double next() override;

    std::size_t remaining() const { return m_script.size(); }
    int drawsTaken() const { return m_taken; }

  private:
    std::deque<double> m_script;
    std::optional<std::mt19937_64> m_fallback;
    int m_taken = 0;
};
