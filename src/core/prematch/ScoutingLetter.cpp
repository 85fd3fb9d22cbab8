/*
 * Builds the scout's letter only from texts the game state already holds: the scout's five
 * remarks, the pitch and the opponents' names, joined into one paragraph. Nothing here draws at
 * random, so the letter stays the same however often it is read.
 */
#include "core/prematch/ScoutingLetter.h"

#include <iterator>

#include "core/game/Game.h"
#include "core/game/PictureFiles.h"
#include "core/game/Text.h"

ScoutingLetterView ScoutingLetter::view() const {
    const GameState& s = m_game.state;
    ScoutingLetterView view;
    view.opponent = text::left(s.opponentTableRow, 15);
    view.dear = "Dear " + s.coachForename;
    view.picture = pictures::Scout;

    const std::string pitch = "The pitch is " + text::lower(pitchWord(s.pitch)) + " today.";
    // The scout only knows the opposition's best lad in the first week of the season.
    const int best = s.scout.bestOpponent;
    const std::string bestName =
        best >= 1 && best <= kMatchDaySquad ? s.opponentNames[best] : std::string();
    // Only on season day 7 is the best lad named; every other day gives the fixed line.
    const std::string ladToWatch = s.seasonDay == 7 ? "Watch out for " + text::left(bestName, 18) +
                                                          " " + "as he's their best player."
                                                    : "The lad to look out for is Rire Didire.";

    const std::string parts[] = {s.scout.morale,   s.scout.marking, s.scout.shooting, s.scout.style,
                                 s.scout.tackling, pitch,           ladToWatch};
    view.body = parts[0];
    for (std::size_t i = 1; i < std::size(parts); ++i) {
        // Each sentence after the first follows two blanks, in the order morale, marking,
        // shooting, style, tackling, pitch, lad to watch.
        view.body += "  " + parts[i];
    }
    return view;
}

Next ScoutingLetter::pressContinue() {
    m_game.audio.play(Cue::Ding);
    return Screen::Squad;
}
