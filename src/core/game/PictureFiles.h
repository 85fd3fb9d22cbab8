#pragma once

// Picture files of the data directory that the screens show (the lads' portraits and
// prospects pictures are named by the squad data file instead).
#include <string_view>

namespace pictures {

// A picture named by the squad data file or a kept season is a file of the data folder
// itself: a plain name, never a path that leads elsewhere. Empty names no picture.
inline bool isFileName(std::string_view name) {
    if (name.empty()) {
        return true;
    }
    if (name == "." || name == "..") {
        return false;
    }
    return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

inline constexpr const char* Title = "title.png";
inline constexpr const char* Menu = "menu.png";
inline constexpr const char* Scout = "ruzar.gif";
inline constexpr const char* Profile = "info.png";
inline constexpr const char* Injury = "injury.png";
inline constexpr const char* Sign = "sign.png";
inline constexpr const char* Release = "release.png";
inline constexpr const char* HomeStrip = "homestrip.png";
inline constexpr const char* AwayStrip = "awaystrip.png";
inline constexpr const char* OwnClubButton = "clubown.png";
inline constexpr const char* OppositionSquadButton = "clubinfo.png";
inline constexpr const char* Icon = "icon.png";
inline constexpr const char* Pitch = "pitch.png";

inline constexpr const char* All[] = {Title,
                                      Menu,
                                      Scout,
                                      Profile,
                                      Injury,
                                      Sign,
                                      Release,
                                      HomeStrip,
                                      AwayStrip,
                                      OwnClubButton,
                                      OppositionSquadButton,
                                      Icon,
                                      Pitch};
}  // namespace pictures
