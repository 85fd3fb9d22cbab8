/*
 * Holds the checks a randomised run applies after each step of play, reading ProgramRun's window,
 * navigator and game state. Failures are reported with EXPECT and ADD_FAILURE so a run keeps going
 * and collects them; an ASSERT here only returns from that check. The local helpers check
 * league-table order twice: in the state, and as the labels show it.
 */
#include "random/GameChecks.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QStackedWidget>

#include "core/game/GameState.h"
#include "random/ProgramRun.h"
#include "support/SeasonChecks.h"
#include "ui/HelpPage.h"
#include "ui/MainWindow.h"
#include "ui/Page.h"

namespace {

// A missing page gets a name of its own so the failure messages can still be written.
std::string screenName(const Page* page) {
    return page == nullptr ? "no page" : page->windowTitle().toStdString();
}

// More points first, then the greater goal difference: a row never stands below one it
// beats on both.
bool outOfOrder(int pointsAbove, int differenceAbove, int pointsBelow, int differenceBelow) {
    // If above has 10 points and +3 and below has 10 points and +5, the pair is out of order. So
    // is any pair where below has 11 points. Equal points and equal difference are accepted.
    return pointsBelow > pointsAbove ||
           (pointsBelow == pointsAbove && differenceBelow > differenceAbove);
}

int shownNumber(const Page* page, const QString& name, int row) {
    // Labels are named with the column and the row, so row 3's points are in "points3".
    const auto* label = page->findChild<QLabel*>(name + QString::number(row));
    if (label == nullptr) {
        ADD_FAILURE() << "the league table has no " << name.toStdString() << row;
        // It returns 0 after reporting, so the caller's comparisons still run.
        return 0;
    }
    bool ok = false;
    // The text is trimmed because labels are padded with blanks.
    const int value = label->text().trimmed().toInt(&ok);
    EXPECT_TRUE(ok) << name.toStdString() << row << " shows " << label->text().toStdString();
    return value;
}

void expectTheTableInOrder(const GameState& s, const Page* page) {
    // Each row is compared with the next, down to the last pair.
    for (int i = 1; i < kClubCount; ++i) {
        const TableRow& above = s.table[i];
        const TableRow& below = s.table[i + 1];
        EXPECT_FALSE(outOfOrder(above.read(TableColumn::Points), above.goalDifference(),
                                below.read(TableColumn::Points), below.goalDifference()))
            << "the table lists " << above.text() << " above " << below.text();
    }
    // On screen, row by row, as the coach reads it.
    for (int row = 1; row <= kClubCount; ++row) {
        const TableRow& club = s.table[row];
        const int points = shownNumber(page, QStringLiteral("points"), row);
        const int difference = shownNumber(page, QStringLiteral("goalsFor"), row) -
                               shownNumber(page, QStringLiteral("goalsAgainst"), row);
        EXPECT_EQ(points, club.read(TableColumn::Points)) << "row " << row;
        EXPECT_EQ(difference, club.goalDifference()) << "row " << row;
        if (row > 1) {
            // The previous row is read again from the screen, so the order is checked as shown and
            // not only as stored.
            EXPECT_FALSE(outOfOrder(shownNumber(page, QStringLiteral("points"), row - 1),
                                    shownNumber(page, QStringLiteral("goalsFor"), row - 1) -
                                        shownNumber(page, QStringLiteral("goalsAgainst"), row - 1),
                                    points, difference))
                << "rows " << row - 1 << " and " << row << " are shown out of order";
        }
    }
}

}  // namespace

