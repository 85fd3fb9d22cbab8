#pragma once

// The game's background colours, as red, green and blue.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colours {
inline constexpr Rgb LightBlue{192, 192, 255};
inline constexpr Rgb LightYellow{255, 255, 192};
inline constexpr Rgb LightOrange{255, 224, 192};
inline constexpr Rgb LightPink{255, 192, 192};
inline constexpr Rgb White{255, 255, 255};
}  // namespace colours
