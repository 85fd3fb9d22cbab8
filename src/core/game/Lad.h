#pragma once

#include <array>
#include <string>

// The twelve ratings of a lad, as the squad data file gives them (shown as they stand).
struct Ratings {
    std::string speed;
    std::string agility;
    std::string stamina;
    std::string hardness;
    std::string bottle;
    std::string influence;
    std::string shooting;
    std::string keeping;
    std::string heading;
    std::string skill;
    std::string tackling;
    std::string passing;

    friend bool operator==(const Ratings&, const Ratings&) = default;
};

// What a lad has done for the club this season.
struct SeasonFigures {
    int played = 0;
    int scored = 0;
    int assists = 0;
    int manOfTheMatch = 0;
    int ratingTotal = 0;   // every match rating added up, for the true average
    int ratedMatches = 0;  // the matches that total covers

    double averageRating() const {
        return ratedMatches == 0 ? 0.0 : static_cast<double>(ratingTotal) / ratedMatches;
    }

    friend bool operator==(const SeasonFigures&, const SeasonFigures&) = default;
};

// A lad of the own squad or of the trialist pool. Two lads change places by swapping
// whole records, so nothing that describes a lad can be left behind in a slot.
struct Lad {
    std::string name;
    std::string age;
    std::string position;  // only an upper-case first letter D, M or F counts
    std::string birthplace;
    std::string nickname;
    Ratings ratings;
    std::string picture;           // portrait file in the data directory
    std::string prospectsPicture;  // one to five stars, a file in the data directory

    SeasonFigures season;
    bool unavailable = false;      // cannot play this week
    int lastRating = 0;            // his rating in the last match he was rated for
    bool playedThisMatch = false;  // already credited with this match's appearance

    // The lad as a newcomer to the club: his record without anything he did here.
    Lad freshStart() const;

    friend bool operator==(const Lad&, const Lad&) = default;
};

// The nineteen texts of a lad's record in the order the squad data file lists them.
inline constexpr int kLadRecordFields = 19;
std::array<std::string*, kLadRecordFields> recordFields(Lad& lad);
std::array<const std::string*, kLadRecordFields> recordFields(const Lad& lad);

// A lad of the opposition squad, which stands for every opposing club.
struct OppositionLad {
    std::string name;
    std::string age;
    std::string position;
    std::string played;  // shown as it stands: the file's text until the season rewrites it
    std::string scored;
    int appearances = 0;  // counted this season
    int goals = 0;

    friend bool operator==(const OppositionLad&, const OppositionLad&) = default;
};

inline constexpr int kOppositionRecordFields = 5;
std::array<std::string*, kOppositionRecordFields> recordFields(OppositionLad& lad);
