/*
 * Checks TableRow's fixed text layout. A fresh row is 42 characters, or 43 with the own-club star.
 * Each number is written at a fixed position, and a club is matched by its first three letters.
 */
#include <gtest/gtest.h>

#include "league/TableRow.h"

namespace {

TEST(TableRow, NewRowHasTheFixedLayout) {
    TableRow row = TableRow::fresh("RONKSLEY BOYS");
    EXPECT_EQ(row.text(), "RONKSLEY BOYS  0   0   0   0   0   0   0  ");
    row.own = true;
    EXPECT_EQ(row.text().size(), 43u);
    EXPECT_EQ(row.text().back(), '*');
}

TEST(TableRow, NumbersGrowInPlace) {
    TableRow row = TableRow::fresh("BRENTWOOD");
    row.add(TableColumn::Played, 9);
    row.add(TableColumn::Played, 1);
    row.add(TableColumn::GoalsFor, 2);
    row.add(TableColumn::Points, 103);
    const std::string text = row.text();
    EXPECT_EQ(text.substr(14, 3), " 10");   // characters 15 to 17
    EXPECT_EQ(text.substr(30, 3), " 2 ");   // characters 31 to 33
    EXPECT_EQ(text.substr(38, 4), " 103");  // three digits are shown whole
    EXPECT_EQ(text.size(), 42u);
    EXPECT_EQ(row.read(TableColumn::Played), 10);
    // With 2 goals for and none against, the difference is 2.
    EXPECT_EQ(row.goalDifference(), 2);
}

TEST(TableRow, ClubIsFoundByItsFirstThreeLetters) {
    const TableRow row = TableRow::fresh("BRISTON RGRS");
    EXPECT_TRUE(row.isClub("BRISTON RANGERS"));
    // The two names share only their first two letters, so they do not match.
    EXPECT_FALSE(row.isClub("BRAMLEY AURORA "));
}

}  // namespace
