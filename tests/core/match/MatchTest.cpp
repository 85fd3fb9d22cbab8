/*
 * Drives the match engine one tick at a time, with every random draw queued by the test. It covers
 * the clock, half time, full time, injury time, both attack paths, sounds, pausing for
 * substitutions and the score view. A match runs setUp, then Go to kick off. Each tick with no
 * attack adds a minute and draws two phrases and whether a side attacks. An attack then plays a
 * three-second build-up and a six-second outcome while the clock stands still. The fixture's
 * helpers queue draws in the same order and ranges the engine takes them, so a helper called at
 * the wrong moment shows up as a failed expectation.
 */
#include <gtest/gtest.h>

#include "core/game/NextFixture.h"
#include "core/match/Commentary.h"
#include "core/match/Match.h"
#include "support/Fixtures.h"

namespace {

// What the next second of the match runs.
enum class Due { Nothing, Clock, GoalBuildUp, GoalOutcome, SaveBuildUp, SaveOutcome };

// The match engine ticked by hand, with every draw laid down by the test.
class MatchRules : public ::testing::Test {
  protected:
    // Round 1 puts the own club at home.
    void SetUp() override {
        t.startNewGame();
        playRound(1);
    }

    // Sunday morning's part: names the sides of a round.
    void playRound(int round) {
        GameState& s = t.state();
        s.round = round;
        // In these tests round 1 is at home and round 2 away.
        const bool home = s.ownClubAtHome();
        s.homeTeamName = home ? "BRENTWOOD      " : "RONKSLEY BOYS  ";
        s.awayTeamName = home ? "RONKSLEY BOYS  " : "BRENTWOOD      ";
    }

    // Queues the 0..4 injury-time draw that setUp takes, and clears the cues so later checks see
    // only the match's own sounds. injury keeps the value so quietTick can tell which tick ends
    // the match.
    void setUpMatch(int injuryMinutes = 4) {
        t.random.willDraw(injuryMinutes, 0, 4);
        match.setUp();
        injury = injuryMinutes;
        t.audio.cues.clear();
    }

    // Go plays a Ding, which is cleared here too.
    void kickOff(int injuryMinutes = 4) {
        setUpMatch(injuryMinutes);
        match.pressGo();
        t.audio.cues.clear();
    }

    int minute() const { return match.state().minute; }
    MatchView view() const { return match.view(); }
    GameState& s() { return t.state(); }
    const std::string& lad(int slot) { return s().squad[slot].name; }
    const std::string& opp(int row) { return s().opponentNames[row]; }
    const Attack& attack() const { return *match.state().attack; }

    // Reads only the phase and the attack. Nothing is due while the match is not running: before
    // kick-off, at half time, while paused and after full time. Otherwise the next tick runs the
    // clock when no attack is in play, or else the current step of the attack on its path.
    Due due() const {
        if (!match.isRunning()) {
            return Due::Nothing;
        }
        const std::optional<Attack>& a = match.state().attack;
        if (!a) {
            return Due::Clock;
        }
        const bool buildUp = a->step == AttackStep::BuildUp;
        if (a->path == AttackPath::Goal) {
            return buildUp ? Due::GoalBuildUp : Due::GoalOutcome;
        }
        return buildUp ? Due::SaveBuildUp : Due::SaveOutcome;
    }

    // One clock tick with no attack; half time and full time take no draws.
    void quietTick() {
        // The tick draws a pass phrase from 1..9, a shot phrase from 1..9, then 5 from 1..8 so no
        // side attacks. With injury 4, the ticks to 15 and to 34 draw nothing.
        const int next = minute() + 1;
        if (next != 15 && next < 30 + injury) {
            t.random.willDraw(1, 1, 9).willDraw(1, 1, 9).willDraw(5, 1, 8);
        }
        match.tick();
    }

    // Quiet minutes until the clock shows the given minute, kicking off the second half.
    void quietTo(int target) {
        // Go is pressed only at the half-time stop. quietTo(15) therefore ends at the break, and a
        // later call starts the second half.
        while (minute() < target) {
            if (!match.isRunning() && minute() == 15) {
                match.pressGo();
            }
            quietTick();
        }
    }

