/*
 * Maps pitch numbers 1..5 to their word, and any other number to nothing.
 */
#include "core/game/GameState.h"

const char* pitchWord(int pitch) {
    static constexpr const char* kPitches[] = {"", "muddy", "slippy", "dry", "good", "frosty"};
    return pitch >= 1 && pitch <= 5 ? kPitches[pitch] : "";
}
