/*
 * Tests TableRow, one league table line held as fixed-width text. fresh pads the club name, and
 * add writes the new sum into its column's place in the text. read parses that text back, and own
 * puts a star at the end.
 */
#include <gtest/gtest.h>

#include "core/game/TableRow.h"

namespace {

TEST(TableRow, NewRowHasTheFixedLayout) {
    TableRow row = TableRow::fresh("RONKSLEY BOYS");
    EXPECT_EQ(row.text(), "RONKSLEY BOYS  0   0   0   0   0   0   0  ");
    row.own = true;
    EXPECT_EQ(row.text(), "RONKSLEY BOYS  0   0   0   0   0   0   0  *");
}

TEST(TableRow, AddingWritesTheSumInPlace) {
    TableRow row = TableRow::fresh("BRENTWOOD");
    row.own = true;
    row.add(TableColumn::Played, 9);
    // Columns are four characters wide from offset 14, each number starting one place in. Played
    // sits at 15, and GoalsFor, four columns on, sits at 31.
    EXPECT_EQ(row.text().substr(14, 3), " 9 ");  // characters 15 to 17
    row.add(TableColumn::Played, 1);
    EXPECT_EQ(row.text().substr(14, 3), " 10");
    row.add(TableColumn::GoalsFor, 2);
    EXPECT_EQ(row.text().substr(30, 3), " 2 ");  // characters 31 to 33
    EXPECT_EQ(row.text(), "BRENTWOOD      10  0   0   0   2   0   0  *");
    EXPECT_EQ(row.read(TableColumn::Played), 10);
    EXPECT_EQ(row.goalDifference(), 2);
}

TEST(TableRow, AThreeDigitCountIsShownWholeAndSpoilsNoNeighbour) {
    TableRow row = TableRow::fresh("BRENTWOOD");
    row.own = true;
    row.add(TableColumn::GoalsFor, 103);
    row.add(TableColumn::GoalsAgainst, 99);
    row.add(TableColumn::Points, 54);
    // A three-digit number fills its whole column; the next column's leading space still keeps it
    // apart from its neighbour.
    EXPECT_EQ(row.text(), "BRENTWOOD      0   0   0   0   103 99  54 *");
    EXPECT_EQ(row.read(TableColumn::GoalsFor), 103);
    EXPECT_EQ(row.read(TableColumn::GoalsAgainst), 99);
    // Goals for less goals against: 103 - 99 = 4.
    EXPECT_EQ(row.goalDifference(), 4);
}

TEST(TableRow, ClubIsFoundByItsFirstThreeLetters) {
    const TableRow row = TableRow::fresh("BRISTON RGRS");
    // Only "BRI" is compared, so "RGRS" and "RANGERS" do not matter, while "BRA" differs.
    EXPECT_TRUE(row.isClub("BRISTON RANGERS"));
    EXPECT_FALSE(row.isClub("BRAMLEY AURORA "));
}

}  // namespace
