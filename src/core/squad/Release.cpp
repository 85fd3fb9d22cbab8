/*
 * Lets the coach give up a squad lad for the trialist chosen on the trialist screen. view lays out
 * every slot, question words the confirmation, and pressRelease makes the exchange. Pressing on an
 * unavailable lad sets m_refused, which view shows as a memo until clearRefusal. Both a release
 * and a cancel lead back to the main menu.
 */
#include "core/squad/Release.h"

#include <utility>

#include "core/game/Game.h"
#include "core/game/Text.h"
#include "core/squad/Formation.h"

namespace {

// A chosen trialist outside 1 to kTrialistCount means nobody has been picked to sign.
bool isTrialist(int t) {
    return t >= 1 && t <= kTrialistCount;
}

}  // namespace

ReleaseView Release::view() const {
    const GameState& s = m_game.state;
    ReleaseView view;
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        const Lad& lad = s.squad[slot];
        view.rows[slot] = {" " + lad.name,
                           lad.age,
                           " " + lad.position,
                           text::plain(lad.season.played),
                           text::plain(lad.season.scored),
                           "Release " + lad.name,
                           slotRole(slot),
                           lad.unavailable};
    }
    // With no trialist chosen, the signing line stays empty.
    if (isTrialist(s.chosenTrialist)) {
        view.signing =
            "Signing " + s.trialists[s.chosenTrialist].name + ": who makes room for him?";
    }
    if (m_refused) {
        view.memo = "Player Unavailable";
    }
    return view;
}

std::string Release::question(int slot) const {
    const GameState& s = m_game.state;
    if (slot < 1 || slot > kSquadSize || !isTrialist(s.chosenTrialist) ||
        s.squad[slot].unavailable) {
        return {};
    }
    // The names are trimmed on the right so no trailing blanks appear inside the sentence.
    return "Release " + text::trimmedRight(s.squad[slot].name) + "? " +
           text::trimmedRight(s.trialists[s.chosenTrialist].name) +
           " takes his place in the squad, and he cannot be brought back this week.";
}

Next Release::pressRelease(int slot) {
    GameState& s = m_game.state;
    // A bad slot, or no trialist to sign, is ignored without a sound and without setting the
    // refusal.
    if (slot < 1 || slot > kSquadSize || !isTrialist(s.chosenTrialist)) {
        return Stay;
    }
    Lad& lad = s.squad[slot];
    if (lad.unavailable) {
        m_game.audio.play(Cue::Wrong);
        m_refused = true;
        return Stay;
    }
    Lad& trialist = s.trialists[s.chosenTrialist];
    // Nothing of the released lad is kept: the newcomer starts with every figure at
    // nought, his rating history and this match's appearance included.
    Lad newcomer = trialist.freshStart();
    trialist = lad.freshStart();
    lad = std::move(newcomer);
    // Records that a trialist has been signed.
    s.trialistSigned = true;
    m_game.audio.play(Cue::Ding);
    return Screen::MainMenu;
}

Next Release::pressCancel() {
    m_game.audio.play(Cue::Ding);
    return Screen::MainMenu;
}
