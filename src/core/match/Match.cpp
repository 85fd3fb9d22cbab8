/*
 * Runs one live match as a state machine over MatchPhase, driven by tick() once a second and by
 * the go and subs buttons. While no attack is pending, each tick moves the match minute on and may
 * start one; while an attack is pending, ticks step through its build-up and outcome with the
 * clock held. Everything lives in the shared Game's match and state, so leaving for the squad
 * screen and coming back picks play up where it stopped. setUp must run before the first tick of
 * each fixture.
 */
#include "core/match/Match.h"

#include "core/game/Game.h"
#include "core/game/NextFixture.h"
#include "core/game/PictureFiles.h"
#include "core/game/Text.h"
#include "core/league/AfterMatchReport.h"
#include "core/match/Commentary.h"

namespace {

constexpr int kHalfTime = 15;
constexpr int kFullTime = 30;
constexpr int kGoalCap = 8;        // a side with this many goals never scores again
constexpr int kShotLineAt = 3;     // seconds the pass line stands
constexpr int kSoundAt = 3;        // seconds into the shot line
constexpr int kOutcomeEndsAt = 6;  // seconds the shot line stands
constexpr char kLineEnd = '\r';    // ends every scorer line

}  // namespace

void Match::setUp() {
    GameState& s = m_game.state;
    MatchState& m = m_game.match;
    // Puts the phase back to BeforeKickOff and the minute to 1, and drops any attack, commentary
    // and scorer lines left from the last fixture.
    m = MatchState{};

    copyOpponentNames(s);
    // With 2 injury minutes full time comes at minute 32; with 0 it comes at minute 30 and "INJURY
    // TIME" is never shown.
    m.injuryMinutes = m_game.random.draw(0, 4);

    s.homeShots = 0;
    s.awayShots = 0;
    s.oppShotsSaved = 0;
    s.ownShotsSaved = 0;
    s.homeGoals = 0;
    s.awayGoals = 0;

    // The starting six are credited now; the squad screen credits a substitute when he
    // comes on, and needs to know who already has this match counted.
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        Lad& lad = s.squad[slot];
        // Every slot past the starting six begins the match as not played, so a substitute is
        // credited only when he comes on.
        lad.playedThisMatch = slot <= kStartingSix;
        if (lad.playedThisMatch) {
            lad.season.played += 1;
        }
    }
    s.substituteUsed = {};
}

MatchView Match::view() const {
    const GameState& s = m_game.state;
    const MatchState& m = m_game.match;
    MatchView view;
    view.homeTeam = " " + s.homeTeamName;
    view.homeGoal = text::number(s.homeGoals);
    view.awayTeam = " " + s.awayTeamName;
    view.awayGoal = text::number(s.awayGoals);
    view.homeScorers = m.homeScorers;
    view.awayScorers = m.awayScorers;
    view.clock = "Time:" + text::number(m.minute) + " " + "Min";
    view.pitch = std::string("The pitch is ") + pitchWord(s.pitch) + " today";
    view.commentary = m.commentary;
    view.score = text::trimmedRight(s.homeTeamName) + text::number(s.homeGoals) + ", " +
                 text::trimmedRight(s.awayTeamName) + text::number(s.awayGoals);
    view.lastScorer = m.lastScorer;
    view.pitchPicture = pictures::Pitch;
    // Go is offered wherever play stands still; subs from kick-off until full time, half-time
    // break included.
    view.goEnabled = m.phase == MatchPhase::BeforeKickOff || m.phase == MatchPhase::HalfTime ||
                     m.phase == MatchPhase::Paused || m.phase == MatchPhase::FullTime;
    view.subsEnabled = m.phase != MatchPhase::BeforeKickOff && m.phase != MatchPhase::FullTime;
    return view;
}

const MatchState& Match::state() const {
    return m_game.match;
}

bool Match::isRunning() const {
    const MatchPhase phase = m_game.match.phase;
    return phase == MatchPhase::FirstHalf || phase == MatchPhase::SecondHalf;
}

