/*
 * Runs a live match on seven numbered timers. An outside caller asks dueTimer or dueInterval which
 * step is due and calls tick, which dispatches to the clock or to one of six attack steps. Each
 * step hands over by zeroing its own interval and setting the next one's. show sets a fixture up
 * when the game state asks for it, pressGo starts or resumes the timers, and pressSubs pauses them
 * by disabling all seven while keeping their intervals. A clock tick advances a minute and may
 * start an attack, which writes pass and shot lines over several ticks before the clock resumes.
 */
#include "match/Match.h"

#include <array>

#include "game/Game.h"
#include "game/NextFixture.h"
#include "game/Text.h"

namespace {

constexpr std::array<const char*, 10> kPassPhrases = {
    "",
    " Passes To....",
    " Plays A Well Timed Pass To....",
    " Goes Past One And Sets Up....",
    " Legs It Past Two Defenders And Sets Up....",
    " Plays A Weighted Ball To....",
    " Plays A Neat Ball To....",
    " Runs Down The Line And Crosses To....",
    " Nutmegs His Marker And Passes To....",
    " Plays A Quick Ball To....",
};

constexpr std::array<const char*, 10> kShotPhrases = {
    "",
    " Who Shoots....",
    " Who Blasts It Off The Boards....",
    " Who Aims For The Near Post !",
    " Who Fires It Across The Deck !",
    " Who Tries An Audacious Volley !",
    " Who Tries A Cheeky Back-Heel !",
    " Who Powers The Ball Towards The Goal !",
    " Who Slips His Marker And Let's Fly....",
    " Who Tries To Flick The Ball Into The Net....",
};

// The clock starts at minute 1 and stops for the break on reaching 15; full time is 30 plus the 0
// to 4 injury minutes drawn at set-up.
constexpr int kHalfTime = 15;
constexpr int kFullTime = 30;
constexpr int kGoalCap = 8;        // a side with this many goals never scores again
constexpr int kShotLineAt = 3;     // seconds the pass line stands
constexpr int kSoundAt = 3;        // seconds into the shot line
constexpr int kOutcomeEndsAt = 6;  // seconds the shot line stands
constexpr char kLineEnd = '\r';    // ends every scorer line

// Timer numbers of the six attack steps as tick dispatches them; the clock is timer 1.
constexpr int kSaveBuildUp = 2;
constexpr int kAwayGoalBuildUp = 3;
constexpr int kAwayGoalOutcome = 4;
constexpr int kHomeGoalBuildUp = 5;
constexpr int kHomeGoalOutcome = 6;
constexpr int kSaveOutcome = 7;

}  // namespace

Match::Match(Game& game, int tickMilliseconds)
    : m_game(game), m_tickMs(tickMilliseconds > 0 ? tickMilliseconds : kTickMilliseconds) {}

const MatchView& Match::show() {
    GameState& s = m_game.state;
    // The flag is cleared only after set-up, so a return from the squad screen finds it false and
    // shows the match where it was left.
    if (s.matchSetUpPending) {
        setUp();
        s.matchSetUpPending = false;
    }
    return m_view;
}

void Match::setUp() {
    GameState& s = m_game.state;

    // Enabling every timer while all intervals are zero leaves nothing due until pressGo starts
    // timer 1.
    enableAll(true);
    for (int i = 1; i <= kMatchTimers; ++i) {
        m_timers[static_cast<std::size_t>(i)].interval = 0;
    }
    m_view = MatchView{};
    m_view.goEnabled = true;
    m_view.subsEnabled = false;
    m_f = MatchFields{};
    s.matchOver = 0;

    CopyOppNames(s);
    m_view.homeScorers.clear();
    m_view.awayScorers.clear();
    // Drawn once per fixture: 0 to 4 extra minutes after minute 30.
    m_f.injuryMinutes = m_game.random.draw(0, 4);

    s.homeShots = 0;
    s.awayShots = 0;
    s.oppShotsSaved = 0;
    s.ownShotsSaved = 0;
    s.homeGoals = 0;
    s.awayGoals = 0;

    // The starting six are credited now; the squad screen credits a substitute when he
    // comes on, and needs to know who already has this match counted.
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        SquadSlot& lad = s.squad[static_cast<std::size_t>(slot)];
        if (slot <= 6) {
            lad.squadPlayed += 1;
            lad.playedThisMatch = true;
        } else {
            lad.playedThisMatch = false;
        }
    }
    for (int k = 1; k <= 3; ++k) {
        s.subUsed[static_cast<std::size_t>(k)] = 0;
    }

    showTime();
    m_view.pitchType =
        "The pitch is " + s.pitchTypes[static_cast<std::size_t>(s.pitchNumber)] + " today";
    UPDATESCORES();
}

