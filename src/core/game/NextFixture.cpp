/*
 * Draws the week's random facts before each fixture and copies the opposition's names.
 * prepareNextFixture reseeds the generator, then draws in a fixed order: pitch, excuse, three
 * different trialist offers, one unavailable lad, the opponent's table row and the scout's notes.
 * The scout's notes are picked from the phrase tables below. Each table is indexed by a draw
 * starting at 1, so entry 0 is empty and never chosen.
 */
#include "core/game/NextFixture.h"

#include <array>

#include "core/game/Game.h"

namespace {

constexpr std::array<const char*, 6> kMorale = {
    "",
    "Their morale is not too good at the moment.",
    "They aren't motoring like they used too.",
    "They're on a real high at the moment.",
    "They're on good form just now.",
    "They're lacking determination in many areas.",
};

constexpr std::array<const char*, 6> kStyle = {
    "",
    "Their play mainly goes through the middle of the park.",
    "Their play mainly goes through the middle of the park.",
    "You must be careful here, they are a very stylish unit.",
    "You must be careful here, they are a very stylish unit.",
    "They play a simple pass and move game.",
};

constexpr std::array<const char*, 6> kTackling = {
    "",
    "They're not a dirty team in anyway, but don't underestimate their determination.",
    "They challenge hard, but play fair.",
    "Watch their defender on the right he's got good pace and is tigerish in the tackle.",
    "They are a very passive side and shouldn't give you much trouble.",
    "The only dirty player they have plays at number",
};

constexpr std::array<const char*, 6> kMarking = {
    "",
    "They'll play man for man on you every time.",
    "They are a tough old lot who don't take kindly to flash players.",
    "They have one main man who plays as a marker at the back.",
    "They don't mark anywhere near as tight as they should.",
    "They'll play man for man on you every time.",
};

constexpr std::array<const char*, 4> kShooting = {
    "",
    "They keep it tight and try to play the ball into the net.",
    "They go strictly for power, they try to blast it in.",
    "One of their players has the kick of a mule.",
};

}  // namespace

void prepareNextFixture(Game& game) {
    GameState& s = game.state;
    Random& random = game.random;

    random.reseedFromClock();
    s.substitutionMode = false;
    s.seasonDay += 7;
    s.pitch = random.draw(1, 4);  // frosty (5) is never drawn
    s.trialistSigned = false;
    s.excuse = random.draw(1, 7);

    auto& offers = s.trialistOffers;
    offers[1] = random.draw(1, 10);
    // Each offer is redrawn until it differs from the earlier ones, so the three trialists offered
    // are always distinct; each loop ends once an unused number from 1 to 10 comes up.
    do {
        offers[2] = random.draw(1, 10);
    } while (offers[2] == offers[1]);
    do {
        offers[3] = random.draw(1, 10);
    } while (offers[3] == offers[1] || offers[3] == offers[2]);

    // Only slots 1 to 8 can be drawn. teamIsValid then refuses the match while such a lad sits in
    // slots 1 to 9.
    s.squad[random.draw(1, 8)].unavailable = true;

    // The season has 18 rounds; past them there is no opponent to look up.
    const int opponent = s.opponentClub();
    // Club 1 is the own club, so only 2 to kClubCount can be an opponent. The row is found by
    // isClub's three-letter match.
    if (opponent >= 2 && opponent <= kClubCount) {
        for (int i = 1; i <= kClubCount; ++i) {
            if (s.table[i].isClub(s.clubs[opponent].name)) {
                s.opponentTableRow = s.table[i].text();
                break;
            }
        }
    }

    ScoutNotes& scout = s.scout;
    const int morale = random.draw(1, 5);
    scout.morale = kMorale[morale];
    scout.bestOpponent = random.draw(2, 5);
    // The shirt number is drawn every week but used only when tackling is 5, so the number of
    // draws does not depend on the outcome.
    const int shirtNumber = random.draw(2, 5);
    const int tackling = random.draw(1, 5);
    scout.tackling = kTackling[tackling];
    // Example: tackling 5 and shirt number 3 give the last tackling phrase followed by " 3".
    if (tackling == 5) {
        scout.tackling += " " + std::to_string(shirtNumber);
    }
    // Style reuses the morale draw and marking reuses the tackling draw, so those phrases always
    // come in pairs. For example, morale 3 pairs "on a real high" with "a very stylish unit".
    scout.style = kStyle[morale];
    scout.marking = kMarking[tackling];
    scout.shooting = kShooting[random.draw(1, 3)];
}

void copyOpponentNames(GameState& state) {
    if (state.round == 1) {
        for (int k = 1; k <= kMatchDaySquad; ++k) {
            state.opponentNames[k] = state.opposition[k].name;
        }
    }
}
