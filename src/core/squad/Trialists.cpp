/*
 * Runs the trialists screen: three offer rows, each mapped through offer() to a trialist index,
 * and a sign button limited to one signing a week. pressSign() only records the chosen trialist
 * and hands over to the release screen. m_refused keeps the refusal memo showing until it is
 * cleared.
 */
#include "core/squad/Trialists.h"

#include "core/game/Game.h"
#include "core/squad/Formation.h"

namespace {

// Maps an offer row from 1 to 3 to a trialist index. It returns 0 for a bad row or an index
// outside 1..kTrialistCount, so callers read the unused entry 0 and never go out of bounds.
int offer(const GameState& s, int row) {
    if (row < 1 || row > kTrialistOffers) {
        return 0;
    }
    const int t = s.trialistOffers[static_cast<std::size_t>(row)];
    return t >= 1 && t <= kTrialistCount ? t : 0;
}

}  // namespace

TrialistsView Trialists::view() const {
    const GameState& s = m_game.state;
    TrialistsView view;
    for (int row = 1; row <= kTrialistOffers; ++row) {
        // A row with no valid offer shows the entry at index 0.
        const Lad& trialist = s.trialists[offer(s, row)];
        view.rows[row] = {trialist.name,
                          trialist.age,
                          trialist.position,
                          trialist.prospectsPicture,
                          prospectsInWords(trialist.prospectsPicture),
                          "Sign " + trialist.name};
    }
    if (m_refused) {
        view.memo = "You are only allowed to sign one trialist a week.";
    }
    return view;
}

Next Trialists::pressSign(int row) {
    GameState& s = m_game.state;
    if (offer(s, row) == 0) {
        return Stay;
    }
    // trialistSigned is only read here, as the sign that this week's signing is already made.
    if (s.trialistSigned) {
        m_game.audio.play(Cue::Wrong);
        m_refused = true;
        return Stay;
    }
    s.chosenTrialist = offer(s, row);
    m_game.audio.play(Cue::Ding);
    return Screen::Release;
}

Next Trialists::pressMainMenu() {
    m_game.audio.play(Cue::Ding);
    return Screen::MainMenu;
}