    // A clock tick on which a side attacks; the passer is drawn from slots 2..5.
    void attack(Side side, bool goal, int passer, int passDraw = 1, int shotDraw = 1) {
        // The draws come in order: pass phrase, shot phrase, side (1 home or 2 away from 1..8),
        // path (1 for goal or 2 for save from 1..3), then the passer. The defaults pick phrase 1
        // for both lines.
        t.random.willDraw(passDraw, 1, 9).willDraw(shotDraw, 1, 9);
        t.random.willDraw(side == Side::Home ? 1 : 2, 1, 8);
        t.random.willDraw(goal ? 1 : 2, 1, 3).willDraw(passer, 2, 5);
        match.tick();
    }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            match.tick();
        }
    }

    // The build-up step's three seconds, ending in the shot line.
    void buildUp(int shooter) {
        // Seconds one and two keep the pass line, and the third draws the shooter.
        ticks(2);
        t.random.willDraw(shooter, 2, 5);
        match.tick();
    }

    // The outcome step's six seconds, with its sound draw.
    void outcome(int soundDraw, int soundRange) {
        // The sound is drawn on the outcome's third second, and the sixth second ends the attack.
        ticks(2);
        t.random.willDraw(soundDraw, 1, soundRange);
        ticks(4);
    }

    // Rating a goalless draw at full time: the opposition's bench stays put.
    void willRateAGoallessDraw() {
        // Three pairs of draws, 2 from 0..2 then 3 from 2..5, which Go takes when it rates the
        // match at full time.
        for (int k = 7; k <= 9; ++k) {
            t.random.willDraw(2, 0, 2).willDraw(3, 2, 5);
        }
    }

    TestGame t;
    Match match{t.game};
    // This must match the value given to setUpMatch, or quietTick would queue draws for the
    // full-time tick.
    int injury = 4;
};

TEST_F(MatchRules, SetUpResetsTheMatchAndWaitsForKickOff) {
    s().pitch = 1;
    // These are leftovers of last week's match that setUp must clear.
    t.game.match.phase = MatchPhase::FullTime;  // last week's match
    s().homeGoals = s().awayGoals = 3;
    s().homeShots = s().awayShots = s().ownShotsSaved = s().oppShotsSaved = 5;
    s().substituteUsed = {false, true, true, true};
    s().squad[4].season.played = 6;
    s().squad[8].season.played = 2;
    s().squad[8].playedThisMatch = true;
    // The names are emptied so the check below shows setUp refilling them.
    s().opponentNames = {};
    setUpMatch(3);

    EXPECT_EQ(view().homeTeam, " BRENTWOOD      ");
    EXPECT_EQ(view().awayTeam, " RONKSLEY BOYS  ");
    EXPECT_EQ(view().homeGoal, " 0");
    EXPECT_EQ(view().awayGoal, " 0");
    EXPECT_EQ(view().homeScorers, "");
    EXPECT_EQ(view().awayScorers, "");
    EXPECT_EQ(view().clock, "Time: 1 Min");
    EXPECT_EQ(view().pitch, "The pitch is muddy today");
    EXPECT_EQ(view().commentary, "");
    EXPECT_TRUE(view().goEnabled);
    EXPECT_FALSE(view().subsEnabled);
    EXPECT_EQ(match.state().phase, MatchPhase::BeforeKickOff);
    EXPECT_EQ(due(), Due::Nothing);
    EXPECT_EQ(match.state().injuryMinutes, 3);
    EXPECT_FALSE(match.isOver());
    EXPECT_EQ(s().homeGoals + s().awayGoals, 0);
    EXPECT_EQ(s().homeShots + s().awayShots + s().ownShotsSaved + s().oppShotsSaved, 0);
    EXPECT_EQ(s().substituteUsed, (std::array<bool, 4>{}));
    // Slots 1 to 6 start the match, so slot 4's appearances rise from 6 to 7 at setUp.
    EXPECT_EQ(s().squad[4].season.played, 7);
    EXPECT_EQ(s().squad[8].season.played, 2);  // a substitute counts only when he comes on
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        EXPECT_EQ(s().squad[slot].playedThisMatch, slot <= 6) << slot;
    }
    EXPECT_EQ(opp(9), "Paul Entwistle");  // the opposition's names are refreshed
    EXPECT_TRUE(t.audio.cues.empty());

    // Looking at the match again sets nothing up: no draw, no second appearance.
    const int drawsBefore = t.random.drawsTaken();
    match.view();
    EXPECT_EQ(s().squad[4].season.played, 7);
    EXPECT_EQ(t.random.drawsTaken(), drawsBefore);
}

