/*
 * Drives a Game through whole weeks the way a player would, for the fuzz targets. goOnFrom
 * finishes any result pages it stands on, visits every screen between matches, clears unavailable
 * lads out of the match-day squad and plays the match. There is one substitution at the first
 * stop, and then the round pages follow. The KeepSeason callback gets each closing screen before
 * it is left, so a caller can save there. Any screen that does not lead where expected, or a match
 * that never ends, calls fuzzFailure, which aborts.
 */
#include "PlayOn.h"

#include <cstdio>
#include <cstdlib>

#include "core/game/MainMenu.h"
#include "core/league/AfterMatchReport.h"
#include "core/league/EndOfSeason.h"
#include "core/league/FixtureList.h"
#include "core/league/LeagueTable.h"
#include "core/league/MidweekNews.h"
#include "core/league/PastSeasons.h"
#include "core/league/RoundResults.h"
#include "core/match/Match.h"
#include "core/prematch/ClubDirectory.h"
#include "core/prematch/LineUp.h"
#include "core/prematch/OppositionSquad.h"
#include "core/prematch/ScoutingLetter.h"
#include "core/squad/PlayerProfile.h"
#include "core/squad/Release.h"
#include "core/squad/SquadScreen.h"
#include "core/squad/SquadStatistics.h"
#include "core/squad/TeamTalk.h"
#include "core/squad/Trialists.h"

namespace {

// A match lasts thirty minutes, injury time and the steps of its attacks; far past that,
// it is not going to end.
constexpr int kMostMatchSeconds = 10000;

// Any mismatch aborts through fuzzFailure, so callers go on only when the screen is as expected.
void expectScreen(Next got, Screen wanted, std::string_view what) {
    if (got != wanted) {
        fuzzFailure(what);
    }
}

// Sunday Morning refuses a team with a lad who cannot play in slots 1 to 9: each goes
// to the reserves in place of a reserve who can play, as the coach would drag him.
void benchUnavailableLads(Game& game) {
    // Each unavailable lad in slots 1 to kMatchDaySquad swaps with the first reserve who can play.
    // That reserve slot now holds an unavailable lad, so the scan for the next one passes over it.
    // If no reserve can play, the lad stays.
    SquadScreen squad(game);
    for (int slot = 1; slot <= kMatchDaySquad; ++slot) {
        if (!game.state.squad[slot].unavailable) {
            continue;
        }
        for (int reserve = kMatchDaySquad + 1; reserve <= kSquadSize; ++reserve) {
            if (!game.state.squad[reserve].unavailable) {
                squad.swapLads(slot, reserve);
                break;
            }
        }
    }
    squad.view();
}

// Drags the first substitute onto the last starter's slot, which counts him as coming on, then
// leaves the squad screen and expects to be back at the match.
void substituteAtHalfTime(Game& game, Match& match) {
    expectScreen(match.pressSubs(), Screen::Squad,
                 "the substitutes' button did not open the squad");
    SquadScreen squad(game);
    squad.view();
    squad.swapLads(kStartingSix + 1, kStartingSix);
    squad.view();
    expectScreen(squad.pressLeave(), Screen::Match, "the squad did not go back to the match");
}

// The first pressGo starts the match. Whenever the clock stops before full time, one substitution
// is made on the first stop only, and pressGo resumes play. The second counter turns a match that
// never ends into a fuzz failure instead of a hang.
void playMatch(Game& game) {
    Match match(game);
    match.view();
    match.pressGo();
    bool substituted = false;
    for (int second = 0; !match.isOver(); ++second) {
        if (second > kMostMatchSeconds) {
            fuzzFailure("the match does not come to full time");
        }
        if (!match.isRunning()) {
            if (!substituted) {
                substituteAtHalfTime(game, match);
                substituted = true;
            }
            match.pressGo();
        }
        match.tick();
        match.view();
    }
    expectScreen(match.pressGo(), Screen::AfterMatchReport, "full time did not lead to the report");
}

// keep sees each page before it is left, and also the page this returns, so a save is taken at
// every closing screen on the way.
Screen closingPages(Game& game, Screen at, const KeepSeason& keep) {
    if (at == Screen::RoundResults) {
        keep(at);
        RoundResults results(game);
        results.view();
        at = *results.pressContinue();
    }
    if (at == Screen::MidweekNews) {
        keep(at);
        MidweekNews news(game);
        news.view();
        at = *news.pressContinue();
    }
    keep(at);
    if (at == Screen::EndOfSeason) {
        EndOfSeason(game).view();
    }
    return at;
}

}  // namespace

// Aborting makes the fuzzer record the input as a crash, with the message on stderr.
void fuzzFailure(std::string_view what) {
    std::fprintf(stderr, "FUZZ FAILURE: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

// Opens every screen reachable between matches. It opens every lad's profile, picks the last
// phrase in each talk list, and signs the first trialist when the week allows. The release then
// goes to the lowest available lad, since a refused release would be a failure.
void visitBetweenMatches(Game& game) {
    MainMenu(game).view();

    SquadScreen squad(game);
    squad.view();
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        squad.pressProfile(slot);
        PlayerProfile(game).view();
    }
    TeamTalk talk(game);
    // The last index, size - 1, moves each list away from the default first phrase.
    for (int list = 0; list < kTalkInstructions; ++list) {
        const TeamTalkView view = talk.view();
        talk.choose(
            list, static_cast<int>(view.lists[static_cast<std::size_t>(list)].phrases.size()) - 1);
    }
    talk.view();
    ScoutingLetter(game).view();

    MainMenu(game).pressLeagueTables();
    LeagueTable(game).view();
    FixtureList(game).view();
    SquadStatistics(game).view();
    ClubDirectory clubs(game);
    clubs.pressOwnClub();
    clubs.view();
    OppositionSquad(game).view();
    PastSeasons(game).view();

    Trialists trialists(game);
    trialists.view();
    if (trialists.pressSign(1) == Screen::Release) {
        Release release(game);
        release.view();
        for (int slot = 1; slot <= kSquadSize; ++slot) {
            release.question(slot);
        }
        for (int slot = kSquadSize; slot >= 1; --slot) {
            if (!game.state.squad[slot].unavailable) {
                expectScreen(release.pressRelease(slot), Screen::MainMenu,
                             "releasing a lad who can play was refused");
                break;
            }
        }
        release.view();
    }
    trialists.view();
}

// Bench first, because Sunday Morning refuses a team with an unavailable lad in slots 1 to 9. When
// even that cannot fix the team, the week is not played and the main menu comes back, so the next
// goOnFrom tries again.
Screen playWeek(Game& game, const KeepSeason& keep) {
    benchUnavailableLads(game);
    MainMenu menu(game);
    if (menu.pressSundayMorning() != Screen::LineUp) {
        menu.view();  // Invalid Team Selection: no reserve could take a place
        return Screen::MainMenu;
    }
    LineUp lineUp(game);
    lineUp.view();
    expectScreen(lineUp.pressContinue(), Screen::Match, "the line-up did not lead to the match");
    playMatch(game);
    AfterMatchReport report(game);
    report.view();
    expectScreen(report.pressContinue(), Screen::RoundResults,
                 "the report did not lead to the round results");
    return closingPages(game, Screen::RoundResults, keep);
}

// Closing pages are finished first. Any screen other than the main menu, such as the end of
// season, is handed back for the caller to handle.
Screen goOnFrom(Game& game, Screen at, const KeepSeason& keep) {
    at = closingPages(game, at, keep);
    if (at != Screen::MainMenu) {
        return at;
    }
    visitBetweenMatches(game);
    return playWeek(game, keep);
}
