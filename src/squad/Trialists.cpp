/*
 * Fills three rows from the trialist records that this week's offer numbers point to, with an
 * invalid offer falling back to record 0. A sign press checks the one-a-week rule, stores the
 * chosen trialist and moves to Screen::Reject; the memo is cleared on every show().
 */
#include "squad/Trialists.h"

#include "game/Game.h"

namespace {

// Maps row 1 to 3 to trialistOffer1 to trialistOffer3; a value outside 1..kTrialistCount, such as
// 0, gives 0. row must be 1 to 3, since entry 0 of offers only fills the index.
int offer(const GameState& s, int row) {
    const int offers[] = {0, s.trialistOffer1, s.trialistOffer2, s.trialistOffer3};
    const int t = offers[row];
    return t >= 1 && t <= kTrialistCount ? t : 0;
}

}  // namespace

const TrialistsView& Trialists::show() {
    const GameState& s = m_game.state;
    for (int row = 1; row <= 3; ++row) {
        const PlayerRecord& trialist = s.trialistData[offer(s, row)];
        m_view.rows[row] = {trialist[col::Name], trialist[col::Age], trialist[col::Position],
                            trialist[col::ProspectsPicture], "Sign " + trialist[col::Name]};
    }
    m_view.memo.clear();
    return m_view;
}

Next Trialists::pressSign(int row) {
    GameState& s = m_game.state;
    // A row whose offer is not valid does nothing: no sound and no memo.
    if (row < 1 || row > 3 || offer(s, row) == 0) {
        return Stay;
    }
    // Any non-zero trialistSigned blocks a signing: the wrong cue, the memo, and the screen stays.
    if (s.trialistSigned != 0) {
        m_game.audio.play(Cue::Wrong);
        m_view.memo = "You are only allowed to sign one trialist a week.";
        return Stay;
    }
    // Only the offer number is stored here; trialistSigned is not changed by this code.
    s.chosenTrialist = offer(s, row);
    m_game.audio.play(Cue::Ding);
    return Screen::Reject;
}

Next Trialists::pressMainMenu() {
    m_game.audio.play(Cue::Ding);
    return Screen::Main;
}