Next Match::pressGo() {
    m_game.audio.play(Cue::Ding);
    // At full time the timers are disabled, and the button leads to the after-match screen instead
    // of restarting anything.
    if (m_game.state.matchOver == 1) {
        return Screen::Aftermatch;
    }
    m_view.subsEnabled = true;
    m_view.actionbar.clear();
    // Timer 1 is disabled only by a pause or by full time, and full time has already returned
    // above.
    if (!m_timers[1].enabled) {
        // Back from a pause: the step that was running goes on with its own count;
        // a pause taken in the half-time break starts the second half.
        enableAll(true);
        int resume = 1;
        for (int i = 1; i <= kMatchTimers; ++i) {
            if (m_timers[static_cast<std::size_t>(i)].interval > 0) {
                resume = i;
                break;
            }
        }
        setInterval(resume, m_tickMs);
        m_view.goEnabled = false;
    } else if (m_timers[1].interval == 0) {
        setInterval(1, m_tickMs);
        m_view.goEnabled = false;
    }
    return Stay;
}

Next Match::pressSubs() {
    m_game.state.subsMode = 1;
    enableAll(false);
    m_view.goEnabled = true;
    m_game.audio.play(Cue::Ding);
    return Screen::Thelads;
}

// Returns the lowest-numbered timer that is enabled and has a non-zero interval; 0 while paused,
// since all are disabled then.
int Match::dueTimer() const {
    for (int i = 1; i <= kMatchTimers; ++i) {
        const MatchTimer& t = m_timers[static_cast<std::size_t>(i)];
        if (t.enabled && t.interval > 0) {
            return i;
        }
    }
    return 0;
}

int Match::dueInterval() const {
    const int due = dueTimer();
    return due == 0 ? 0 : m_timers[static_cast<std::size_t>(due)].interval;
}

void Match::tick() {
    switch (dueTimer()) {
        case 1:
            clockTick();
            break;
        case kSaveBuildUp:
            saveBuildUp();
            break;
        case kAwayGoalBuildUp:
            goalBuildUp(false);
            break;
        case kAwayGoalOutcome:
            goalOutcome(false);
            break;
        case kHomeGoalBuildUp:
            goalBuildUp(true);
            break;
        case kHomeGoalOutcome:
            goalOutcome(true);
            break;
        case kSaveOutcome:
            saveOutcome();
            break;
        default:
            break;
    }
}

void Match::setInterval(int number, int interval) {
    m_timers[static_cast<std::size_t>(number)].interval = interval;
}

void Match::enableAll(bool enabled) {
    for (int i = 1; i <= kMatchTimers; ++i) {
        m_timers[static_cast<std::size_t>(i)].enabled = enabled;
    }
}

void Match::showTime() {
    m_view.timeCounter = "Time:" + text::number(m_f.matchMinute) + " " + "Min";
}

// Example with 3 injury minutes: minute 15 brings the break, minute 31 shows INJURY TIME and
// minute 33 ends the match. With 0 injury minutes the match ends at 30 and the injury line never
// shows.
void Match::clockTick() {
    m_f.matchMinute += 1;
    bool phaseChanged = false;
    if (m_f.matchMinute == kHalfTime) {
        HALFTIME();
        phaseChanged = true;
    }
    if (m_f.matchMinute > kFullTime && m_f.injuryShown == 0) {
        m_f.injuryShown = 1;
        m_view.actionbar = "INJURY TIME";
    }
    if (m_f.matchMinute >= kFullTime + m_f.injuryMinutes) {
        EM();
        phaseChanged = true;
    }
    // No attack starts on a tick that began the break or ended the match. A draw of 1 to 8 gives
    // the home side an attack on 1 and the away side one on 2, so each has a one in eight chance
    // per minute; the shot count rises whichever path the attack then takes.
    if (!phaseChanged) {
        drawPhrases();
        GameState& s = m_game.state;
        const int attack = m_game.random.draw(1, 8);
        if (attack == 1) {
            HOMEPASS_GOAL();
            s.homeShots += 1;
        } else if (attack == 2) {
            AWAYPASS_GOAL();
            s.awayShots += 1;
        }
    }
    showTime();
}

void Match::HALFTIME() {
    for (int i = 1; i <= kMatchTimers; ++i) {
        setInterval(i, 0);
    }
    m_view.actionbar = "HALF TIME, CLICK CONTINUE";
    m_view.goEnabled = true;
    // Zeroing every interval leaves the timers enabled, so pressGo sees timer 1 enabled with
    // interval 0 and restarts the clock at minute 15; the next tick makes it 16, so the break is
    // not repeated.
    m_f.matchMinute = kHalfTime;
}

