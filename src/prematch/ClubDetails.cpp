/*
 * Builds the club directory from the game state and handles its buttons, each of which plays the
 * ding cue. show() rebuilds the view from scratch, dropping any message. pressOwnTeam sets the
 * message and stays, and releaseOwnTeam or pressContinue clears it.
 */
#include "prematch/ClubDetails.h"

#include "game/Game.h"
#include "game/Pictures.h"

const ClubDetailsView& ClubDetails::show() {
    const GameState& s = m_game.state;
    m_view = ClubDetailsView{};
    m_view.ownClubButton = pictures::OwnClubButton;
    m_view.oppSquadButton = pictures::ClubSquadButton;
    for (int c = 1; c <= kClubCount; ++c) {
        const ClubRecord& club = s.clubData[c];
        ClubDetailsRow& row = m_view.rows[c];
        // The full texts must match, trailing blanks and all: only the own club's row
        // shows the coach playing the game.
        const bool own = club.fullName == s.ownClubName;
        row.team = " " + club.fullName;
        row.sponsor = " " + club.sponsor;
        row.coach = own ? s.ownCoachName() : " " + club.coach;
        // The own club's row is pink; the others alternate by club number, even blue and odd
        // yellow, so club 3 is yellow.
        row.background =
            own ? colours::LightPink : (c % 2 == 0 ? colours::LightBlue : colours::LightYellow);
    }
    return m_view;
}

Next ClubDetails::pressContinue() {
    m_game.audio.play(Cue::Ding);
    m_view.message.clear();
    return Screen::Tables;
}

Next ClubDetails::pressOppSquad() {
    m_game.audio.play(Cue::Ding);
    return Screen::Clubinfo;
}

Next ClubDetails::pressOwnTeam() {
    m_game.audio.play(Cue::Ding);
    m_view.message = "This Is Your Own Team";
    return Stay;
}

void ClubDetails::releaseOwnTeam() {
    m_view.message.clear();
}
