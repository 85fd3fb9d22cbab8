#pragma once

#include <cstddef>
#include <deque>
#include <string>

// The last steps of play in a few words each, oldest first, so that a failure says how
// the game got there.
class StepLog {
  public:
    explicit StepLog(std::size_t keep) : m_keep(keep) {}

    void add(std::string step) {
        m_steps.push_back(std::move(step));
        if (m_steps.size() > m_keep) {
            m_steps.pop_front();
        }
    }
    // Adds to the latest step what came of it.
    void note(const std::string& what) {
        if (!m_steps.empty()) {
            m_steps.back() += "; " + what;
        }
    }

    std::string text() const {
        std::string all;
        for (const std::string& step : m_steps) {
            all += "  " + step + "\n";
        }
        return all;
    }

  private:
    std::size_t m_keep;
    std::deque<std::string> m_steps;
};
