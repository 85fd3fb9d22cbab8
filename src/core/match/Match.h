#pragma once

#include <string>

#include "core/game/Screen.h"
#include "core/match/MatchState.h"

struct Game;

// What the match screen shows.
struct MatchView {
    std::string homeTeam;
    std::string homeGoal;
    std::string awayTeam;
    std::string awayGoal;
    std::string homeScorers;  // one line per goal, each ended by a carriage return
    std::string awayScorers;
    std::string clock;
    std::string pitch;
    std::string commentary;
    std::string score;       // the scoreboard in words: "BRENTWOOD 1, RONKSLEY BOYS 0"
    std::string lastScorer;  // the latest scorer line, for a screen reader
    std::string pitchPicture;
    bool goEnabled = true;
    bool subsEnabled = false;
};

// The live match: set-up, the clock with its phases, the attacks with their commentary
// and sounds, and the pause for substitutions. Time runs in seconds: while minutes
// run, a second is a match minute; during an attack, a second is a step of it.
class Match {
  public:
    explicit Match(Game& game) : m_game(game) {}

    // Before the kick-off of every fixture: a fresh match, the six starters credited
    // with an appearance and the injury time drawn.
    void setUp();

    MatchView view() const;
    const MatchState& state() const;

    // True while seconds run: in either half, not paused, before full time.
    bool isRunning() const;
    bool isOver() const;

    // One second of the match; does nothing unless it is running.
    void tick();

    // Kicks off, starts the second half, resumes a pause; at full time the match is
    // rated and the report comes up.
    Next pressGo();
    // Pauses the match and opens the squad screen for substitutions.
    Next pressSubs();

  private:
    void tickClock();
    void halfTime();
    void fullTime();
    void startAttack(Side side);
    void stepAttack();
    void scoreGoal(const Attack& attack);

    bool ownTeam(Side side) const;
    const std::string& nameInMove(Side side, int slot) const;

    Game& m_game;
};