TEST_F(MatchRules, InjuryTimeIsOneOfZeroToFourMinutes) {
    // Injury time is the draw times 5, truncated: 0.1999 gives 0, 0.2 gives 1 and 0.9999 gives 4.
    for (const double r : {0.0, 0.1999, 0.2, 0.9999}) {
        t.random.willReturn(r);
        match.setUp();
        EXPECT_EQ(match.state().injuryMinutes, static_cast<int>(r * 5)) << r;
    }
}

TEST_F(MatchRules, KickOffStartsTheClockAndTheFirstTickMakesMinuteTwo) {
    setUpMatch();
    EXPECT_EQ(match.pressGo(), Stay);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
    EXPECT_EQ(due(), Due::Clock);
    EXPECT_EQ(match.state().phase, MatchPhase::FirstHalf);
    EXPECT_FALSE(view().goEnabled);
    EXPECT_TRUE(view().subsEnabled);

    quietTick();
    EXPECT_EQ(view().clock, "Time: 2 Min");
    // A phrase draw of 1 selects these two lines.
    EXPECT_STREQ(passPhrase(match.state().passPhrase), " Passes To....");
    EXPECT_STREQ(shotPhrase(match.state().shotPhrase), " Who Shoots....");
    EXPECT_EQ(s().homeShots + s().awayShots, 0);
    EXPECT_EQ(due(), Due::Clock);
}

TEST_F(MatchRules, HalfTimeStopsTheClockWithoutAnAttackUntilContinue) {
    kickOff();
    quietTo(14);
    const int drawsBefore = t.random.drawsTaken();
    // The tick to 15 stops the first half.
    match.tick();
    EXPECT_EQ(t.random.drawsTaken(), drawsBefore);  // no phrases, no attack
    EXPECT_EQ(view().clock, "Time: 15 Min");
    EXPECT_EQ(view().commentary, "HALF TIME, CLICK CONTINUE");
    EXPECT_TRUE(view().goEnabled);
    EXPECT_TRUE(view().subsEnabled);
    EXPECT_EQ(due(), Due::Nothing);
    EXPECT_EQ(match.state().phase, MatchPhase::HalfTime);  // a break, not a pause
    match.tick();                                          // the break: nothing is due
    EXPECT_EQ(minute(), 15);

    // Go after the break starts the second half and clears the message.
    match.pressGo();
    EXPECT_EQ(view().commentary, "");
    EXPECT_FALSE(view().goEnabled);
    quietTick();
    EXPECT_EQ(view().clock, "Time: 16 Min");
}

struct InjuryCase {
    int injuryMinutes;
    bool messageShown;
};

class InjuryTime : public MatchRules, public ::testing::WithParamInterface<InjuryCase> {};

TEST_P(InjuryTime, FullTimeComesAtThirtyPlusInjuryTime) {
    const InjuryCase c = GetParam();
    kickOff(c.injuryMinutes);
    // With injury 2, quiet ticks reach 31 and the next tick, to 32, ends the match.
    const int fullTime = 30 + c.injuryMinutes;
    quietTo(fullTime - 1);
    // With injury 1, minute 30 is the last quiet minute, so there is nothing to check. The tick to
    // 31 still announces injury time as it ends the match. With 0 minutes, minute 31 never comes
    // and nothing is announced.
    if (fullTime - 1 > 30) {
        EXPECT_EQ(view().commentary, "INJURY TIME");  // set at 31, stays while nothing writes
    }
    EXPECT_FALSE(match.isOver());
    const int drawsBefore = t.random.drawsTaken();
    match.tick();
    EXPECT_EQ(t.random.drawsTaken(), drawsBefore);
    EXPECT_EQ(minute(), fullTime);
    EXPECT_EQ(view().clock, "Time: " + std::to_string(fullTime) + " Min");
    EXPECT_EQ(view().commentary, "FULL TIME, CLICK CONTINUE");
    EXPECT_EQ(match.state().injuryTimeAnnounced, c.messageShown);
    EXPECT_TRUE(match.isOver());
    EXPECT_TRUE(view().goEnabled);
    EXPECT_FALSE(view().subsEnabled);
    EXPECT_EQ(due(), Due::Nothing);
    // A tick after full time changes nothing.
    match.tick();
    EXPECT_EQ(minute(), fullTime);

    // Continue rates the match and leads to the report; the match stays as it ended.
    t.audio.cues.clear();
    // Go at full time takes exactly these rating draws, as remaining() confirms below.
    willRateAGoallessDraw();
    EXPECT_EQ(match.pressGo(), Screen::AfterMatchReport);
    EXPECT_EQ(t.random.remaining(), 0u);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
    EXPECT_EQ(view().commentary, "FULL TIME, CLICK CONTINUE");
    EXPECT_TRUE(match.isOver());
    EXPECT_EQ(due(), Due::Nothing);
}

