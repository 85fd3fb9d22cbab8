#include "prematch/Clubinfo.h"

#include "game/Game.h"
#include "game/Pictures.h"

const ClubinfoView& Clubinfo::show() {
    const GameState& s = m_game.state;
    m_view = ClubinfoView{};
    m_view.homeStrip = pictures::HomeStrip;
    m_view.awayStrip = pictures::AwayStrip;
    for (int k = 1; k <= kSquadSize; ++k) {
        const OppRecord& lad = s.oppSquad[k];
        ClubinfoRow& row = m_view.rows[k];
        // Appearances and goals are kept as text by the match and the reports; they
        // are shown exactly as they stand.
        row.name = " " + lad[oppcol::Name];
        row.age = lad[oppcol::Age];
        row.position = " " + lad[oppcol::Position];
        row.played = lad[oppcol::Played];
        row.scored = lad[oppcol::Scored];
        row.background = k % 2 == 1 ? colours::LightBlue : colours::LightYellow;
    }
    return m_view;
}

Next Clubinfo::pressContinue() {
    m_game.audio.play(Cue::Ding);
    return Screen::ClubDetails;
}
