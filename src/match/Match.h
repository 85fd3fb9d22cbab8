#pragma once

#include <array>
#include <string>

#include "game/Pictures.h"
#include "game/Screen.h"

struct Game;

// The match screen runs on seven timers. Timer1 is the clock; Timer2..Timer7 play the
// steps of an attack while the clock stands still.
inline constexpr int kMatchTimers = 7;

// One second per timer tick, one match minute per clock tick.
inline constexpr int kTickMilliseconds = 1000;

// "enabled" is the pause switch; a non-zero interval marks the one timer that is due.
struct MatchTimer {
    bool enabled = false;
    int interval = 0;
};

// What the match screen shows.
struct MatchView {
    std::string homeTeam;
    std::string homeGoal;
    std::string awayTeam;
    std::string awayGoal;
    std::string homeScorers;  // one line per goal, each ended by a carriage return
    std::string awayScorers;
    std::string timeCounter;
    std::string pitchType;
    std::string actionbar;
    std::string pitchPicture = pictures::Pitch;
    bool goEnabled = true;
    bool subsEnabled = false;
};

// The match screen's own state, kept while the coach is away making substitutions.
struct MatchFields {
    int matchMinute = 1;
    int injuryShown = 0;
    int injuryMinutes = 0;
    int stepCount = 0;     // seconds inside the running step, shared by the six step timers
    int moveDiverted = 0;  // 1: this attack went down the save path, skip its goal path
    int shotSide = 0;      // whose shot the save path plays: 1 own team, 2 opponents
    int moveDraw = 0;      // 1 goal path, 2 or 3 save path
    int passDraw = 0;
    int shotDraw = 0;
    int soundDraw = 0;
    std::string passPhrase;
    std::string shotPhrase;
    std::string scorerName;
    std::string minuteSpacer;

    // The running move: slots 2..5 only, looked up by name whenever a line is written.
    int movePasser = 0;
    int moveShooter = 0;
    int playPick = 0;  // 0 name the passer, 1 the shooter
    int oppPick = 0;
    std::string playCutName;
    std::string oppoCutName;
};

// The live match: set-up, the clock with its phases, the attacking moves with their
// commentary and sounds, and the pause for substitutions.
class Match {
  public:
    // tickMilliseconds is the length of every timer tick (shorter for demonstrations).
    explicit Match(Game& game, int tickMilliseconds = kTickMilliseconds);

    // Sets a fixture up when the line-up asked for one; a return from the squad screen
    // after a pause shows the match exactly as it was left.
    const MatchView& show();
    const MatchView& view() const { return m_view; }

    // Kicks off, starts the second half, resumes a pause; at full time leads on.
    Next pressGo();
    // Pauses the match and opens the squad screen for substitutions.
    Next pressSubs();

    // The timer that is due (1..7), or 0 when none is: before kick-off, in the
    // half-time break, while paused and after full time.
    int dueTimer() const;
    // Milliseconds until the due timer ticks, 0 when none is due.
    int dueInterval() const;
    // Runs one tick of the due timer; does nothing when none is due.
    void tick();

    const MatchTimer& timer(int number) const { return m_timers[static_cast<std::size_t>(number)]; }
    const MatchFields& fields() const { return m_f; }
    int tickMilliseconds() const { return m_tickMs; }

  private:
    void setUp();
    void setInterval(int number, int interval);
    void enableAll(bool enabled);
    void showTime();

    void clockTick();  // Timer1
    void HALFTIME();
    void EM();
    void drawPhrases();

    void HOMEPASS_GOAL();
    void AWAYPASS_GOAL();
    void HomePASS_SAVE();
    void AwayPASS_SAVE();
    void passGoal(bool homeAttack);  // the two sides' attacks differ only in whose they are
    void passSave(bool homeAttack);
    void PLAYCUT();
    void OPPOCUT();
    void UPDATESCORES();

    void goalBuildUp(bool homeAttack);  // Timer5 home, Timer3 away
    void goalOutcome(bool homeAttack);  // Timer6 home, Timer4 away
    void saveBuildUp();                 // Timer2
    void saveOutcome();                 // Timer7
    void drawShooter();
    bool ownTeamAttacks(bool homeAttack) const;
    void namePasser(bool ownTeam);

    Game& m_game;
    int m_tickMs;
    std::array<MatchTimer, kMatchTimers + 1> m_timers{};
    MatchFields m_f;
    MatchView m_view;
};