INSTANTIATE_TEST_SUITE_P(ZeroToFourMinutes, InjuryTime,
                         ::testing::Values(InjuryCase{0, false}, InjuryCase{1, true},
                                           InjuryCase{2, true}, InjuryCase{4, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.injuryMinutes) + "Minutes";
                         });

TEST_F(MatchRules, AnAttackInInjuryTimeWritesOverTheMessage) {
    kickOff(3);
    // With injury 3, full time is at 33; the attacking tick after 30 makes minute 31.
    quietTo(30);
    attack(Side::Home, false, 2);
    EXPECT_EQ(minute(), 31);
    EXPECT_TRUE(match.state().injuryTimeAnnounced);
    // The pass line replaces the injury-time message as soon as the attack starts.
    EXPECT_EQ(view().commentary, lad(2) + " Passes To....");
}

struct GoalCase {
    const char* what;
    int round;       // 1: the own club at home, 2: away
    Side side;       // who attacks
    bool ownTeam;    // whether that is the own club
    bool homeLabel;  // which scorer label gets the line
};

class Goals : public MatchRules, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(Goals, GoalPathNamesTheSidesLadsAndCreditsTheScorer) {
    const GoalCase c = GetParam();
    // This switches the venue that SetUp gave before kicking off.
    playRound(c.round);
    kickOff();
    quietTo(6);
    const int assistsBefore = s().squad[4].season.assists;

    // Minute 7: slot 4 passes (phrase 4), slot 3 (a long name) shoots (phrase 7).
    attack(c.side, true, 4, 4, 7);
    const std::string passer = c.ownTeam ? lad(4) : opp(4);
    EXPECT_EQ(view().commentary, passer + " Legs It Past Two Defenders And Sets Up....");
    EXPECT_EQ(minute(), 7);
    EXPECT_EQ(due(), Due::GoalBuildUp);
    EXPECT_EQ(attack().side, c.side);
    // The shot is counted when the attack starts, and an own passer's assist is credited then too,
    // before the ball is shot.
    EXPECT_EQ(c.side == Side::Home ? s().homeShots : s().awayShots, 1);
    EXPECT_EQ(s().squad[4].season.assists, assistsBefore + (c.ownTeam ? 1 : 0));

    ticks(2);
    EXPECT_EQ(view().commentary, passer + " Legs It Past Two Defenders And Sets Up....");
    // The shooter is drawn again while he is the passer.
    t.random.willDraw(4, 2, 5).willDraw(3, 2, 5);
    match.tick();
    const std::string shooter = c.ownTeam ? lad(3) : opp(3);
    EXPECT_EQ(view().commentary, shooter + " Who Powers The Ball Towards The Goal !");
    EXPECT_EQ(attack().shooter, 3);
    EXPECT_EQ(due(), Due::GoalOutcome);
    EXPECT_EQ(attack().second, 0);

