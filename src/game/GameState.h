#pragma once

#include <array>
#include <string>

#include "league/TableRow.h"

// Every table of the game is indexed from 1; index 0 exists and stays unused, so
// the numbers in the code are the numbers the coach sees (slot 1..12, club 1..10).

// The nineteen text columns of a lad's record (own squad and trialists alike).
namespace col {
inline constexpr int Name = 1;
inline constexpr int Age = 2;
inline constexpr int Position = 3;  // only the first letter counts: D, M, F, anything else keeps
inline constexpr int Birthplace = 4;
inline constexpr int Nickname = 5;
inline constexpr int Speed = 6;
inline constexpr int Agility = 7;
inline constexpr int Stamina = 8;
inline constexpr int Hardness = 9;
inline constexpr int Bottle = 10;
inline constexpr int Influence = 11;
inline constexpr int Shooting = 12;
inline constexpr int Keeping = 13;
inline constexpr int Heading = 14;
inline constexpr int Skill = 15;
inline constexpr int Tackling = 16;
inline constexpr int Passing = 17;
inline constexpr int Picture = 18;
inline constexpr int ProspectsPicture = 19;
inline constexpr int Count = 19;
}  // namespace col

// The five text columns of an opposition lad.
namespace oppcol {
inline constexpr int Name = 1;
inline constexpr int Age = 2;
inline constexpr int Position = 3;
inline constexpr int Played = 4;
inline constexpr int Scored = 5;
inline constexpr int Count = 5;
}  // namespace oppcol

using PlayerRecord = std::array<std::string, col::Count + 1>;
using OppRecord = std::array<std::string, oppcol::Count + 1>;

inline constexpr int kClubCount = 10;
inline constexpr int kSquadSize = 12;
inline constexpr int kTrialistCount = 11;
inline constexpr int kRounds = 18;
inline constexpr int kOwnClub = 1;

// Everything the game keeps about the lad in one squad slot. Two lads change places
// by swapping whole records, so nothing that describes a lad can be left behind.
struct SquadSlot {
    PlayerRecord squadData;
    std::array<int, 3> matchRatings{};  // column 1: last match rating; column 2 only travels
    int squadScored = 0;
    int squadPlayed = 0;
    int squadUnavailable = 0;  // 1: cannot play this week
    int squadAssists = 0;
    int squadMOM = 0;
    double squadAvRating = 0.0;
    int ratingTotal = 0;           // sum of every match rating, for the true average
    int ratedMatches = 0;          // matches that rating sum covers
    bool playedThisMatch = false;  // already credited with this match's appearance
};

struct ClubRecord {
    std::string fullName;  // column 1
    std::string sponsor;   // column 2
    std::string coach;     // column 3
};

struct GameState {
    // League and calendar.
    std::array<std::string, kClubCount + 1> clubNames;  // 15 characters, upper case
    std::array<ClubRecord, kClubCount + 1> clubData;
    std::array<TableRow, kClubCount + 1> tableRows;
    std::string ownClubName;
    int round = 1;
    std::array<int, kRounds + 1> venue{};  // 1 the own club is at home, 2 away
    int returnLegIndex = 1;
    std::array<std::string, 21> results;  // own score first, "---" while not played
    int teamCount = 10;
    int sortMode = 3;

    // The coming fixture.
    std::string oppClubName;
    std::string homeTeamName;
    std::string awayTeamName;
    std::string oppTableRow;
    int pitchNumber = 1;
    std::array<std::string, 6> pitchTypes;
    int seasonDay = 0;
    std::string scoutMorale;
    std::string scoutTackling;
    std::string scoutStyle;
    std::string scoutMarking;
    std::string scoutShooting;
    int bestOppSlot = 0;

    // Own squad.
    std::array<SquadSlot, kSquadSize + 1> squad;
    int excuseNumber = 0;
    std::array<int, 4> subUsed{};  // 1..3: the substitute who started in slot 6 + k came on
    int defenderCount = 0;
    int midfieldCount = 0;
    int forwardCount = 0;
    int subsMode = 0;  // 1 while the squad screen serves substitutions during a match

    // The coach's six team-talk choices (index into each list), kept from week to week,
    // in the order Tackcbo, Passcbo, Markcbo, Shootcbo, Stylecbo, Pacecbo.
    std::array<int, 6> teamTalk{};

    // The slot whose profile the squad screen opened.
    int profileSlot = 1;

    // Trialists.
    std::array<PlayerRecord, kTrialistCount + 1> trialistData;
    int trialistOffer1 = 0;
    int trialistOffer2 = 0;
    int trialistOffer3 = 0;
    int trialistSigned = 0;
    int chosenTrialist = 0;

    // Opposition: one squad stands for every opposing club.
    std::array<OppRecord, kSquadSize + 1> oppSquad;
    std::array<std::string, kSquadSize + 1> oppNames;  // match-day names, rows 1..9
    std::array<int, kSquadSize + 1> oppPlayed{};
    std::array<int, kSquadSize + 1> oppGoals{};

    // The match.
    bool matchSetUpPending = false;  // set by the line-up: the match screen sets a fixture up
    int matchOver = 0;
    int homeGoals = 0;
    int awayGoals = 0;
    int homeShots = 0;
    int awayShots = 0;
    int oppShotsSaved = 0;
    int ownShotsSaved = 0;

    // After-match report and midweek news.
    std::array<int, 7> oppRatings{};
    int manOfTheMatchNumber = 0;  // kept from one report to the next; 0 until first drawn
    int newsItem = 0;

    // Coach and data directory.
    std::string coachForename;
    std::string coachSurname;
    std::string dataPath;  // the data directory, ending in "/"

    // The club the own club meets in the current round (1..10), by the fixture rule.
    int opponentClub() const { return round > 9 ? returnLegIndex + 1 : round + 1; }

    // True when the own club is the home side of the current round.
    bool ownClubAtHome() const {
        return round < 1 || round > kRounds || venue[static_cast<std::size_t>(round)] == 1;
    }

    // The score of the current match from the own club's side.
    int ownGoals() const { return ownClubAtHome() ? homeGoals : awayGoals; }
    int opponentGoals() const { return ownClubAtHome() ? awayGoals : homeGoals; }

    // The coach as every screen that names him writes it.
    std::string ownCoachName() const { return " Mr " + coachForename + " " + coachSurname; }
};
