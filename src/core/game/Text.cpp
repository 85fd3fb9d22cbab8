#include "core/game/Text.h"

#include <cmath>
#include <cstdio>

namespace text {

std::string number(int n) {
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

std::string plain(int n) {
    return std::to_string(n);
}

std::string twoDecimals(double value) {
    // A half is rounded up, as children learn it: an average of 6.125 shows as 6.13
    // (printf alone would round it to the even 6.12 but 6.375 up to 6.38).
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::round(value * 100.0) / 100.0);
    return buffer;
}

std::string left(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, n));
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string ordinal(int n) {
    const int lastTwo = n % 100;
    const int last = n % 10;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    }
    return plain(n) + suffix;
}

std::string trimmedRight(std::string_view s) {
    const auto end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

}  // namespace text
