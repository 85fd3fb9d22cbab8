/*
 * Settles a round once the own match is over. playRestOfRound adds a game played for every club,
 * enters the own result, draws the other four fixtures, records the own score and place, and moves
 * the round on, keeping a RoundReport for the results screen. The table's rows are rearranged
 * along the way: the own club goes to row 1 and its opponent to row 2, and the remaining eight are
 * paired in rows 3-4, 5-6, 7-8 and 9-10.
 */
#include "core/league/RoundResults.h"

#include <utility>

#include "core/game/Game.h"
#include "core/game/Text.h"
#include "core/league/MidweekNews.h"
#include "core/league/Standings.h"

namespace {

constexpr int kOwnLine = 5;

// One side's part in a result: won, drawn or lost, goals both ways and the points.
void enterResult(TableRow& row, int goalsFor, int goalsAgainst) {
    // A win is worth 3 points, a draw 1 and a defeat none.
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

// A fixture between two of the other clubs: a home win 1-0 or 2-1, an away win 0-1,
// 0-2, 1-2 or 1-3, or a draw 1-1 or 2-2.
std::pair<int, int> decideFixture(Random& random) {
    // Each of the three outcomes has an equal chance. Example: in case 2, home 1 plus an extra 2
    // gives 1-3.
    switch (random.draw(1, 3)) {
        case 1: {
            const int home = random.draw(1, 2);
            return {home, home - 1};
        }
        case 2: {
            const int home = random.draw(0, 1);
            return {home, home + random.draw(1, 2)};
        }
        default: {
            const int goals = random.draw(1, 2);
            return {goals, goals};
        }
    }
}

}  // namespace

void playRestOfRound(Game& game) {
    GameState& s = game.state;
    RoundReport report;
    report.round = s.round;

    for (int i = 1; i <= kClubCount; ++i) {
        s.table[i].add(TableColumn::Played, 1);
    }

    const int ownGoals = s.ownGoals();
    const int oppGoals = s.opponentGoals();

    // The own fixture, then its two clubs to the top of the table.
    if (const int ownRow = ownRowPosition(s); ownRow != 0) {
        enterResult(s.table[ownRow], ownGoals, oppGoals);
        // The club that was in row 1 takes the own club's old row, so the pairing below, which
        // starts at row 3, never includes the own club.
        std::swap(s.table[ownRow], s.table[1]);
    }
    // The search runs after the first swap, so it finds the opponent wherever that swap left it.
    if (const int oppRow = clubRowPosition(s, s.opponentName); oppRow != 0) {
        enterResult(s.table[oppRow], oppGoals, ownGoals);
        std::swap(s.table[oppRow], s.table[2]);
    } else {
        // The flag lets the results view show its notice; the opponent's result is not entered.
        report.opponentNotFound = true;
    }

    // The other eight clubs meet their neighbours in the table, the higher one at home.
    for (int k = 1; k <= 4; ++k) {
        // k = 1 pairs rows 3 and 4, and k = 4 pairs rows 9 and 10. Who meets whom therefore
        // depends on the table's current order.
        TableRow& home = s.table[2 * k + 1];
        TableRow& away = s.table[2 * k + 2];
        const auto [homeGoals, awayGoals] = decideFixture(game.random);
        enterResult(home, homeGoals, awayGoals);
        enterResult(away, awayGoals, homeGoals);
        report.lines[k] = {home.name, homeGoals, away.name, awayGoals};
    }
    report.lines[kOwnLine] = {s.homeTeamName, s.homeGoals, s.awayTeamName, s.awayGoals};

    // The guard keeps both round-indexed arrays within 1 to kRounds; outside that range the round
    // still advances.
    if (s.round >= 1 && s.round <= kRounds) {
        s.results[s.round] = text::number(ownGoals) + "-" + text::number(oppGoals);
        s.ownPositions[s.round] = ownLeaguePosition(s);
    }
    ++s.round;
    // Example: playing round 10 moves round to 11 and bumps returnLegIndex, and each later round
    // bumps it again.
    if (s.round > 10) {
        ++s.returnLegIndex;
    }
    s.lastRound = std::move(report);
}

RoundResultsView RoundResults::view() const {
    const RoundReport& report = m_game.state.lastRound;
    RoundResultsView v;
    // The round shown is the one played, saved in the report before round advanced.
    v.heading = "Round " + text::plain(report.round) + " Results";
    for (int line = 1; line <= kOwnLine; ++line) {
        const ResultLine& result = report.lines[line];
        v.lines[line] = {result.homeClub,
                         text::number(result.homeGoals),
                         result.awayClub,
                         text::number(result.awayGoals),
                         line % 2 == 1 ? RowRole::OddLine : RowRole::EvenLine,
                         line == kOwnLine};
    }
    if (report.opponentNotFound) {
        v.notFound = "op not found";
    }
    return v;
}

// closeWeek runs before the news screen so that the news it draws is ready to show.
Next RoundResults::pressContinue() {
    m_game.audio.play(Cue::Ding);
    closeWeek(m_game);
    return Screen::MidweekNews;
}
