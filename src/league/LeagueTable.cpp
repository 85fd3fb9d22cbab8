/*
 * Turns the rows in GameState::tableRows into display strings and runs the league-table screen.
 * show runs SRTBLES on the state, rebuilds the view from defaults and words how far the season has
 * gone. Each of the four press methods plays a ding and names the next screen.
 */
#include "league/LeagueTable.h"

#include <algorithm>

#include "game/Game.h"
#include "game/Text.h"
#include "league/Standings.h"

std::array<TableLineView, 11> tableLines(const GameState& state) {
    std::array<TableLineView, 11> lines;
    for (int i = 1; i <= kClubCount; ++i) {
        const TableRow& row = state.tableRows[i];
        TableLineView& line = lines[i];
        // Every number is shown whole, however many digits it has.
        line.name = " " + text::left(row.name, 14);
        line.played = text::plain(row.read(TableColumn::Played));
        line.won = text::plain(row.read(TableColumn::Won));
        line.drawn = text::plain(row.read(TableColumn::Drawn));
        line.lost = text::plain(row.read(TableColumn::Lost));
        line.goalsFor = text::plain(row.read(TableColumn::GoalsFor));
        line.goalsAgainst = text::plain(row.read(TableColumn::GoalsAgainst));
        line.points = text::plain(row.read(TableColumn::Points));
        line.band = row.own ? colours::LightPink : colours::LightBlue;
    }
    return lines;
}

const LeagueTableView& LeagueTable::show() {
    SRTBLES(m_game.state);
    // Resetting to defaults first means nothing from an earlier showing survives, and the heading
    // gets its default text again.
    m_view = LeagueTableView{};
    m_view.lines = tableLines(m_game.state);
    // The table is only reached between rounds, when `round` is the one to come.
    const int played = std::clamp(m_game.state.round - 1, 0, kRounds);
    // For example, round 1 gives played 0 and the start-of-season text, while round 7 gives "After
    // round 6 of " followed by kRounds. A round past kRounds + 1 is clamped, so the text never
    // shows more than kRounds.
    m_view.progress = played == 0
                          ? "The season starts this Sunday"
                          : "After round " + text::plain(played) + " of " + text::plain(kRounds);
    return m_view;
}

Next LeagueTable::pressFixtures() {
    m_game.audio.play(Cue::Ding);
    return Screen::Fixtures;
}

Next LeagueTable::pressMainMenu() {
    m_game.audio.play(Cue::Ding);
    return Screen::Main;
}

Next LeagueTable::pressSquadStats() {
    m_game.audio.play(Cue::Ding);
    return Screen::SquadStats;
}

Next LeagueTable::pressClubDetails() {
    m_game.audio.play(Cue::Ding);
    return Screen::ClubDetails;
}
