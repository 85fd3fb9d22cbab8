/*
 * Maps a draw to a commentary phrase, from one fixed table for the pass that opens an attack and
 * one for the shot that follows. Slot 0 of each table is empty, so a draw of 1..9 indexes its
 * phrase directly.
 */
#include "core/match/Commentary.h"

#include <array>

namespace {

constexpr std::array<const char*, 10> kPassPhrases = {
    "",
    " Passes To....",
    " Plays A Well Timed Pass To....",
    " Goes Past One And Sets Up....",
    " Legs It Past Two Defenders And Sets Up....",
    " Plays A Weighted Ball To....",
    " Plays A Neat Ball To....",
    " Runs Down The Line And Crosses To....",
    " Nutmegs His Marker And Passes To....",
    " Plays A Quick Ball To....",
};

constexpr std::array<const char*, 10> kShotPhrases = {
    "",
    " Who Shoots....",
    " Who Blasts It Off The Boards....",
    " Who Aims For The Near Post !",
    " Who Fires It Across The Deck !",
    " Who Tries An Audacious Volley !",
    " Who Tries A Cheeky Back-Heel !",
    " Who Powers The Ball Towards The Goal !",
    " Who Slips His Marker And Let's Fly....",
    " Who Tries To Flick The Ball Into The Net....",
};

const char* phrase(const std::array<const char*, 10>& phrases, int draw) {
    // A draw outside 1..9, such as 0 or 10, gives the empty phrase instead of reading past the
    // table.
    return draw >= 1 && draw <= 9 ? phrases[static_cast<std::size_t>(draw)] : "";
}

}  // namespace

const char* passPhrase(int draw) {
    return phrase(kPassPhrases, draw);
}

const char* shotPhrase(int draw) {
    return phrase(kShotPhrases, draw);
}
