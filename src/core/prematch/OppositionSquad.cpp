#include "core/prematch/OppositionSquad.h"

#include "core/game/Game.h"
#include "core/game/PictureFiles.h"

OppositionSquadView OppositionSquad::view() const {
    const GameState& s = m_game.state;
    OppositionSquadView view;
    view.homeStrip = pictures::HomeStrip;
    view.awayStrip = pictures::AwayStrip;
    for (int k = 1; k <= kSquadSize; ++k) {
        const OppositionLad& lad = s.opposition[k];
        // Appearances and goals are kept as text by the match and the reports; they
        // are shown exactly as they stand.
        view.rows[k] = {" " + lad.name,     lad.age,
                        " " + lad.position, lad.played,
                        lad.scored,         k % 2 == 1 ? RowRole::OddLine : RowRole::EvenLine};
    }
    return view;
}

Next OppositionSquad::pressContinue() {
    m_game.audio.play(Cue::Ding);
    return Screen::ClubDirectory;
}
