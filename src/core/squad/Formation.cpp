/*
 * Derives the squad figures the screens show: the starting six's shape, counted from each
 * starter's position, the band a slot's row falls in, and a prospects picture's file name put into
 * words.
 */
#include "core/squad/Formation.h"

#include "core/game/GameState.h"
#include "core/game/Text.h"

// Only slots 1 to kStartingSix are counted, so substitutes and reserves never change the
// formation.
Formation formationOf(const GameState& state) {
    Formation formation;
    for (int slot = 1; slot <= kStartingSix; ++slot) {
        const std::string& position = state.squad[slot].position;
        // An empty position has no first letter, so it is read as the null character and counted
        // nowhere.
        const char first = position.empty() ? '\0' : position.front();
        if (first == 'D') {
            ++formation.defenders;
        } else if (first == 'M') {
            ++formation.midfielders;
        } else if (first == 'F') {
            ++formation.forwards;
        }
    }
    return formation;
}

std::string formationText(const GameState& state) {
    const Formation f = formationOf(state);
    return text::number(f.defenders) + "-" + text::number(f.midfielders) + "-" +
           text::number(f.forwards);
}

RowRole slotRole(int slot) {
    if (slot <= kStartingSix) {
        return RowRole::Starter;
    }
    return slot <= kMatchDaySquad ? RowRole::Substitute : RowRole::Reserve;
}

std::string prospectsInWords(const std::string& picture) {
    const std::string stem = "prospects";
    // The length check allows exactly one character between the stem and ".png": "prospects3.png"
    // is 14 long and passes, while "prospects10.png" is 15 and fails, as does "prospects0.png" on
    // the digit check.
    const bool known = picture.size() == stem.size() + 5 && picture.starts_with(stem) &&
                       picture.ends_with(".png") && picture[stem.size()] >= '1' &&
                       picture[stem.size()] <= '5';
    return known ? std::string(1, picture[stem.size()]) + " of 5 stars" : "Prospects";
}
