/*
 * Builds a fresh GameState from the built-in club list and the squad data file, then puts it into
 * the game and prepares the first fixture. Everything is filled into a local state first, and
 * squadfile::load can throw partway through. kClubs is indexed from 1, like the state's club and
 * table arrays, so entry 0 is an empty placeholder.
 */
#include "core/game/NewGame.h"

#include <algorithm>
#include <utility>

#include "core/game/Game.h"
#include "core/game/NextFixture.h"
#include "core/game/SquadFile.h"

namespace {

// The three spellings of a club's name are kept apart because the list, the table and the full
// name each pad or shorten it differently.
struct ClubSetup {
    const char* shortName;  // the club list's 15 characters
    const char* tableName;  // the table's 15 characters
    const char* fullName;
    const char* sponsor;
    const char* coach;
};

// Club 1 is the own club; its coach entry is never shown (the coach's own name is).
constexpr ClubSetup kClubs[kClubCount + 1] = {
    {"", "", "", "", ""},
    {"BRENTWOOD      ", "BRENTWOOD      ", "BRENTWOOD      ", "Reziri's Motors", "Gluffy"},
    {"RONKSLEY BOYS  ", "RONKSLEY BOYS  ", "RONKSLEY BOYS    ", "Barry's Butcher Shop",
     "Mr Vov Eravur"},
    {"OLDCASTLE JNRS ", "OLDCASTLE JNRS ", "Oldcastle Juniors", "Duff's Used Tyres",
     "Mr Robert Hudson"},
    {"SLATEBURN RVRS ", "SLATEBURN RVRS ", "Slateburn Rovers ", "Red Lion", "Mr Danny Fitzroy"},
    {"DRYDEN DYNAMOS ", "DRYDEN DYNAMOS ", "Dryden Dynamos   ", "Sonny's Scrapyard",
     "Mr Alan Evans"},
    {"EAST BROMFORD  ", "EAST BROMFORD  ", "East Bromford    ", "Ace Window Cleaners",
     "Mrs Julie Bentley"},
    {"BRISTON RANGERS", "BRISTON RGRS   ", "Briston Rangers  ", "Bodged & Son Ltd",
     "Mr Raj Sammer"},
    {"BRAMLEY AURORA ", "BRAMLEY AURORA ", "Bramley Aurora   ", "Scanked Taxis",
     "Mr Ray Henderson"},
    {"COWDEN YOUTH   ", "COWDEN YOUTH   ", "Cowden Youth     ", "Jim's Junk Shop",
     "Mr Steven Taylor"},
    {"HEMSWORTH HNDS ", "HEMSWORTH HNDS ", "Hemsworth Hounds ", "The Fox & Hounds",
     "Mr Fred Worsley"},
};

}  // namespace

void setUpClubs(GameState& state) {
    for (int c = 1; c <= kClubCount; ++c) {
        const ClubSetup& club = kClubs[c];
        state.clubs[c] = {club.shortName, club.fullName, club.sponsor, club.coach};
    }
}

void startNewGame(Game& game, const std::filesystem::path& dataDirectory) {
    GameState s;  // every value not set below starts at zero or empty

    s.coachForename = "Zovuva";
    s.coachSurname = "DuvIdazoz";
    // Index 0 of results is unused, so the fill starts one past begin().
    std::fill(s.results.begin() + 1, s.results.end(), "---");
    setUpClubs(s);
    for (int c = 1; c <= kClubCount; ++c) {
        // TableRow::fresh pads or cuts each table name to 15 characters, and every count starts at
        // zero.
        s.table[c] = TableRow::fresh(kClubs[c].tableName);
    }

    squadfile::load(dataDirectory / squadfile::kFileName, s);

    // text() begins with the 15-character padded name, so its first 15 characters are the club
    // name without the counts or the trailing mark.
    s.table[kOwnClub].own = true;
    s.ownClubName = s.table[kOwnClub].text().substr(0, 15);
    copyOpponentNames(s);

    // The state is moved in only after the load that can throw, so a failed load leaves game.state
    // untouched.
    game.state = std::move(s);
    game.match = MatchState{};
    // prepareNextFixture works on game.state and game.random, so it must run after the move.
    prepareNextFixture(game);
}
