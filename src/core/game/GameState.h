#pragma once

#include <array>
#include <string>

#include "core/game/Lad.h"
#include "core/game/TableRow.h"

// Every table of the game is indexed from 1; index 0 exists and stays unused, so the
// numbers in the code are the numbers the coach sees (slot 1..12, club 1..10).

inline constexpr int kClubCount = 10;
inline constexpr int kOwnClub = 1;
inline constexpr int kSquadSize = 12;
inline constexpr int kStartingSix = 6;    // slots 1..6 start the match
inline constexpr int kMatchDaySquad = 9;  // slots 7..9 are the substitutes, 10..12 the reserves
inline constexpr int kSubstitutes = kMatchDaySquad - kStartingSix;
inline constexpr int kTrialistCount = 11;
inline constexpr int kTrialistOffers = 3;
inline constexpr int kRounds = 18;
inline constexpr int kTalkInstructions = 6;

struct Club {
    std::string name;      // the club list's 15 characters, upper case
    std::string fullName;  // as the club directory spells it
    std::string sponsor;
    std::string coach;

    friend bool operator==(const Club&, const Club&) = default;
};

// What the scout writes about the coming opponent.
struct ScoutNotes {
    std::string morale;
    std::string tackling;
    std::string style;
    std::string marking;
    std::string shooting;
    int bestOpponent = 0;  // the opponent's match-day row 2..5 he names in the first week

    friend bool operator==(const ScoutNotes&, const ScoutNotes&) = default;
};

// One line of a round's results.
struct ResultLine {
    std::string homeClub;  // the table's (or the fixture's) 15 characters
    int homeGoals = 0;
    std::string awayClub;
    int awayGoals = 0;

    friend bool operator==(const ResultLine&, const ResultLine&) = default;
};

// The round just played: four fixtures decided from the top of the table down, then
// the own club's match.
struct RoundReport {
    int round = 0;
    std::array<ResultLine, 6> lines;  // 1..5
    bool opponentNotFound = false;

    friend bool operator==(const RoundReport&, const RoundReport&) = default;
};

struct GameState {
    // League and calendar.
    std::array<Club, kClubCount + 1> clubs;
    std::array<TableRow, kClubCount + 1> table;  // in the order the last sort left
    std::string ownClubName;                     // the own club's name from its table row
    int round = 1;           // the round to be played next, or just played until the week closes
    int returnLegIndex = 1;  // from round 10 on, the opponent is club returnLegIndex + 1
    std::array<std::string, kRounds + 1> results;  // own goals first; "---" until played

    // The coming fixture.
    std::string opponentName;  // the opponent as the club list spells it
    std::string homeTeamName;
    std::string awayTeamName;
    std::string opponentTableRow;
    int pitch = 1;  // see pitchWord()
    int seasonDay = 0;
    ScoutNotes scout;
    int excuse = 0;  // why this week's unavailable lad cannot play

    // Own squad, by slot.
    std::array<Lad, kSquadSize + 1> squad;
    std::array<bool, kSubstitutes + 1> substituteUsed{};  // k: the lad who started in 6 + k
    bool substitutionMode = false;  // the squad screen serves the match's substitutions
    // The team talk: the chosen phrase of each instruction, kept from week to week.
    std::array<int, kTalkInstructions> teamTalk{};

    // Trialists.
    std::array<Lad, kTrialistCount + 1> trialists;
    std::array<int, kTrialistOffers + 1> trialistOffers{};  // 1..3: this week's three
    bool trialistSigned = false;                            // one signing a week
    int chosenTrialist = 0;  // picked on the trialist screen, signed on the release screen

    // Opposition: one squad stands for every opposing club.
    std::array<OppositionLad, kSquadSize + 1> opposition;
    std::array<std::string, kMatchDaySquad + 1> opponentNames;  // the match-day nine

    // This week's match, as the report and the round results read it.
    int homeGoals = 0;
    int awayGoals = 0;
    int homeShots = 0;
    int awayShots = 0;
    int ownShotsSaved = 0;
    int oppShotsSaved = 0;

    // The after-match report, the round results and the midweek news.
    std::array<int, kMatchDaySquad + 1> opponentRatings{};  // 0: a substitute who stayed off
    int manOfTheMatchNumber = 0;  // kept from one report to the next; 0 until first drawn
    RoundReport lastRound;
    std::array<int, kRounds + 1> ownPositions{};  // the own club's place after each round
    int newsItem = 0;
    std::string news;

    // The coach.
    std::string coachForename;
    std::string coachSurname;

    // Handed from the squad screen to the profile it opens.
    int profileSlot = 1;
    std::string profileMood;

    // The club the own club meets in the current round (1..10), by the fixture rule.
    int opponentClub() const { return round > 9 ? returnLegIndex + 1 : round + 1; }

    // The own club plays at home in odd rounds and away in even ones.
    bool ownClubAtHome() const { return round % 2 == 1; }

    // The score of the current match from the own club's side.
    int ownGoals() const { return ownClubAtHome() ? homeGoals : awayGoals; }
    int opponentGoals() const { return ownClubAtHome() ? awayGoals : homeGoals; }

    // The coach as every screen that names him writes it.
    std::string ownCoachName() const { return " Mr " + coachForename + " " + coachSurname; }

    friend bool operator==(const GameState&, const GameState&) = default;
};

// The weekly pitch in words: 1 muddy, 2 slippy, 3 dry, 4 good, 5 frosty.
const char* pitchWord(int pitch);
