/*
 * Runs the release screen, where the coach chooses the lad who gives up his squad slot to the
 * trialist chosen earlier. show builds one row per slot from the squad, plus the signing line.
 * pressRelease checks the choice and then swaps the lad's squad data with the trialist's, so the
 * released lad moves into the trialist pool. Both presses return the next screen; Stay keeps the
 * release screen open.
 */
#include "squad/ReleaseScreen.h"

#include <utility>

#include "game/Game.h"
#include "game/Text.h"
#include "squad/SquadScreen.h"

const ReleaseView& ReleaseScreen::show() {
    const GameState& s = m_game.state;
    // Rows are indexed by slot, so rows[0] is never filled.
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        const SquadSlot& lad = s.squad[slot];
        m_view.rows[slot] = {" " + lad.squadData[col::Name],
                             lad.squadData[col::Age],
                             " " + lad.squadData[col::Position],
                             text::plain(lad.squadPlayed),
                             text::plain(lad.squadScored),
                             "Release " + lad.squadData[col::Name],
                             bandColour(slot),
                             lad.squadUnavailable != 0};
    }
    // With no valid trialist chosen, the signing line is left empty.
    const int trialist = s.chosenTrialist;
    m_view.signing =
        trialist >= 1 && trialist <= kTrialistCount
            ? "Signing " + s.trialistData[trialist][col::Name] + ": who makes room for him?"
            : "";
    // A memo left from an earlier refused release is cleared each time the screen is shown again.
    m_view.memo.clear();
    return m_view;
}

Next ReleaseScreen::pressRelease(int slot) {
    GameState& s = m_game.state;
    const int trialist = s.chosenTrialist;
    // An out-of-range slot or trialist leaves the screen open without any sound or memo.
    if (slot < 1 || slot > kSquadSize || trialist < 1 || trialist > kTrialistCount) {
        return Stay;
    }
    SquadSlot& lad = s.squad[slot];
    if (lad.squadUnavailable != 0) {
        m_game.audio.play(Cue::Wrong);
        m_view.memo = "Player Unavailable";
        return Stay;
    }
    // Every data column from 1 to col::Count is exchanged, so the released lad's data ends up in
    // the trialist pool.
    for (int c = 1; c <= col::Count; ++c) {
        std::swap(lad.squadData[c], s.trialistData[trialist][c]);
    }
    // Nothing of the released lad is kept: the newcomer starts with every figure at
    // nought, his rating history and this match's appearance included.
    SquadSlot newcomer;
    newcomer.squadData = std::move(lad.squadData);
    lad = std::move(newcomer);
    // Records that a trialist has been signed.
    s.trialistSigned = 1;
    m_game.audio.play(Cue::Ding);
    return Screen::Main;
}

Next ReleaseScreen::pressCancel() {
    m_game.audio.play(Cue::Ding);
    return Screen::Main;
}
