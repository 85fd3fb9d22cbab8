#pragma once

#include <optional>
#include <string>

enum class MatchPhase { BeforeKickOff, FirstHalf, HalfTime, SecondHalf, Paused, FullTime };

enum class Side { Home, Away };

// The goal path ends in a goal; the save path, taken by two attacks in three (and by
// every attack of a side that already has eight goals), ends in a save.
enum class AttackPath { Goal, Save };

// The pass line stands for the build-up step; the shot line for the outcome step.
enum class AttackStep { BuildUp, Outcome };

// An attack in progress. The clock stands still while it plays out, a second a tick.
struct Attack {
    Side side = Side::Home;
    AttackPath path = AttackPath::Goal;
    AttackStep step = AttackStep::BuildUp;
    int second = 0;   // seconds into the step
    int passer = 0;   // slot 2..5 of the attacking side
    int shooter = 0;  // drawn when the build-up ends, never the passer

    friend bool operator==(const Attack&, const Attack&) = default;
};

// The match screen's own state, kept while the coach is away making substitutions.
struct MatchState {
    MatchPhase phase = MatchPhase::BeforeKickOff;
    MatchPhase pausedIn = MatchPhase::FirstHalf;  // where a pause was taken
    int minute = 1;
    int injuryMinutes = 0;
    bool injuryTimeAnnounced = false;
    int passPhrase = 1;  // drawn on every clock tick; an attack uses those of its tick
    int shotPhrase = 1;
    std::optional<Attack> attack;
    std::string commentary;
    std::string homeScorers;  // one line per goal, each ended by a carriage return
    std::string awayScorers;
    std::string lastScorer;  // the latest scorer line

    friend bool operator==(const MatchState&, const MatchState&) = default;
};
