/*
 * Builds the scout's letter about the coming opponent from fields of the shared game state, and
 * sends the coach back to the squad screen once it has been read. show rebuilds the held view and
 * returns it; the window reads the view afterwards through view(). pressContinue only plays a cue
 * and names the next screen.
 */
#include "prematch/MatchInfo.h"

#include <iterator>

#include "game/Game.h"
#include "game/NextFixture.h"
#include "game/Pictures.h"
#include "game/Text.h"

const MatchInfoView& MatchInfo::show() {
    GameState& s = m_game.state;
    CopyOppNames(s);

    m_view.oppName = text::left(s.oppTableRow, 15);
    m_view.dear = "Dear " + s.coachForename;
    m_view.picture = pictures::Scout;

    const std::string pitch =
        "The pitch is " + text::lower(s.pitchTypes[s.pitchNumber]) + " today.";
    // The scout only knows the opposition's best lad in the first week of the season.
    const std::string ladToWatch =
        s.seasonDay == 7 ? "Watch out for " + text::left(s.oppNames[s.bestOppSlot], 18) + " " +
                               "as he's their best player."
                         : "The lad to look out for is Rire Didire.";

    const std::string parts[] = {s.scoutMorale,   s.scoutMarking, s.scoutShooting, s.scoutStyle,
                                 s.scoutTackling, pitch,          ladToWatch};
    // The seven parts are joined with two spaces between them, so parts "A." and "B." give "A.
    // B.".
    m_view.body = parts[0];
    for (std::size_t i = 1; i < std::size(parts); ++i) {
        m_view.body += "  " + parts[i];
    }
    return m_view;
}

Next MatchInfo::pressContinue() {
    m_game.audio.play(Cue::Ding);
    return Screen::Thelads;
}
