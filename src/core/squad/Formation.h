#pragma once

#include <string>

#include "core/game/RowRole.h"

struct GameState;

// The starting six by position. Only an upper-case D, M or F counts, so the keeper
// (and a position written in lower case) counts nowhere.
struct Formation {
    int defenders = 0;
    int midfielders = 0;
    int forwards = 0;
};

Formation formationOf(const GameState& state);

// The formation as the screens write it: " 2- 2- 1".
std::string formationText(const GameState& state);

// The band of a slot's row: starting six, substitutes, reserves.
RowRole slotRole(int slot);

// A lad's prospects in words, from his prospects picture: "prospects3.png" is "3 of 5
// stars"; a picture the game does not know is just "Prospects".
std::string prospectsInWords(const std::string& picture);
