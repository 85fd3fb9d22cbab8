/*
 * Keeps a league-table row's seven counts as numbers and builds its fixed-width text on demand.
 * slot maps each column to its index in numbers. text writes each number at the column's position,
 * giving 42 characters plus the own mark.
 */
#include "core/game/TableRow.h"

#include "core/game/Text.h"

namespace {
std::size_t slot(TableColumn column) {
    switch (column) {
        case TableColumn::Played:
            return 0;
        case TableColumn::Won:
            return 1;
        case TableColumn::Drawn:
            return 2;
        case TableColumn::Lost:
            return 3;
        case TableColumn::GoalsFor:
            return 4;
        case TableColumn::GoalsAgainst:
            return 5;
        case TableColumn::Points:
            return 6;
    }
    // This line is reached only by a value outside the listed enumerators.
    return 0;
}
}  // namespace

TableRow TableRow::fresh(std::string_view name15) {
    TableRow row;
    row.name = std::string(name15);
    // Longer names are cut and shorter ones padded, so name is always 15 characters.
    row.name.resize(15, ' ');
    return row;
}

int TableRow::read(TableColumn column) const {
    return numbers[slot(column)];
}

void TableRow::add(TableColumn column, int amount) {
    numbers[slot(column)] += amount;
}

int TableRow::goalDifference() const {
    return read(TableColumn::GoalsFor) - read(TableColumn::GoalsAgainst);
}

std::string TableRow::text() const {
    std::string row = name;
    row.resize(42, ' ');
    for (TableColumn column : kTableColumns) {
        // A number is written as a blank and its digits from one before its column start.
        const std::string digits = text::number(read(column));
        // Example: Played is 16, so at is 14. The blank of " 5" lands at index 14 and the digit at
        // index 15, which is column 16 counted from 1. A negative number has no blank, so its sign
        // takes index 14.
        const std::size_t at = static_cast<std::size_t>(column) - 2;
        row.replace(at, digits.size(), digits);
    }
    row.resize(42, ' ');
    if (own) {
        row += '*';
    }
    return row;
}

bool TableRow::isClub(std::string_view clubName) const {
    // At most three characters are compared; a shorter name compares as much as it has.
    return name.substr(0, 3) == clubName.substr(0, 3);
}
