/*
 * Builds the club directory page from the clubs in club order, and handles its three buttons. The
 * only state it keeps is whether the own-club button is held, which decides whether the explaining
 * message shows.
 */
#include "core/prematch/ClubDirectory.h"

#include "core/game/Game.h"
#include "core/game/PictureFiles.h"
#include "core/league/Standings.h"

ClubDirectoryView ClubDirectory::view() const {
    const GameState& s = m_game.state;
    ClubDirectoryView view;
    view.ownClubButton = pictures::OwnClubButton;
    view.oppositionButton = pictures::OppositionSquadButton;
    for (int c = 1; c <= kClubCount; ++c) {
        const Club& club = s.clubs[c];
        // The full texts must match, trailing blanks and all: only the own club's row
        // shows the coach playing the game.
        const bool own = club.fullName == s.ownClubName;
        view.rows[c] = {" " + club.fullName, " " + club.sponsor,
                        own ? s.ownCoachName() : " " + club.coach,
                        own          ? RowRole::OwnClub
                        : c % 2 == 0 ? RowRole::OddLine
                                     : RowRole::EvenLine};
    }
    if (m_ownClubHeld) {
        view.message = "This Is Your Own Team";
    }
    return view;
}

Next ClubDirectory::pressContinue() {
    m_game.audio.play(Cue::Ding);
    m_ownClubHeld = false;
    // The table is sorted on the way to the league table page, so that page always shows league
    // order.
    sortLeagueTable(m_game.state);
    return Screen::LeagueTable;
}

Next ClubDirectory::pressOppositionSquad() {
    m_game.audio.play(Cue::Ding);
    return Screen::OppositionSquad;
}

Next ClubDirectory::pressOwnClub() {
    m_game.audio.play(Cue::Ding);
    m_ownClubHeld = true;
    return Stay;
}