void Match::EM() {
    enableAll(false);
    m_view.subsEnabled = false;
    m_view.actionbar = "FULL TIME, CLICK CONTINUE";
    m_view.goEnabled = true;
    // matchOver = 1 turns the Go button into the way on to the after-match screen.
    m_game.state.matchOver = 1;
}

void Match::drawPhrases() {
    m_f.passDraw = m_game.random.draw(1, 9);
    m_f.passPhrase = kPassPhrases[static_cast<std::size_t>(m_f.passDraw)];
    m_f.shotDraw = m_game.random.draw(1, 9);
    m_f.shotPhrase = kShotPhrases[static_cast<std::size_t>(m_f.shotDraw)];
}

bool Match::ownTeamAttacks(bool homeAttack) const {
    return homeAttack == m_game.state.ownClubAtHome();
}

void Match::namePasser(bool ownTeam) {
    if (ownTeam) {
        m_f.playPick = 0;
        PLAYCUT();
        m_view.actionbar = m_f.playCutName + m_f.passPhrase;
    } else {
        m_f.oppPick = 0;
        OPPOCUT();
        m_view.actionbar = m_f.oppoCutName + m_f.passPhrase;
    }
}

void Match::HOMEPASS_GOAL() {
    passGoal(true);
}

void Match::AWAYPASS_GOAL() {
    passGoal(false);
}

void Match::HomePASS_SAVE() {
    passSave(true);
}

void Match::AwayPASS_SAVE() {
    passSave(false);
}

void Match::passGoal(bool homeAttack) {
    GameState& s = m_game.state;
    m_f.moveDraw = m_game.random.draw(1, 3);
    // A moveDraw of 1 keeps the goal path, so two attacks in three become saves; a side already on
    // 8 or more goals always takes the save path.
    if (m_f.moveDraw > 1 || (homeAttack ? s.homeGoals : s.awayGoals) >= kGoalCap) {
        homeAttack ? HomePASS_SAVE() : AwayPASS_SAVE();
    }
    // passSave sets moveDiverted to 1, which skips the goal path for this attack; it is reset to 0
    // below for the next one.
    if (m_f.moveDiverted == 0) {
        m_f.movePasser = m_game.random.draw(2, 5);
        const bool own = ownTeamAttacks(homeAttack);
        namePasser(own);
        if (own) {
            // The own passer is credited an assist as soon as the goal path is chosen, since that
            // path ends in a goal once its steps run out.
            s.squad[static_cast<std::size_t>(m_f.movePasser)].squadAssists += 1;
        }
        setInterval(1, 0);
        setInterval(homeAttack ? kHomeGoalBuildUp : kAwayGoalBuildUp, m_tickMs);
    }
    m_f.moveDiverted = 0;
}

void Match::passSave(bool homeAttack) {
    m_f.movePasser = m_game.random.draw(2, 5);
    const bool own = ownTeamAttacks(homeAttack);
    namePasser(own);
    m_f.shotSide = own ? 1 : 2;
    setInterval(1, 0);
    setInterval(kSaveBuildUp, m_tickMs);
    m_f.moveDiverted = 1;
}

void Match::PLAYCUT() {
    const int slot = m_f.playPick == 0 ? m_f.movePasser : m_f.moveShooter;
    m_f.playCutName = m_game.state.squad[static_cast<std::size_t>(slot)].squadData[col::Name];
}

void Match::OPPOCUT() {
    const int row = m_f.oppPick == 0 ? m_f.movePasser : m_f.moveShooter;
    m_f.oppoCutName = m_game.state.oppNames[static_cast<std::size_t>(row)];
}

void Match::UPDATESCORES() {
    const GameState& s = m_game.state;
    m_view.homeTeam = " " + s.homeTeamName;
    m_view.homeGoal = text::number(s.homeGoals);
    m_view.awayTeam = " " + s.awayTeamName;
    m_view.awayGoal = text::number(s.awayGoals);
}

// Redraws until the shooter differs from the passer; with the passer in slots 2 to 5, three slots
// remain, so the loop ends.
void Match::drawShooter() {
    do {
        m_f.moveShooter = m_game.random.draw(2, 5);
    } while (m_f.moveShooter == m_f.movePasser);
}