    ticks(2);
    // No sound plays on the outcome's first two seconds.
    EXPECT_TRUE(t.audio.cues.empty());
    // A draw of 3 from 1..3 plays Goal2.
    t.random.willDraw(3, 1, 3);
    match.tick();
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Goal2});
    ticks(2);
    EXPECT_EQ(view().commentary, shooter + " Who Powers The Ball Towards The Goal !");
    // The score view stays unchanged until the attack's last second.
    EXPECT_EQ(view().homeGoal + view().awayGoal, " 0 0");  // nothing told before the end
    // The sixth second tells the goal and ends the attack.
    match.tick();

    EXPECT_EQ(view().commentary, "");
    EXPECT_EQ(due(), Due::Clock);
    EXPECT_EQ(minute(), 7);  // the clock stood still
    // The name is cut to 14 characters, followed by two spaces and the minute.
    const std::string line = c.ownTeam ? "Harry Pickersg  7  Min\r" : "Wayne Sugden  7  Min\r";
    // The scorer label follows venue, not club: the own club's goal away from home goes on the
    // away label.
    EXPECT_EQ(c.homeLabel ? view().homeScorers : view().awayScorers, line);
    EXPECT_EQ(c.homeLabel ? view().awayScorers : view().homeScorers, "");
    EXPECT_EQ(c.homeLabel ? view().homeGoal : view().awayGoal, " 1");
    EXPECT_EQ(c.homeLabel ? view().awayGoal : view().homeGoal, " 0");
    EXPECT_EQ(c.side == Side::Home ? s().homeGoals : s().awayGoals, 1);
    if (c.ownTeam) {
        EXPECT_EQ(s().squad[3].season.scored, 1);
        EXPECT_EQ(s().opposition[3].goals, 0);
    } else {
        EXPECT_EQ(s().squad[3].season.scored, 0);
        EXPECT_EQ(s().opposition[3].goals, 1);
        // Opposition goals are kept as text with a leading space.
        EXPECT_EQ(s().opposition[3].scored, " 1");
    }
    EXPECT_EQ(s().ownShotsSaved + s().oppShotsSaved, 0);
}

INSTANTIATE_TEST_SUITE_P(
    BothVenues, Goals,
    ::testing::Values(GoalCase{"OwnGoalAtHome", 1, Side::Home, true, true},
                      GoalCase{"OpponentsGoalAtHome", 1, Side::Away, false, false},
                      GoalCase{"OwnGoalAway", 2, Side::Away, true, false},
                      GoalCase{"OpponentsGoalAway", 2, Side::Home, false, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(MatchRules, ScorerLinesKeepMinLinedUpAndAddUp) {
    kickOff();
    // quietTo(8) and then the attacking tick make minute 9.
    quietTo(8);
    attack(Side::Home, true, 2);
    buildUp(3);
    outcome(1, 3);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Goal1});
    quietTo(11);
    attack(Side::Home, true, 3);
    buildUp(2);
    outcome(2, 3);
    quietTo(13);
    attack(Side::Away, true, 5);
    buildUp(2);
    outcome(1, 3);

    // Before and after minute 10 a line is equally long, so "Min" stands in one column.
    EXPECT_EQ(view().homeScorers, "Harry Pickersg  9  Min\rJoe Ramsbottom  12 Min\r");
    EXPECT_EQ(view().awayScorers, "Stuart Hebblet  14 Min\r");
    EXPECT_EQ(view().homeGoal, " 2");
    EXPECT_EQ(view().awayGoal, " 1");
    // Slot 2 passed to slot 3 in minute 9, and slot 3 to slot 2 in minute 12.
    EXPECT_EQ(s().squad[2].season.assists, 1);  // passed to slot 3
    EXPECT_EQ(s().squad[3].season.assists, 1);
    EXPECT_EQ(s().squad[5].season.assists, 0);  // an opposing passer is never counted
    EXPECT_EQ(s().homeShots, 2);
    EXPECT_EQ(s().awayShots, 1);

    // The opposition's scored column runs over the whole season.
    s().opposition[2].goals = 9;
    quietTo(20);
    attack(Side::Away, true, 3);
    buildUp(2);
    outcome(1, 3);
    EXPECT_EQ(s().opposition[2].scored, " 10");
}

struct SaveCase {
    const char* what;
    int round;
    Side side;
    bool ownTeam;
};

class Saves : public MatchRules, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(Saves, SavePathCountsTheShotWhenItIsShownAndScoresNothing) {
    const SaveCase c = GetParam();
    playRound(c.round);
    kickOff();
    quietTo(4);
    // Passer 5 with pass phrase 9 and shot phrase 2.
    attack(c.side, false, 5, 9, 2);
    const std::string passer = c.ownTeam ? lad(5) : opp(5);
    EXPECT_EQ(view().commentary, passer + " Plays A Quick Ball To....");
    EXPECT_EQ(due(), Due::SaveBuildUp);
    EXPECT_EQ(attack().side, c.side);
    EXPECT_EQ(c.side == Side::Home ? s().homeShots : s().awayShots, 1);
    EXPECT_EQ(s().squad[5].season.assists, 0);  // a saved move gives no assist

    // The save is counted when the shot line appears, not when the attack starts.
    ticks(2);
    EXPECT_EQ(s().ownShotsSaved + s().oppShotsSaved, 0);
    t.random.willDraw(2, 2, 5);
    match.tick();
    // The shooter is a lad of the same side as the passer.
    const std::string shooter = c.ownTeam ? lad(2) : opp(2);
    EXPECT_EQ(view().commentary, shooter + " Who Blasts It Off The Boards....");
    EXPECT_EQ(s().ownShotsSaved, c.ownTeam ? 1 : 0);
    EXPECT_EQ(s().oppShotsSaved, c.ownTeam ? 0 : 1);
    EXPECT_EQ(due(), Due::SaveOutcome);

    // A sound draw of 8 from 1..8 plays Miss3.
    outcome(8, 8);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Miss3});
    EXPECT_EQ(view().commentary, "");
    EXPECT_EQ(due(), Due::Clock);
    // The attack began at minute 5, and the clock did not move during it.
    EXPECT_EQ(minute(), 5);
    EXPECT_EQ(s().homeGoals + s().awayGoals, 0);
    EXPECT_EQ(view().homeScorers + view().awayScorers, "");
}

