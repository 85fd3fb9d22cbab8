#include "app/TickLength.h"

#include <limits>

int tickMillisecondsFrom(const char* value) {
    if (value == nullptr || *value == '\0') {
        return kNormalTickMilliseconds;
    }
    constexpr int kMax = std::numeric_limits<int>::max();
    int ms = 0;
    for (const char* c = value; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') {
            return kNormalTickMilliseconds;
        }
        const int digit = *c - '0';
        if (ms > (kMax - digit) / 10) {
            return kNormalTickMilliseconds;
        }
        ms = ms * 10 + digit;
    }
    return ms > 0 ? ms : kNormalTickMilliseconds;
}