void Match::goalBuildUp(bool homeAttack) {
    // stepCount counts this step's ticks: the pass line written on the clock tick stays through
    // ticks 1 and 2, and on tick 3 the shot line replaces it and the outcome timer takes over.
    m_f.stepCount += 1;
    if (m_f.stepCount != kShotLineAt) {
        return;
    }
    drawShooter();
    if (ownTeamAttacks(homeAttack)) {
        m_f.playPick = 1;
        PLAYCUT();
        m_view.actionbar = m_f.playCutName + m_f.shotPhrase;
        m_f.playPick = 0;
    } else {
        m_f.oppPick = 1;
        OPPOCUT();
        m_view.actionbar = m_f.oppoCutName + m_f.shotPhrase;
        m_f.oppPick = 0;
    }
    m_f.stepCount = 0;
    setInterval(homeAttack ? kHomeGoalBuildUp : kAwayGoalBuildUp, 0);
    setInterval(homeAttack ? kHomeGoalOutcome : kAwayGoalOutcome, m_tickMs);
}

void Match::saveBuildUp() {
    m_f.stepCount += 1;
    if (m_f.stepCount != kShotLineAt) {
        return;
    }
    drawShooter();
    GameState& s = m_game.state;
    if (m_f.shotSide == 1) {
        m_f.playPick = 1;
        PLAYCUT();
        m_view.actionbar = m_f.playCutName + m_f.shotPhrase;
        m_f.playPick = 0;
        s.ownShotsSaved += 1;
    } else if (m_f.shotSide == 2) {
        m_f.oppPick = 1;
        OPPOCUT();
        m_view.actionbar = m_f.oppoCutName + m_f.shotPhrase;
        m_f.oppPick = 0;
        s.oppShotsSaved += 1;
    }
    m_f.stepCount = 0;
    setInterval(kSaveBuildUp, 0);
    setInterval(kSaveOutcome, m_tickMs);
}

// With one-second ticks the shot line stands six seconds: a goal sound plays on tick 3, Goal1 for
// draws 1 and 2 and Goal2 for 3, and the goal is entered on tick 6.
void Match::goalOutcome(bool homeAttack) {
    m_f.stepCount += 1;
    if (m_f.stepCount == kSoundAt) {
        m_f.soundDraw = m_game.random.draw(1, 3);
        m_game.audio.play(m_f.soundDraw <= 2 ? Cue::Goal1 : Cue::Goal2);
    }
    if (m_f.stepCount != kOutcomeEndsAt) {
        return;
    }
    GameState& s = m_game.state;
    m_view.actionbar.clear();
    (homeAttack ? s.homeGoals : s.awayGoals) += 1;
    // Two spaces below minute 10 keep the Min column aligned: minute 7 gives "7  Min" and minute
    // 12 gives "12 Min".
    m_f.minuteSpacer = m_f.matchMinute < 10 ? "  " : " ";
    const auto shooter = static_cast<std::size_t>(m_f.moveShooter);
    if (ownTeamAttacks(homeAttack)) {
        m_f.scorerName = s.squad[shooter].squadData[col::Name];
        s.squad[shooter].squadScored += 1;
    } else {
        // Opponent goals are kept as a count and copied as text into the Scored column of the
        // opponent squad.
        s.oppGoals[shooter] += 1;
        s.oppSquad[shooter][oppcol::Scored] = text::number(s.oppGoals[shooter]);
        m_f.scorerName = s.oppNames[shooter];
    }
    std::string& scorers = homeAttack ? m_view.homeScorers : m_view.awayScorers;
    scorers += text::left(m_f.scorerName, 14) + " " + text::number(m_f.matchMinute) +
               m_f.minuteSpacer + "Min" + kLineEnd;
    m_f.stepCount = 0;
    setInterval(homeAttack ? kHomeGoalOutcome : kAwayGoalOutcome, 0);
    setInterval(1, m_tickMs);
    UPDATESCORES();
}

void Match::saveOutcome() {
    m_f.stepCount += 1;
    if (m_f.stepCount == kSoundAt) {
        // A draw of 1 to 8 picks the miss sound: 1 to 3 Miss1, 4 to 6 Miss2, 7 and 8 Miss3.
        m_f.soundDraw = m_game.random.draw(1, 8);
        m_game.audio.play(m_f.soundDraw <= 3   ? Cue::Miss1
                          : m_f.soundDraw <= 6 ? Cue::Miss2
                                               : Cue::Miss3);
    }
    if (m_f.stepCount != kOutcomeEndsAt) {
        return;
    }
    m_view.actionbar.clear();
    m_f.stepCount = 0;
    setInterval(kSaveOutcome, 0);
    setInterval(1, m_tickMs);
}
