/*
 * Builds the two team sheets and, while doing so, writes the round's names into the game state.
 * These are the opponent's club name and the home and away team names, each cut by text::left to
 * 15 characters. pressContinue sets matchSetUpPending before moving to the match.
 */
#include "prematch/Lineup.h"

#include "game/Game.h"
#include "game/NextFixture.h"
#include "game/Text.h"

namespace {

std::string sheetLine(int number, const std::string& name) {
    return " " + text::plain(number) + ". " + name;
}

}  // namespace

const LineupView& Lineup::show() {
    GameState& s = m_game.state;
    m_view = LineupView{};

    const std::string ownName = text::left(s.ownClubName, 15);
    const int opponent = s.opponentClub();
    // Past the eighteenth round there is no fixture to name.
    const bool fixture = opponent >= 2 && opponent <= kClubCount;
    s.oppClubName = fixture ? s.clubNames[opponent] : std::string();
    const std::string oppName = text::left(s.oppClubName, 15);

    const bool atHome = s.ownClubAtHome();
    s.homeTeamName = atHome ? ownName : oppName;
    s.awayTeamName = atHome ? oppName : ownName;

    // Runs once the home and away names are set and before s.oppNames is read below.
    CopyOppNames(s);

    m_view.homeTeam = " " + s.homeTeamName;
    m_view.awayTeam = " " + s.awayTeamName;

    auto& ownSheet = atHome ? m_view.homeName : m_view.awayName;
    auto& oppSheet = atHome ? m_view.awayName : m_view.homeName;
    for (int i = 1; i <= 9; ++i) {
        ownSheet[i] = sheetLine(i, s.squad[i].squadData[col::Name]);
        oppSheet[i] = sheetLine(i, s.oppNames[i]);
    }

    const std::string ownCoach = s.ownCoachName();
    const std::string oppCoach = fixture ? " " + s.clubData[opponent].coach : std::string();
    m_view.homeCoach = atHome ? ownCoach : oppCoach;
    m_view.awayCoach = atHome ? oppCoach : ownCoach;
    return m_view;
}

Next Lineup::pressContinue() {
    m_game.audio.play(Cue::Ding);
    m_game.state.matchSetUpPending = true;
    return Screen::TheMatch;
}
