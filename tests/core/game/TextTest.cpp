#include <gtest/gtest.h>

#include "core/game/Text.h"

// Average ratings are means of whole numbers; after eight matches they can end in a
// half of a hundredth, which is rounded up like any other half.
TEST(TwoDecimals, ShowsTwoPlacesAndRoundsAHalfUp) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {{0.0, "0.00"},      {6.5, "6.50"},      {9.0, "9.00"},
                 {49 / 8.0, "6.13"}, {51 / 8.0, "6.38"}, {53 / 8.0, "6.63"},
                 {55 / 8.0, "6.88"}, {20 / 3.0, "6.67"}, {61 / 9.0, "6.78"}};
    for (const auto& c : cases) {
        EXPECT_EQ(text::twoDecimals(c.value), c.shown) << c.value;
    }
}
