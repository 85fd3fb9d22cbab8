#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small text helpers shared by every screen's rules. Texts are single-byte strings.
namespace text {

// A number as the game writes it: a blank where a sign would stand (" 0", " 12", "-3").
std::string number(int n);

// A number with no leading blank ("0", "12").
std::string plain(int n);

// At least one digit before the point and exactly two after it ("0.00", "6.50").
std::string twoDecimals(double value);

// The first n characters (all of them when the text is shorter).
std::string left(std::string_view s, std::size_t n);

std::string lower(std::string_view s);

// "1st", "2nd", "3rd", "4th", ... "11th", "12th", "13th", "21st".
std::string ordinal(int n);

// Without the blanks at its end ("BRENTWOOD      " is "BRENTWOOD").
std::string trimmedRight(std::string_view s);
std::string upper(std::string_view s);

// Bytes fit to quote in a message, on a terminal as in a window: printable UTF-8 stands
// as it is; control bytes, invisible marks (a byte-order mark, zero-width spaces) and
// bytes that are not UTF-8 are shown as codes ("\x00", "\x1b", "\xef\xbb\xbf").
std::string visible(std::string_view bytes);

}  // namespace text
