/*
 * Drives the squad screen. view builds one row per slot from the state, swapLads reorders the
 * squad, and pressLeave only lets the coach go while teamIsValid holds. The same screen serves
 * between matches and, with substitutionMode set, during a match: then only slots up to
 * kMatchDaySquad can be seen or moved, and leaving goes back to the match. pressLeave sets
 * m_refused, and swapLads or clearRefusal clears it.
 */
#include "core/squad/SquadScreen.h"

#include <utility>

#include "core/game/Game.h"
#include "core/game/MainMenu.h"
#include "core/game/Text.h"
#include "core/squad/Formation.h"
#include "core/squad/PlayerProfile.h"

namespace {

bool isSlot(int slot) {
    return slot >= 1 && slot <= kSquadSize;
}

// "Slot 3, Harry Pickersgill, defender, starting six, cannot play this week".
std::string spokenRow(int slot, const Lad& lad, bool unavailable) {
    const RowRole role = slotRole(slot);
    const char* band = role == RowRole::Starter      ? "starting six"
                       : role == RowRole::Substitute ? "substitute"
                                                     : "reserve";
    // The position is lowered for speech, and the band word comes from the slot's role.
    std::string spoken = "Slot " + text::plain(slot) + ", " + lad.name + ", " +
                         text::lower(lad.position) + ", " + band;
    if (unavailable) {
        spoken += ", cannot play this week";
    }
    return spoken;
}

}  // namespace

SquadView SquadScreen::view() const {
    const GameState& s = m_game.state;
    SquadView view;
    view.formation = formationText(s);
    view.coachName = s.ownCoachName();
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        const Lad& lad = s.squad[slot];
        SquadRowView& row = view.rows[slot];
        row.role = slotRole(slot);
        // During a match only the match-day squad can be seen (and so moved), and
        // nobody in it can be unavailable.
        row.visible = !s.substitutionMode || slot <= kMatchDaySquad;
        row.unavailable = !s.substitutionMode && lad.unavailable;
        row.name = " " + lad.name;
        row.age = " " + lad.age;
        row.position = " " + lad.position;
        row.profileHint = "Profile of " + lad.name;
        row.spoken = spokenRow(slot, lad, row.unavailable);
    }
    view.leaveRefused = m_refused;
    // The refusal wins over both mode captions until a swap or clearRefusal clears it.
    view.leaveCaption = m_refused            ? "Player Unavailable"
                        : s.substitutionMode ? "Continue"
                                             : "Main Menu";
    return view;
}

Next SquadScreen::pressTeamTalk() {
    m_game.audio.play(Cue::Ding);
    return Screen::TeamTalk;
}

Next SquadScreen::pressScoutingLetter() {
    m_game.audio.play(Cue::Ding);
    return Screen::ScoutingLetter;
}

Next SquadScreen::pressProfile(int slot) {
    m_game.audio.play(Cue::Ding);
    if (!isSlot(slot)) {
        return Stay;
    }
    m_game.state.profileSlot = slot;
    // The mood is drawn once per press and stored, so the profile keeps one sentence while it is
    // open; opening it again draws again.
    m_game.state.profileMood = moodSentence(m_game, slot);
    return Screen::PlayerProfile;
}

Next SquadScreen::pressLeave() {
    // Ding plays before the check, so a refused leave sounds Ding and then Wrong.
    m_game.audio.play(Cue::Ding);
    if (!teamIsValid(m_game.state)) {
        m_refused = true;
        m_game.audio.play(Cue::Wrong);
        return Stay;
    }
    return m_game.state.substitutionMode ? Screen::Match : Screen::MainMenu;
}

void SquadScreen::swapLads(int source, int target) {
    GameState& s = m_game.state;
    // In substitution mode the reserves are hidden, so a move that involves any slot past
    // kMatchDaySquad is dropped silently and the refusal stays.
    const int lastShown = s.substitutionMode ? kMatchDaySquad : kSquadSize;
    if (!isSlot(source) || !isSlot(target) || source > lastShown || target > lastShown) {
        return;
    }
    m_game.audio.play(Cue::Ding);
    m_refused = false;
    // The substitute's entry is marked by his slot before the swap moves him: slot kStartingSix +
    // 1 marks entry 1. Only a substitute dragged as the source is marked; dropping a starter onto
    // a substitute marks nothing.
    if (s.substitutionMode && source > kStartingSix && source <= kMatchDaySquad) {
        s.substituteUsed[source - kStartingSix] = true;
    }
    std::swap(s.squad[target], s.squad[source]);
    if (s.substitutionMode) {
        // A lad on the pitch has played in this match: the starters were counted at
        // kick-off, and a lad brought on is counted once, however often he is moved.
        for (int slot = 1; slot <= kStartingSix; ++slot) {
            Lad& lad = s.squad[slot];
            // The flag makes the count happen once: a lad moved off and back on again in the same
            // match is not counted a second time.
            if (!lad.playedThisMatch) {
                lad.season.played += 1;
                lad.playedThisMatch = true;
            }
        }
    }
}
