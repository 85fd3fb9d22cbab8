#include "league/RoundResults.h"

#include <utility>

#include "game/Game.h"
#include "game/Text.h"
#include "league/Standings.h"

namespace {

// One side's part in a result: won, drawn or lost, goals both ways and the points.
void enterResult(TableRow& row, int goalsFor, int goalsAgainst) {
    // A win is worth 3 points, a draw 1 and a loss none, and goals are added whatever the outcome.
    // For a 2-1 the winner gets Won +1, Points +3, GoalsFor +2 and GoalsAgainst +1; the loser gets
    // Lost +1, GoalsFor +1 and GoalsAgainst +2.
    if (goalsFor > goalsAgainst) {
        row.add(TableColumn::Won, 1);
        row.add(TableColumn::Points, 3);
    } else if (goalsFor == goalsAgainst) {
        row.add(TableColumn::Drawn, 1);
        row.add(TableColumn::Points, 1);
    } else {
        row.add(TableColumn::Lost, 1);
    }
    row.add(TableColumn::GoalsFor, goalsFor);
    row.add(TableColumn::GoalsAgainst, goalsAgainst);
}

}  // namespace

const RoundResultsView& RoundResults::show() {
    GameState& s = m_game.state;
    Random& random = m_game.random;
    RoundResultsView v;
    for (int line = 1; line <= 5; ++line) {
        v.band[line] = line % 2 == 1 ? colours::LightBlue : colours::LightYellow;
    }

    for (int i = 1; i <= kClubCount; ++i) {
        s.tableRows[i].add(TableColumn::Played, 1);
    }

    const int ownGoals = s.ownGoals();
    const int oppGoals = s.opponentGoals();

    // The own fixture, then its two clubs to the top of the table.
    const int ownRow = ownRowPosition(s);
    if (ownRow != 0) {
        enterResult(s.tableRows[ownRow], ownGoals, oppGoals);
        std::swap(s.tableRows[ownRow], s.tableRows[1]);
    }
    if (const int oppRow = clubRowPosition(s, s.oppClubName); oppRow != 0) {
        enterResult(s.tableRows[oppRow], oppGoals, ownGoals);
        std::swap(s.tableRows[oppRow], s.tableRows[2]);
    } else {
        v.notFound = "op not found";
    }

    // The other eight clubs meet their neighbours in the table, the higher one at home.
    for (int k = 1; k <= 4; ++k) {
        // k = 1 pairs rows 3 and 4 and k = 4 pairs rows 9 and 10, so rows 1 and 2, which now hold
        // the own fixture's clubs, are never drawn a second result.
        TableRow& home = s.tableRows[2 * k + 1];
        TableRow& away = s.tableRows[2 * k + 2];
        int homeGoals = 0;
        int awayGoals = 0;
        switch (random.draw(1, 3)) {
            case 1:  // home win, 1-0 or 2-1
                homeGoals = random.draw(1, 2);
                awayGoals = homeGoals - 1;
                break;
            case 2:  // away win, 0-1, 0-2, 1-2 or 1-3
                homeGoals = random.draw(0, 1);
                awayGoals = homeGoals + random.draw(1, 2);
                break;
            default:  // a draw, 1-1 or 2-2
                homeGoals = random.draw(1, 2);
                awayGoals = homeGoals;
                break;
        }
        enterResult(home, homeGoals, awayGoals);
        enterResult(away, awayGoals, homeGoals);
        v.homeResults[k] = home.name;
        v.homeResultsScore[k] = text::number(homeGoals);
        v.awayResults[k] = away.name;
        v.awayResultsScore[k] = text::number(awayGoals);
    }
    v.homeResults[5] = s.homeTeamName;
    v.homeResultsScore[5] = text::number(s.homeGoals);
    v.awayResults[5] = s.awayTeamName;
    v.awayResultsScore[5] = text::number(s.awayGoals);

    v.heading = "Round " + text::plain(s.round) + " Results";
    if (s.round >= 1 && s.round <= kRounds) {
        s.results[s.round] = text::number(ownGoals) + "-" + text::number(oppGoals);
    }
    // The heading and the stored score use the round before this increment; once the round passes
    // 10, each further showing also raises returnLegIndex.
    ++s.round;
    if (s.round > 10) {
        ++s.returnLegIndex;
    }

    m_view = std::move(v);
    return m_view;
}

Next RoundResults::pressContinue() {
    m_game.audio.play(Cue::Ding);
    return Screen::Midweekinfo;
}
