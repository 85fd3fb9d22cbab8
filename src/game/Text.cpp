/*
 * Small text helpers for the screens. Case changes touch only the ASCII letters A to Z and a to z,
 * and every other byte passes through unchanged.
 */
#include "game/Text.h"

#include <cstdio>

namespace text {

std::string number(int n) {
    // Non-negative numbers get a leading space where a negative has its minus sign, so 7 gives "
    // 7" and -7 gives "-7".
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

std::string plain(int n) {
    return std::to_string(n);
}

std::string twoDecimals(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

// A string shorter than n comes back whole.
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