bool Match::isOver() const {
    return m_game.match.phase == MatchPhase::FullTime;
}

void Match::tick() {
    if (!isRunning()) {
        return;
    }
    if (m_game.match.attack) {
        stepAttack();
    } else {
        tickClock();
    }
}

Next Match::pressGo() {
    MatchState& m = m_game.match;
    // Both buttons test the view's flags, so a press is honoured exactly when the screen shows the
    // button enabled.
    if (!view().goEnabled) {
        return Stay;
    }
    m_game.audio.play(Cue::Ding);
    if (m.phase == MatchPhase::FullTime) {
        rateMatch(m_game);
        return Screen::AfterMatchReport;
    }
    // Clears the half-time or full-time prompt before play goes on.
    m.commentary.clear();
    switch (m.phase) {
        case MatchPhase::BeforeKickOff:
            m.phase = MatchPhase::FirstHalf;
            break;
        case MatchPhase::HalfTime:
            m.phase = MatchPhase::SecondHalf;
            break;
        case MatchPhase::Paused:
            // The running step goes on with its own count; a pause taken in the
            // half-time break starts the second half.
            m.phase = m.pausedIn == MatchPhase::HalfTime ? MatchPhase::SecondHalf : m.pausedIn;
            break;
        default:
            break;
    }
    return Stay;
}

Next Match::pressSubs() {
    MatchState& m = m_game.match;
    if (!view().subsEnabled) {
        return Stay;
    }
    m_game.state.substitutionMode = true;
    // A second press while already paused leaves pausedIn alone, so it never records Paused as
    // where the pause was taken.
    if (m.phase != MatchPhase::Paused) {
        m.pausedIn = m.phase;
        m.phase = MatchPhase::Paused;
    }
    m_game.audio.play(Cue::Ding);
    return Screen::Squad;
}

void Match::tickClock() {
    MatchState& m = m_game.match;
    m.minute += 1;
    bool phaseChanged = false;
    // Half time comes once, at minute 15; after it the second half's first tick makes minute 16.
    if (m.minute == kHalfTime) {
        halfTime();
        phaseChanged = true;
    }
    if (m.minute > kFullTime && !m.injuryTimeAnnounced) {
        m.injuryTimeAnnounced = true;
        m.commentary = "INJURY TIME";
    }
    if (m.minute >= kFullTime + m.injuryMinutes) {
        fullTime();
        phaseChanged = true;
    }
    // The tick that reaches half time or full time never starts an attack.
    if (phaseChanged) {
        return;
    }
    // Phrases are drawn every tick, attack or not; startAttack and stepAttack read the pair drawn
    // on the attack's own tick.
    m.passPhrase = m_game.random.draw(1, 9);
    m.shotPhrase = m_game.random.draw(1, 9);
    GameState& s = m_game.state;
    // One draw of 1..8: 1 is a home attack, 2 an away attack, 3..8 none, so each side attacks in
    // one minute of eight. A shot is counted as the attack starts, whatever its end.
    const int attack = m_game.random.draw(1, 8);
    if (attack == 1) {
        startAttack(Side::Home);
        s.homeShots += 1;
    } else if (attack == 2) {
        startAttack(Side::Away);
        s.awayShots += 1;
    }
}

void Match::halfTime() {
    MatchState& m = m_game.match;
    m.phase = MatchPhase::HalfTime;
    m.commentary = "HALF TIME, CLICK CONTINUE";
    m.minute = kHalfTime;
}

void Match::fullTime() {
    MatchState& m = m_game.match;
    m.phase = MatchPhase::FullTime;
    m.commentary = "FULL TIME, CLICK CONTINUE";
}

bool Match::ownTeam(Side side) const {
    // True for the home side when the own club plays at home, and for the away side when it plays
    // away.
    return (side == Side::Home) == m_game.state.ownClubAtHome();
}

const std::string& Match::nameInMove(Side side, int slot) const {
    // Names are looked up as each line is written, so a substitution made during a
    // pause shows from the next line on.
    const GameState& s = m_game.state;
    return ownTeam(side) ? s.squad[slot].name : s.opponentNames[slot];
}

