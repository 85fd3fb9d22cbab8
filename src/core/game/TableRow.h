#pragma once

#include <array>
#include <string>
#include <string_view>

// The seven numbers of a league-table row. The value is the column's start in the
// row text (1-based), which is where the table screen reads it from.
enum class TableColumn {
    Played = 16,
    Won = 20,
    Drawn = 24,
    Lost = 28,
    GoalsFor = 32,
    GoalsAgainst = 36,
    Points = 40
};

inline constexpr std::array<TableColumn, 7> kTableColumns = {
    TableColumn::Played,   TableColumn::Won,          TableColumn::Drawn, TableColumn::Lost,
    TableColumn::GoalsFor, TableColumn::GoalsAgainst, TableColumn::Points};

// One club's line of the league table. The numbers are held as numbers and the
// fixed-width row text is made on demand, so no count can spill into its neighbour.
struct TableRow {
    std::string name;  // 15 characters: the club as the table spells it, padded with blanks
    std::array<int, 7> numbers{};
    bool own = false;  // the own club's row carries a trailing "*"

    static TableRow fresh(std::string_view name15);

    int read(TableColumn column) const;
    void add(TableColumn column, int amount);
    int goalDifference() const;

    // 42 characters ("BRENTWOOD      0   0   0   0   0   0   0  "), 43 with the own mark.
    std::string text() const;

    // Rows are found by the first three letters, which differ for every club and
    // survive the table's own abbreviations ("BRISTON RGRS" for "BRISTON RANGERS").
    bool isClub(std::string_view clubName) const;

    friend bool operator==(const TableRow&, const TableRow&) = default;
};
