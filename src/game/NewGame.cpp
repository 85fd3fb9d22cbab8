/*
 * Sets up a new game. A local GameState is filled from the built-in club table and fixed defaults,
 * and then the squad file is loaded into it. Only after that does it replace the game's state, and
 * the first fixture is prepared. Because the state is built locally, the game's existing state is
 * untouched until the final move.
 */
#include "game/NewGame.h"

#include <utility>

#include "game/Game.h"
#include "game/NextFixture.h"
#include "game/SquadFile.h"

namespace {

// Row 0 of kClubs is blank so that club numbers match the 1-based tables. shortName and tableName
// differ only where the table shortens a name, as for club 7.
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

void NewGame(Game& game, const std::filesystem::path& dataDirectory) {
    GameState s;  // every value not set below starts at zero or empty

    s.coachForename = "Zovuva";
    s.coachSurname = "DuvIdazoz";
    for (int r = 1; r <= 20; ++r) {
        s.results[r] = "---";
    }
    for (int r = 1; r <= kRounds; ++r) {
        // Odd rounds are at home (1) and even rounds away (2): round 1 is home, round 2 away, and
        // so on.
        s.venue[r] = r % 2 == 1 ? 1 : 2;
    }
    for (int c = 1; c <= kClubCount; ++c) {
        s.clubNames[c] = kClubs[c].shortName;
        s.clubData[c] = {kClubs[c].fullName, kClubs[c].sponsor, kClubs[c].coach};
    }
    s.pitchNumber = 1;
    s.dataPath = dataDirectory.string() + "/";
    s.sortMode = 3;
    s.teamCount = 10;
    s.round = 1;
    s.returnLegIndex = 1;
    s.pitchTypes = {"", "muddy", "slippy", "dry", "good", "frosty"};
    for (int c = 1; c <= kClubCount; ++c) {
        s.tableRows[c] = TableRow::fresh(kClubs[c].tableName);
    }

    // Loaded after the defaults are set, so anything the file writes into s takes precedence over
    // them.
    squadfile::load(dataDirectory / squadfile::kFileName, s);

    s.tableRows[1].own = true;
    // The own club's name is taken from table row 1 after loading, cut to its first 15 characters.
    s.ownClubName = s.tableRows[1].text().substr(0, 15);

    game.state = std::move(s);
    PrepareNextFixture(game);
}
