#pragma once

#include <optional>

// The windows of the game.
enum class Screen {
    Titlepage,
    Main,
    Thelads,
    Plyinfo,
    TeamTalk,
    MatchInfo,
    Lineup,
    TheMatch,
    Aftermatch,
    Midweek,
    Midweekinfo,
    Tables,
    Fixtures,
    SquadStats,
    ClubDetails,
    Clubinfo,
    Trialist,
    Reject,
    EndOfSeason,
};

// Where a button leads: another screen, or nowhere (the screen stays).
using Next = std::optional<Screen>;
inline constexpr Next Stay = std::nullopt;