void Match::startAttack(Side side) {
    GameState& s = m_game.state;
    MatchState& m = m_game.match;
    const int goals = side == Side::Home ? s.homeGoals : s.awayGoals;
    // A goal needs a draw of 1 in 1..3, one attack in three; once the side has kGoalCap goals
    // every attack is saved.
    const bool saved = m_game.random.draw(1, 3) > 1 || goals >= kGoalCap;

    Attack attack;
    attack.side = side;
    attack.path = saved ? AttackPath::Save : AttackPath::Goal;
    // The passer comes from slots 2..5, so slot 1 never passes or shoots.
    attack.passer = m_game.random.draw(2, 5);
    m.commentary = nameInMove(side, attack.passer) + passPhrase(m.passPhrase);
    // Only an own pass that leads to a goal is an assist, counted as the pass is made.
    if (!saved && ownTeam(side)) {
        // The assist is credited here, six or more ticks before scoreGoal adds the goal itself.
        s.squad[attack.passer].season.assists += 1;
    }
    m.attack = attack;
}

void Match::stepAttack() {
    GameState& s = m_game.state;
    MatchState& m = m_game.match;
    // tick() calls this only while an attack is held, so the dereference always has a value.
    Attack& a = *m.attack;
    a.second += 1;

    if (a.step == AttackStep::BuildUp) {
        if (a.second != kShotLineAt) {
            return;
        }
        // The shooter is redrawn until he differs from the passer; with four slots to draw from,
        // each draw succeeds three times in four.
        do {
            a.shooter = m_game.random.draw(2, 5);
        } while (a.shooter == a.passer);
        m.commentary = nameInMove(a.side, a.shooter) + shotPhrase(m.shotPhrase);
        if (a.path == AttackPath::Save) {
            (ownTeam(a.side) ? s.ownShotsSaved : s.oppShotsSaved) += 1;
        }
        a.step = AttackStep::Outcome;
        // The outcome step counts again from 0, so an attack holds the clock for 3 build-up and 6
        // outcome ticks, nine in all.
        a.second = 0;
        return;
    }

    if (a.second == kSoundAt) {
        if (a.path == AttackPath::Goal) {
            // Goal1 plays for draws 1 and 2, two goals in three; misses play Miss1 for 1..3, Miss2
            // for 4..6 and Miss3 for 7..8.
            m_game.audio.play(m_game.random.draw(1, 3) <= 2 ? Cue::Goal1 : Cue::Goal2);
        } else {
            const int sound = m_game.random.draw(1, 8);
            m_game.audio.play(sound <= 3 ? Cue::Miss1 : sound <= 6 ? Cue::Miss2 : Cue::Miss3);
        }
    }
    if (a.second != kOutcomeEndsAt) {
        return;
    }
    m.commentary.clear();
    if (a.path == AttackPath::Goal) {
        scoreGoal(a);
    }
    // Clearing the attack lets the next tick move the clock on again.
    m.attack.reset();
}

void Match::scoreGoal(const Attack& attack) {
    GameState& s = m_game.state;
    MatchState& m = m_game.match;
    (attack.side == Side::Home ? s.homeGoals : s.awayGoals) += 1;
    const int shooter = attack.shooter;
    if (ownTeam(attack.side)) {
        s.squad[shooter].season.scored += 1;
    } else {
        OppositionLad& lad = s.opposition[shooter];
        lad.goals += 1;
        lad.scored = text::number(lad.goals);
    }
    // Pads single-digit minutes so "Min" lines up: minute 7 gives "7  Min", minute 12 gives "12
    // Min".
    const std::string minuteSpacer = m.minute < 10 ? "  " : " ";
    m.lastScorer = text::left(nameInMove(attack.side, shooter), 14) + " " + text::number(m.minute) +
                   minuteSpacer + "Min";
    (attack.side == Side::Home ? m.homeScorers : m.awayScorers) += m.lastScorer + kLineEnd;
}
