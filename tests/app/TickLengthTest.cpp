#include <gtest/gtest.h>

#include <climits>

#include "app/TickLength.h"

namespace {

TEST(TickLength, OnlyAPositiveWholeNumberShortensTheTick) {
    const struct {
        const char* value;
        int ms;
    } cases[] = {{nullptr, 1000},      {"", 1000},
                 {"50", 50},           {"1", 1},
                 {"0050", 50},         {"0", 1000},
                 {"-5", 1000},         {"+5", 1000},
                 {" 50", 1000},        {"50ms", 1000},
                 {"2.5", 1000},        {"2147483647", INT_MAX},
                 {"2147483648", 1000}, {"99999999999999999999", 1000}};
    for (const auto& c : cases) {
        EXPECT_EQ(tickMillisecondsFrom(c.value), c.ms) << (c.value ? c.value : "(unset)");
    }
}

}  // namespace