INSTANTIATE_TEST_SUITE_P(BothSides, Saves,
                         ::testing::Values(SaveCase{"OwnShotAtHome", 1, Side::Home, true},
                                           SaveCase{"OpponentsShotAtHome", 1, Side::Away, false},
                                           SaveCase{"OwnShotAway", 2, Side::Away, true},
                                           SaveCase{"OpponentsShotAway", 2, Side::Home, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MatchRules, SoundsFollowTheirDraws) {
    kickOff();
    // Each attack starts on the first tick after the previous one ends, so no quiet ticks are
    // needed in between.
    for (int draw = 1; draw <= 8; ++draw) {
        attack(Side::Home, false, 2);
        buildUp(3);
        outcome(draw, 8);
    }
    for (int draw = 1; draw <= 3; ++draw) {
        attack(Side::Away, true, 2);
        buildUp(3);
        outcome(draw, 3);
    }
    using enum Cue;
    EXPECT_EQ(t.audio.cues, (std::vector<Cue>{Miss1, Miss1, Miss1, Miss2, Miss2, Miss2, Miss3,
                                              Miss3, Goal1, Goal1, Goal2}));
}

TEST_F(MatchRules, ASideWithEightGoalsIsAlwaysSaved) {
    kickOff();
    // One goal short of the cap.
    s().homeGoals = 7;
    attack(Side::Home, true, 2);
    buildUp(3);
    outcome(1, 3);
    EXPECT_EQ(s().homeGoals, 8);

    // The shot is still counted even though the path is switched.
    attack(Side::Home, true, 2);  // drawn for the goal path, sent down the save path
    EXPECT_EQ(due(), Due::SaveBuildUp);
    buildUp(3);
    outcome(1, 8);
    EXPECT_EQ(s().homeGoals, 8);
    EXPECT_EQ(s().homeShots, 2);
    EXPECT_EQ(s().ownShotsSaved, 1);
    EXPECT_EQ(s().squad[2].season.assists, 1);  // only the goal gave one

    // The away side is capped in the same way.
    s().awayGoals = 8;
    attack(Side::Away, true, 4);
    EXPECT_EQ(due(), Due::SaveBuildUp);
    buildUp(5);
    outcome(1, 8);
    EXPECT_EQ(s().awayGoals, 8);
    EXPECT_EQ(s().oppShotsSaved, 1);
}

TEST_F(MatchRules, PauseInTheBuildUpResumesAtTheSameSecond) {
    kickOff();
    quietTo(5);
    attack(Side::Home, true, 2);
    // The pass line's first second has run.
    match.tick();  // one second of the pass line
    EXPECT_EQ(match.pressSubs(), Screen::Squad);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
    EXPECT_TRUE(s().substitutionMode);
    EXPECT_TRUE(view().goEnabled);
    EXPECT_EQ(due(), Due::Nothing);
    EXPECT_EQ(match.state().phase, MatchPhase::Paused);
    EXPECT_EQ(attack().step, AttackStep::BuildUp);  // the attack waits where it was
    match.tick();                                   // paused: nothing runs
    // The paused tick did not move the attack on a second.
    EXPECT_EQ(attack().second, 1);

    // Back from the squad screen.
    EXPECT_EQ(match.pressGo(), Stay);
    EXPECT_EQ(view().commentary, "");  // the pass line is gone
    EXPECT_FALSE(view().goEnabled);
    EXPECT_TRUE(view().subsEnabled);
    EXPECT_EQ(due(), Due::GoalBuildUp);
    // The second second writes nothing, so the cleared pass line stays blank.
    match.tick();
    EXPECT_EQ(view().commentary, "");
    // Shooter 4 differs from passer 2, so one draw is enough.
    t.random.willDraw(4, 2, 5);
    match.tick();  // the third second: the shot line
    EXPECT_EQ(view().commentary, lad(4) + " Who Shoots....");
    EXPECT_EQ(due(), Due::GoalOutcome);
    // quietTo(5) and the attacking tick made minute 6, and neither the pause nor the attack moved
    // it.
    EXPECT_EQ(minute(), 6);
}

TEST_F(MatchRules, PauseInTheOutcomeResumesWithoutASecondSound) {
    kickOff();
    attack(Side::Away, false, 3);
    buildUp(2);
    // These are outcome seconds 1 and 2; the sound draw comes on second 3.
    ticks(2);
    // A draw of 4 from 1..8 plays Miss2.
    t.random.willDraw(4, 1, 8);
    ticks(2);  // the sound has played, the shot line stands
    match.pressSubs();
    match.pressGo();
    EXPECT_EQ(due(), Due::SaveOutcome);
    EXPECT_EQ(attack().second, 4);
    ticks(2);
    // Subs and Go each play a Ding, and resuming does not repeat the outcome's sound.
    EXPECT_EQ(t.audio.cues, (std::vector<Cue>{Cue::Miss2, Cue::Ding, Cue::Ding}));
    EXPECT_EQ(due(), Due::Clock);
    EXPECT_EQ(s().oppShotsSaved, 1);
}

TEST_F(MatchRules, PauseInTheHalfTimeBreakStartsTheSecondHalf) {
    kickOff();
    quietTo(15);
    // Subs pressed during the break keeps the half-time message until Go.
    match.pressSubs();
    EXPECT_EQ(view().commentary, "HALF TIME, CLICK CONTINUE");
    match.pressGo();
    EXPECT_EQ(view().commentary, "");
    EXPECT_EQ(due(), Due::Clock);
    // Go here starts the second half directly, as Go after an unpaused break does.
    EXPECT_EQ(match.state().phase, MatchPhase::SecondHalf);
    quietTick();
    EXPECT_EQ(view().clock, "Time: 16 Min");
}

TEST_F(MatchRules, SubstitutionDuringAPauseNamesTheNewLadFromTheNextLine) {
    kickOff();
    quietTo(10);
    // quietTo(10) and the attacking tick make minute 11, and the goal path is drawn.
    attack(Side::Home, true, 2);
    const std::string substitute = lad(8);
    match.pressSubs();
    // The squad screen brings the substitute on for the lad in slot 5.
    std::swap(s().squad[5], s().squad[8]);
    match.pressGo();
    // The shooter is drawn by slot, so slot 5 now names the substitute.
    buildUp(5);
    EXPECT_EQ(view().commentary, substitute + " Who Shoots....");
    outcome(1, 3);
    EXPECT_EQ(view().homeScorers, "Mohammed Iqbal  11 Min\r");
    // The goal is credited to whichever record sits in slot 5 at the time.
    EXPECT_EQ(s().squad[5].season.scored, 1);
    EXPECT_EQ(s().squad[5].name, substitute);
    EXPECT_EQ(s().squad[8].season.scored, 0);
}

}  // namespace