void expectOnePageShown(ProgramRun& run) {
    // The pages are children of a stacked widget named "pages"; exactly one of them may be
    // visible.
    auto* stack = run.window()->findChild<QStackedWidget*>(QStringLiteral("pages"));
    ASSERT_NE(stack, nullptr);
    int framesShown = 0;
    for (int i = 0; i < stack->count(); ++i) {
        framesShown += stack->widget(i)->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(framesShown, 1) << "pages shown at once in the window";

    Page* current = run.current();
    ASSERT_NE(current, nullptr);
    const auto* help = run.window()->findChild<HelpPage*>();
    const bool helpShown = help != nullptr && help->isVisible();
    for (int s = 0; s < kScreenCount; ++s) {
        // builtPage gives null for screens not yet built, and those are skipped.
        const Page* page = run.navigator().builtPage(static_cast<Screen>(s));
        if (page != nullptr && page != current) {
            EXPECT_FALSE(page->isVisible())
                << screenName(page) << " is shown behind " << screenName(current);
        }
    }
    // Exactly one of the current page and How to Play may be visible, whichever is in front.
    EXPECT_NE(current->isVisible(), helpShown)
        << screenName(current)
        << (helpShown ? " and How to Play are both shown"
                      : " is neither shown nor covered by How to Play");
    const QWidget* front = helpShown ? static_cast<const QWidget*>(help) : current;
    // The window title follows whichever page is in front, with " — Mudlarks" added.
    EXPECT_EQ(run.window()->windowTitle(), front->windowTitle() + QStringLiteral(" — Mudlarks"));
}

void expectRoundAndResultsInStep(const GameState& s) {
    ASSERT_GE(s.round, 1);
    // Round kRounds + 1 is the state once the last round has been played.
    ASSERT_LE(s.round, kRounds + 1);
    // Round 4 means 3 rounds played, so places 1 to 3 must be recorded and the rest must be 0.
    const int played = s.round - 1;
    expectTheSeasonAddsUp(s, played);
    for (int round = 1; round <= kRounds; ++round) {
        if (round <= played) {
            EXPECT_GE(s.ownPositions[round], 1) << "no place recorded after round " << round;
            EXPECT_LE(s.ownPositions[round], kClubCount) << "after round " << round;
        } else {
            EXPECT_EQ(s.ownPositions[round], 0) << "a place recorded for round " << round;
        }
    }
    EXPECT_EQ(s.lastRound.round, played) << "the round's results are not the last round's";

    std::set<std::string> clubs;
    int ownRows = 0;
    for (int i = 1; i <= kClubCount; ++i) {
        // The set merges equal names, so a club listed twice leaves fewer than kClubCount entries.
        clubs.insert(s.table[i].name);
        ownRows += s.table[i].own ? 1 : 0;
    }
    EXPECT_EQ(clubs.size(), static_cast<std::size_t>(kClubCount)) << "a club is in the table twice";
    EXPECT_EQ(ownRows, 1);
}

std::set<std::string> everyLadIn(const GameState& s) {
    // A set is used so that expectEveryLadOnce can find a name held twice by its smaller size.
    std::set<std::string> lads;
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        lads.insert(s.squad[slot].name);
    }
    for (int t = 1; t <= kTrialistCount; ++t) {
        lads.insert(s.trialists[t].name);
    }
    return lads;
}

void expectEveryLadOnce(const GameState& s, const std::set<std::string>& everyLad) {
    const std::set<std::string> now = everyLadIn(s);
    // A size below the squad plus the pool means some name occurs twice.
    EXPECT_EQ(now.size(), static_cast<std::size_t>(kSquadSize + kTrialistCount))
        << "a lad is in the squad or the trialist pool twice";
    // everyLad is a set taken earlier with everyLadIn; any difference means a lad was added or
    // lost.
    EXPECT_TRUE(now == everyLad) << "a lad has come from nowhere or gone";
}

void expectWhatThePageShowsHolds(ProgramRun& run) {
    const GameState& s = run.game.state;
    const Page* page = run.current();
    ASSERT_NE(page, nullptr);
    switch (page->screen()) {
        case Screen::LeagueTable:
            expectTheTableInOrder(s, page);
            break;
        case Screen::LineUp:
        case Screen::Match:
            // Slots 1 to kMatchDaySquad are the match-day side; a lad marked unavailable must not
            // be in them.
            for (int slot = 1; slot <= kMatchDaySquad; ++slot) {
                EXPECT_FALSE(s.squad[slot].unavailable)
                    << s.squad[slot].name << " cannot play but is in slot " << slot;
            }
            break;
        case Screen::AfterMatchReport:
            EXPECT_EQ(s.homeGoals + s.awayGoals + s.ownShotsSaved + s.oppShotsSaved,
                      s.homeShots + s.awayShots)
                << "a shot was neither scored nor saved";
            break;
        case Screen::EndOfSeason:
            EXPECT_EQ(s.round, kRounds + 1);
            break;
        default:
            break;
    }
    // This is checked on every page while substitution mode is on, because substitutions change
    // the match-day side.
    if (s.substitutionMode) {
        for (int slot = 1; slot <= kMatchDaySquad; ++slot) {
            EXPECT_FALSE(s.squad[slot].unavailable)
                << s.squad[slot].name << " cannot play but was brought into slot " << slot;
        }
    }
}
