#pragma once

#include <optional>

// The screens of the game.
enum class Screen {
    TitlePage,
    MainMenu,
    Squad,
    PlayerProfile,
    TeamTalk,
    ScoutingLetter,
    LineUp,
    Match,
    AfterMatchReport,
    RoundResults,
    MidweekNews,
    LeagueTable,
    FixtureList,
    SquadStatistics,
    ClubDirectory,
    OppositionSquad,
    Trialists,
    Release,
    EndOfSeason,
    PastSeasons,
};

inline constexpr int kScreenCount = 20;

// Where a button leads: another screen, or nowhere (the screen stays).
using Next = std::optional<Screen>;
inline constexpr Next Stay = std::nullopt;
