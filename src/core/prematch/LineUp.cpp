/*
 * Fixes the round's opponent and which side is home and away, and lays out the two team sheets and
 * coaches for the line-up page. decideSides writes the names into the game state; view and the
 * match read them afterwards. Continue sets the match up before its page shows.
 */
#include "core/prematch/LineUp.h"

#include "core/game/Game.h"
#include "core/game/NextFixture.h"
#include "core/game/Text.h"
#include "core/match/Match.h"

namespace {

std::string sheetLine(int number, const std::string& name) {
    return " " + text::plain(number) + ". " + name;
}

// Past the eighteenth round there is no fixture to name.
bool hasFixture(int opponent) {
    // Any number outside 2..kClubCount names no club, so the opponent's name and coach fall back
    // to empty text.
    return opponent >= 2 && opponent <= kClubCount;
}

}  // namespace

void decideSides(GameState& s) {
    const std::string ownName = text::left(s.ownClubName, 15);
    const int opponent = s.opponentClub();
    s.opponentName = hasFixture(opponent) ? s.clubs[opponent].name : std::string();
    const std::string oppName = text::left(s.opponentName, 15);
    const bool atHome = s.ownClubAtHome();
    s.homeTeamName = atHome ? ownName : oppName;
    s.awayTeamName = atHome ? oppName : ownName;
    copyOpponentNames(s);
}

LineUpView LineUp::view() const {
    const GameState& s = m_game.state;
    LineUpView view;
    view.homeTeam = " " + s.homeTeamName;
    view.awayTeam = " " + s.awayTeamName;

    const bool atHome = s.ownClubAtHome();
    // The references choose the column: with the own club at home its sheet fills the left, home
    // side; away, the right.
    auto& ownSheet = atHome ? view.homeNames : view.awayNames;
    auto& oppSheet = atHome ? view.awayNames : view.homeNames;
    for (int i = 1; i <= kMatchDaySquad; ++i) {
        ownSheet[i] = sheetLine(i, s.squad[i].name);
        oppSheet[i] = sheetLine(i, s.opponentNames[i]);
    }

    const int opponent = s.opponentClub();
    const std::string ownCoach = s.ownCoachName();
    const std::string oppCoach = hasFixture(opponent) ? " " + s.clubs[opponent].coach : "";
    view.homeCoach = atHome ? ownCoach : oppCoach;
    view.awayCoach = atHome ? oppCoach : ownCoach;
    return view;
}

Next LineUp::pressContinue() {
    m_game.audio.play(Cue::Ding);
    // The match is set up before its page comes up, so the page's first tick starts from a fresh
    // match with the six starters credited.
    Match(m_game).setUp();
    return Screen::Match;
}
