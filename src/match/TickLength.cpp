/*
 * Parses the tick length as plain decimal digits. Any other character, a value past the int
 * maximum, or zero falls back to kTickMilliseconds, so "250" gives 250 and "25x" gives the
 * default.
 */
#include "match/TickLength.h"

#include <limits>

#include "match/Match.h"

int tickMillisecondsFrom(const char* value) {
    if (value == nullptr || *value == '\0') {
        return kTickMilliseconds;
    }
    constexpr int kMax = std::numeric_limits<int>::max();
    int ms = 0;
    for (const char* c = value; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') {
            return kTickMilliseconds;
        }
        const int digit = *c - '0';
        if (ms > (kMax - digit) / 10) {
            return kTickMilliseconds;
        }
        ms = ms * 10 + digit;
    }
    return ms > 0 ? ms : kTickMilliseconds;
}
