/*
 * Serves scripted values first, in order, then the seeded fallback. Without a fallback, it fails
 * the test with the draw's count and returns 0.0.
 */
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

double ScriptedRandom::next() {
    ++m_taken;
    if (!m_script.empty()) {
        const double r = m_script.front();
        m_script.pop_front();
        return r;
    }
    if (m_fallback) {
        return std::uniform_real_distribution<double>(0.0, 1.0)(*m_fallback);
    }
    ADD_FAILURE() << "draw " << m_taken << " was not scripted";
    return 0.0;
}
