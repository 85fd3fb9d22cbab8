/*
 * Drives each screen object in the order a player would, keeping no state between them, so every
 * command acts on the shared Game and its GameState.
 */
#include "support/HeadlessWeek.h"

#include "core/game/MainMenu.h"
#include "core/league/AfterMatchReport.h"
#include "core/league/MidweekNews.h"
#include "core/league/RoundResults.h"
#include "core/match/Match.h"
#include "core/prematch/LineUp.h"
#include "core/squad/SquadScreen.h"

Screen playHeadlessWeek(Game& game) {
    SquadScreen squad(game);
    // Every unavailable lad among the first kMatchDaySquad slots trades places with the last slot,
    // kSquadSize.
    for (int slot = 1; slot <= kMatchDaySquad; ++slot) {
        if (game.state.squad[slot].unavailable) {
            squad.swapLads(slot, kSquadSize);
        }
    }
    MainMenu(game).pressSundayMorning();
    LineUp(game).pressContinue();
    Match match(game);
    match.pressGo();
    while (!match.isOver()) {
        if (!match.isRunning()) {
            match.pressGo();  // the second half
        }
        match.tick();
    }
    // At full time one more Go leaves the match, before the report's Continue.
    match.pressGo();
    AfterMatchReport(game).pressContinue();
    RoundResults(game).pressContinue();
    return *MidweekNews(game).pressContinue();
}
