/*
 * Turns the table rows in the state into display lines and gives the league table screen its
 * progress caption and its five ways out. The end-of-season page uses tableLines too. Each press
 * plays the ding and names the next screen without changing the state.
 */
#include "core/league/LeagueTable.h"

#include <algorithm>

#include "core/game/Game.h"
#include "core/game/Text.h"

// Slot 0 of the array stays default-built, because the lines run 1 to kClubCount like the table.
std::array<TableLineView, kClubCount + 1> tableLines(const GameState& state) {
    std::array<TableLineView, kClubCount + 1> lines;
    for (int i = 1; i <= kClubCount; ++i) {
        // Rows keep the table's current order, and each name is cut to 14 characters with a blank
        // before it.
        const TableRow& row = state.table[i];
        // Every number is shown whole, however many digits it has.
        lines[i] = {" " + text::left(row.name, 14),
                    text::plain(row.read(TableColumn::Played)),
                    text::plain(row.read(TableColumn::Won)),
                    text::plain(row.read(TableColumn::Drawn)),
                    text::plain(row.read(TableColumn::Lost)),
                    text::plain(row.read(TableColumn::GoalsFor)),
                    text::plain(row.read(TableColumn::GoalsAgainst)),
                    text::plain(row.read(TableColumn::Points)),
                    row.own ? RowRole::OwnClub : RowRole::Listed};
    }
    return lines;
}

LeagueTableView LeagueTable::view() const {
    LeagueTableView view;
    view.lines = tableLines(m_game.state);
    // The table is only reached between rounds, when `round` is the one to come.
    const int played = std::clamp(m_game.state.round - 1, 0, kRounds);
    view.progress = played == 0
                        ? "The season starts this Sunday"
                        : "After round " + text::plain(played) + " of " + text::plain(kRounds);
    return view;
}

Next LeagueTable::pressFixtures() {
    m_game.audio.play(Cue::Ding);
    return Screen::FixtureList;
}

Next LeagueTable::pressMainMenu() {
    m_game.audio.play(Cue::Ding);
    return Screen::MainMenu;
}

Next LeagueTable::pressSquadStatistics() {
    m_game.audio.play(Cue::Ding);
    return Screen::SquadStatistics;
}

Next LeagueTable::pressClubDirectory() {
    m_game.audio.play(Cue::Ding);
    return Screen::ClubDirectory;
}

Next LeagueTable::pressPastSeasons() {
    m_game.audio.play(Cue::Ding);
    return Screen::PastSeasons;
}
