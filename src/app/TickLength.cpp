/*
 * Reads a plain decimal count of milliseconds, giving 0 for any bad input.
 */
#include "app/TickLength.h"

#include <limits>

int tickMillisecondsFrom(const char* value) {
    if (value == nullptr || *value == '\0') {
        return 0;
    }
    constexpr int kMax = std::numeric_limits<int>::max();
    int ms = 0;
    for (const char* c = value; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') {
            return 0;
        }
        const int digit = *c - '0';
        // Checks without overflowing that ms * 10 + digit fits in an int; for example, "250" goes
        // 2, 25, 250.
        if (ms > (kMax - digit) / 10) {
            return 0;
        }
        ms = ms * 10 + digit;
    }
    return ms;
}
