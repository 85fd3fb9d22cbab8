#pragma once

#include "core/game/GameState.h"

// The current round's fixture as the line-up and the match leave it: the two sides'
// names by the venue, the opponent, the score, and the six starters marked as having
// played (with their appearance counted) while nobody came off the bench.
inline void setUpMatch(GameState& s, int homeGoals, int awayGoals) {
    const std::string& opponent = s.clubs[s.opponentClub()].name;
    s.opponentName = opponent;
    s.homeTeamName = s.ownClubAtHome() ? s.ownClubName : opponent;
    s.awayTeamName = s.ownClubAtHome() ? opponent : s.ownClubName;
    s.homeGoals = homeGoals;
    s.awayGoals = awayGoals;
    s.substituteUsed = {};
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        s.squad[slot].playedThisMatch = slot <= 6;
        if (slot <= 6) {
            ++s.squad[slot].season.played;
        }
    }
}
