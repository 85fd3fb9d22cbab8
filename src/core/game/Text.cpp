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

namespace {

// The length of the UTF-8 sequence at the start of bytes and the character it holds,
// or 0 when it is not one (overlong, a surrogate, beyond U+10FFFF, cut short).
std::size_t utf8Sequence(std::string_view bytes, char32_t& character) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, character = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, character = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, character = lead & 0x07u, least = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) {
            return 0;
        }
        character = (character << 6) | (byte(i) & 0x3Fu);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < least || surrogate || character > 0x10FFFF ? 0 : length;
}

// Characters that take no room on the screen or turn the text around.
bool isInvisible(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

void appendCodes(std::string& out, std::string_view bytes) {
    char code[5];
    for (const char b : bytes) {
        std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(b));
        out += code;
    }
}

}  // namespace

std::string visible(std::string_view bytes) {
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x20 && b < 0x7F) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        char32_t character = 0;
        const std::size_t length = b < 0x80 ? 0 : utf8Sequence(bytes.substr(i), character);
        if (length > 0 && !isInvisible(character)) {
            out += bytes.substr(i, length);
        } else {
            appendCodes(out, bytes.substr(i, length > 0 ? length : 1));
        }
        i += length > 0 ? length : 1;
    }
    return out;
}

}  // namespace text
