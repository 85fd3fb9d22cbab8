#include "core/league/AfterMatchReport.h"

#include "core/game/Game.h"
#include "core/game/NextFixture.h"
#include "core/game/Text.h"
#include "core/league/RoundResults.h"

namespace {

enum class Outcome { Win, Draw, Defeat };

Outcome outcomeOf(const GameState& s) {
    const int own = s.ownGoals();
    const int opp = s.opponentGoals();
    return own > opp ? Outcome::Win : own < opp ? Outcome::Defeat : Outcome::Draw;
}

// The man of the match comes from the winners; in a draw, from the away side.
bool ownSideSuppliesManOfTheMatch(const GameState& s) {
    const Outcome outcome = outcomeOf(s);
    return outcome == Outcome::Win || (outcome == Outcome::Draw && !s.ownClubAtHome());
}

bool hasManOfTheMatch(const GameState& s) {
    return s.manOfTheMatchNumber >= 1 && s.manOfTheMatchNumber <= 5;
}

// Outside the six, a lad is rated when he came off the bench, or played and ended the
// match outside the six, whichever way round he was exchanged.
bool cameOffTheBench(const GameState& s, int slot) {
    const bool subCameOn = slot <= kMatchDaySquad && s.substituteUsed[slot - kStartingSix];
    return subCameOn || s.squad[slot].playedThisMatch;
}

}  // namespace

void rateMatch(Game& game) {
    GameState& s = game.state;
    Random& random = game.random;
    copyOpponentNames(s);
    const Outcome outcome = outcomeOf(s);

    // The starting sides, rated from the result.
    for (int i = 1; i <= kStartingSix; ++i) {
        int own = 5;
        int opp = 5;
        if (outcome == Outcome::Win) {
            own = random.draw(6, 8);
            opp = random.draw(2, 5);
        } else if (outcome == Outcome::Defeat) {
            own = random.draw(3, 5);
            opp = random.draw(6, 8);
        }
        if (s.squad[i].season.scored > 0) {
            ++own;
        }
        s.squad[i].lastRating = own;
        s.opponentRatings[i] = opp;
    }
    for (int k = kStartingSix + 1; k <= kSquadSize; ++k) {
        if (cameOffTheBench(s, k)) {
            s.squad[k].lastRating = 5;
        }
    }

    // Every lad who played adds this match's rating to his true average.
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        Lad& lad = s.squad[slot];
        if (lad.playedThisMatch) {
            lad.season.ratingTotal += lad.lastRating;
            ++lad.season.ratedMatches;
        }
    }

    // Each of the opposition's substitutes comes on two times in three.
    for (int k = kStartingSix + 1; k <= kMatchDaySquad; ++k) {
        const bool cameOn = random.draw(0, 2) <= 1;
        const int rating = random.draw(2, 5);
        s.opponentRatings[k] = cameOn ? rating : 0;
        if (cameOn) {
            OppositionLad& lad = s.opposition[k];
            ++lad.appearances;
            lad.played = text::number(lad.appearances);
        }
    }

    // A new number is drawn for every lad of either six rated 6 or more; only the last
    // counts. With none, the previous report's number stands.
    for (int j = 1; j <= kStartingSix; ++j) {
        if (s.opponentRatings[j] >= 6 || s.squad[j].lastRating >= 6) {
            s.manOfTheMatchNumber = random.draw(1, 5);
        }
    }
    if (hasManOfTheMatch(s) && ownSideSuppliesManOfTheMatch(s)) {
        ++s.squad[s.manOfTheMatchNumber].season.manOfTheMatch;
    }
}

AfterMatchView AfterMatchReport::view() const {
    const GameState& s = m_game.state;
    AfterMatchView v;
    const bool ownAtHome = s.ownClubAtHome();
    v.homeTeam = " " + s.homeTeamName;
    v.awayTeam = " " + s.awayTeamName;
    v.homeGoal = text::number(s.homeGoals);
    v.awayGoal = text::number(s.awayGoals);

    auto& own = ownAtHome ? v.home : v.away;
    auto& opp = ownAtHome ? v.away : v.home;
    for (int i = 1; i <= kMatchDaySquad; ++i) {
        const Lad& lad = s.squad[i];
        own[i].name = " " + lad.name;
        const bool rated = i <= kStartingSix || (cameOffTheBench(s, i) && lad.lastRating > 0);
        own[i].rating = rated ? text::number(lad.lastRating) : "-";

        opp[i].name = " " + s.opponentNames[i];
        const int rating = s.opponentRatings[i];
        opp[i].rating = i <= kStartingSix || rating > 0 ? text::number(rating) : "-";
    }

    v.shotsOnTarget = {text::number(s.homeShots), "Shots on Target", text::number(s.awayShots)};
    v.shotsSaved = {text::number(s.oppShotsSaved), "Shots Saved", text::number(s.ownShotsSaved)};

    v.manOfTheMatch = "Diravov Uzeduz Man Of The Match: ";
    if (hasManOfTheMatch(s)) {
        const int number = s.manOfTheMatchNumber;
        const bool ownSupplies = ownSideSuppliesManOfTheMatch(s);
        v.manOfTheMatch += ownSupplies ? s.squad[number].name : s.opponentNames[number];
        auto& sheet = ownSupplies == ownAtHome ? v.home : v.away;
        sheet[number].role = RowRole::ManOfTheMatch;
    }
    return v;
}

Next AfterMatchReport::pressContinue() {
    m_game.audio.play(Cue::Ding);
    playRestOfRound(m_game);
    return Screen::RoundResults;
}
