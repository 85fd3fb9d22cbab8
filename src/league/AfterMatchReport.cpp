#include "league/AfterMatchReport.h"

#include "game/Game.h"
#include "game/NextFixture.h"
#include "game/Text.h"

namespace {

enum class Outcome { Win, Draw, Defeat };

constexpr Rgb kManOfTheMatchBand = colours::LightOrange;

}  // namespace

const AfterMatchView& AfterMatchReport::show() {
    GameState& s = m_game.state;
    Random& random = m_game.random;
    AfterMatchView v;
    v.homeBand.fill(colours::White);
    v.awayBand.fill(colours::White);

    CopyOppNames(s);

    const bool ownAtHome = s.ownClubAtHome();
    const int ownGoals = s.ownGoals();
    const int oppGoals = s.opponentGoals();
    const Outcome outcome = ownGoals > oppGoals   ? Outcome::Win
                            : ownGoals < oppGoals ? Outcome::Defeat
                                                  : Outcome::Draw;

    v.homeTeam = " " + s.homeTeamName;
    v.awayTeam = " " + s.awayTeamName;
    v.homeGoal = text::number(s.homeGoals);
    v.awayGoal = text::number(s.awayGoals);

    // The starting sides, rated from the result.
    for (int i = 1; i <= 6; ++i) {
        int own = 5;
        int opp = 5;
        if (outcome == Outcome::Win) {
            own = random.draw(6, 8);
            opp = random.draw(2, 5);
        } else if (outcome == Outcome::Defeat) {
            own = random.draw(3, 5);
            opp = random.draw(6, 8);
        }
        if (s.squad[i].squadScored > 0) {
            ++own;
        }
        s.squad[i].matchRatings[1] = own;
        s.oppRatings[i] = opp;
    }

    // Outside the six: a substitute who came on is rated 5, and so is any lad who played
    // and ended the match outside the six, whichever way round he was exchanged.
    std::array<bool, kSquadSize + 1> offTheBench{};
    for (int k = 7; k <= kSquadSize; ++k) {
        offTheBench[k] = (k <= 9 && s.subUsed[k - 6] == 1) || s.squad[k].playedThisMatch;
        if (offTheBench[k]) {
            s.squad[k].matchRatings[1] = 5;
        }
    }

    // Every lad who played adds this match's rating to his true average; after his
    // first match that is simply the one rating.
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        SquadSlot& lad = s.squad[slot];
        if (lad.playedThisMatch) {
            lad.ratingTotal += lad.matchRatings[1];
            ++lad.ratedMatches;
            lad.squadAvRating = static_cast<double>(lad.ratingTotal) / lad.ratedMatches;
        }
    }

    auto& ownName = ownAtHome ? v.homeName : v.awayName;
    auto& ownRat = ownAtHome ? v.homeRat : v.awayRat;
    auto& oppName = ownAtHome ? v.awayName : v.homeName;
    auto& oppRat = ownAtHome ? v.awayRat : v.homeRat;

    for (int i = 1; i <= 9; ++i) {
        ownName[i] = " " + s.squad[i].squadData[col::Name];
        const int rating = s.squad[i].matchRatings[1];
        if (i <= 6) {
            ownRat[i] = text::number(rating);
        } else {
            ownRat[i] = offTheBench[i] && rating > 0 ? text::number(rating) : "-";
        }
    }

    for (int i = 1; i <= 6; ++i) {
        oppName[i] = " " + s.oppNames[i];
        oppRat[i] = text::number(s.oppRatings[i]);
    }
    for (int k = 7; k <= 9; ++k) {
        oppName[k] = " " + s.oppNames[k];
        const bool cameOn = random.draw(0, 2) <= 1;
        const int rating = random.draw(2, 5);
        if (cameOn) {
            ++s.oppPlayed[k];
            s.oppSquad[k][oppcol::Played] = text::number(s.oppPlayed[k]);
            oppRat[k] = text::number(rating);
        } else {
            oppRat[k] = "-";
        }
    }

    v.memo2st = text::number(s.homeShots);
    v.memo2end = text::number(s.awayShots);
    v.memo3st = text::number(s.oppShotsSaved);
    v.memo3end = text::number(s.ownShotsSaved);

    // A new number is drawn for every lad of either six rated 6 or more; only the last
    // counts. With none, the previous report's number stands.
    for (int j = 1; j <= 6; ++j) {
        if (s.oppRatings[j] >= 6 || s.squad[j].matchRatings[1] >= 6) {
            s.manOfTheMatchNumber = random.draw(1, 5);
        }
    }
    const bool ownSupplies = outcome == Outcome::Win || (outcome == Outcome::Draw && !ownAtHome);
    const int number = s.manOfTheMatchNumber;
    v.memo4 = "Diravov Uzeduz Man Of The Match: ";
    if (number >= 1 && number <= 5) {
        if (ownSupplies) {
            v.memo4 += s.squad[number].squadData[col::Name];
            ++s.squad[number].squadMOM;
        } else {
            v.memo4 += s.oppNames[number];
        }
        const bool onHomeSheet = ownSupplies == ownAtHome;
        (onHomeSheet ? v.homeBand : v.awayBand)[number] = kManOfTheMatchBand;
    }

    m_view = std::move(v);
    return m_view;
}

Next AfterMatchReport::pressContinue() {
    m_game.audio.play(Cue::Ding);
    return Screen::Midweek;
}
