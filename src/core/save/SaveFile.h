#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/game/GameState.h"
#include "core/game/Screen.h"
#include "core/league/SeasonHistory.h"

// The kept season: written whenever the coach is between matches, read back at start.
// The file is text, one value a line, every line named, in a fixed order:
//
//   Mudlarks saved season
//   version 1
//   resume main-menu            (or round-results, midweek-news, end-of-season)
//   random "<the draws' state>"
//   [league]
//   table.1.name "BRENTWOOD      "
//   table.1.played 3
//   ...
//   end
//
// Texts are in double quotes; a quote, a backslash and every byte outside printable
// ASCII are written \", \\ and \xHH. See SaveFile.cpp for every line.
namespace save {

inline constexpr int kVersion = 1;
inline constexpr const char* kFileName = "season.sav";

// The place a kept season goes on from.
struct SavedSeason {
    GameState state;
    SeasonHistory history;
    Screen resumeAt = Screen::MainMenu;
    std::string randomState;

    friend bool operator==(const SavedSeason&, const SavedSeason&) = default;
};

// A save that cannot be used, with the reason in plain words.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where a season can be kept: between matches, and not in the middle of a week's
// closing pages (those are kept as the place to go on from).
bool canResumeAt(Screen screen);

std::string write(const SavedSeason& season);

// Reads a kept season: every value is checked (ranges, counts, lengths, picture names
// that are plain file names) before anything is returned, so a bad save is never read
// half. Throws Error.
SavedSeason read(std::string_view text);

}  // namespace save
