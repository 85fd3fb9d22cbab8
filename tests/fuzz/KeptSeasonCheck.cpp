/*
 * Writes the season kept at a screen with save::write and reads it back with save::read. The fuzz
 * run fails when the read throws while mustRead is set, when the read value differs from the kept
 * one, or when writing it again changes the text.
 */
#include "KeptSeasonCheck.h"

#include <string>

#include "PlayOn.h"
#include "core/save/KeptSeason.h"

void checkKeptSeason(const Game& game, Screen resumeAt, bool mustRead) {
    const save::SavedSeason kept = save::keptSeason(game, resumeAt);
    const std::string text = save::write(kept);
    save::SavedSeason read;
    try {
        read = save::read(text);
    } catch (const save::Error& error) {
        if (mustRead) {
            fuzzFailure(std::string("the game cannot read the season it kept: ") + error.what());
        }
        return;
    }
    if (!(read == kept)) {
        fuzzFailure("the season read back differs from the season kept");
    }
    if (save::write(read) != text) {
        fuzzFailure("the season read back is written differently");
    }
}
