/*
 * tickMillisecondsFrom accepts only plain decimal digits giving 1 to INT_MAX. Unset, empty, zero,
 * signed, spaced, suffixed, fractional and overflowing values all give 0.
 */
#include <gtest/gtest.h>

#include <climits>

#include "app/TickLength.h"

namespace {

TEST(TickLength, OnlyAPositiveWholeNumberSetsTheTick) {
    const struct {
        const char* value;
        int ms;
    } cases[] = {{nullptr, 0},      {"", 0},
                 {"50", 50},        {"1", 1},
                 {"0050", 50},      {"0", 0},
                 {"-5", 0},         {"+5", 0},
                 {" 50", 0},        {"50ms", 0},
                 {"2.5", 0},        {"2147483647", INT_MAX},
                 {"2147483648", 0}, {"99999999999999999999", 0}};
    for (const auto& c : cases) {
        // A null value cannot be streamed, so the failure message says "(unset)" instead.
        EXPECT_EQ(tickMillisecondsFrom(c.value), c.ms) << (c.value ? c.value : "(unset)");
    }
}

}  // namespace
