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

TEST(Visible, ShowsOnlyWhatCanBeSeenAndCodesTheRest) {
    const struct {
        std::string bytes;
        const char* shown;
    } cases[] = {
        {"Harry Pickersgill 07", "Harry Pickersgill 07"},
        {"M\xc3\xbcller", "M\xc3\xbcller"},   // UTF-8 stands as it is
        {std::string("a\0b", 3), "a\\x00b"},  // a NUL would end the message
        {"\x1b[31m\x7f", "\\x1b[31m\\x7f"},   // the terminal is not steered
        {"\xef\xbb\xbf"
         "065",
         "\\xef\\xbb\\xbf065"},               // a byte-order mark shows nothing
        {"\xe2\x80\x8b", "\\xe2\\x80\\x8b"},  // nor does a zero-width space
        {"M\xfcller", "M\\xfcller"},          // Latin-1, not UTF-8
        {"\xc3", "\\xc3"},                    // a sequence cut short
        {"\xc0\xaf", "\\xc0\\xaf"},           // an overlong slash
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a lone surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::visible(c.bytes), c.shown) << c.shown;
    }
}
