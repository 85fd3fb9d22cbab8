#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game/GameState.h"
#include "core/game/RowRole.h"

struct Game;

// How one season ended.
struct SeasonRecord {
    int season = 0;
    int position = 0;  // the own club's final place
    int points = 0;
    std::string champions;
    std::string topScorers;  // "A", "A and B", "A, B and C"; empty when nobody scored
    int topScorerGoals = 0;

    friend bool operator==(const SeasonRecord&, const SeasonRecord&) = default;
};

// Every season the coach has finished, the first first. Kept across new seasons.
struct SeasonHistory {
    std::vector<SeasonRecord> seasons;

    friend bool operator==(const SeasonHistory&, const SeasonHistory&) = default;
};

// The table sorted, the season is written into the history. Run when the last week's
// news leads to the end of the season.
void recordSeason(Game& game);

// The squad's top scorer(s) in a sentence.
std::string topScorerText(const GameState& state);

inline constexpr std::array<const char*, 5> kHistoryHeadings = {"Season", "Place", "Pts",
                                                                "Champions", "Top Scorer"};

struct HistoryRowView {
    std::string season;
    std::string place;
    std::string points;
    std::string champions;
    std::string topScorer;
    RowRole role = RowRole::OddLine;  // striped; a title-winning season in gold
};

std::vector<HistoryRowView> historyRows(const SeasonHistory& history);
