/*
 * Keeps the six instruction lists and mirrors the coach's picks stored in GameState::teamTalk. The
 * constructor fixes each list's headings, phrases and grid place; show() reads the stored picks
 * into the view and recounts the formation; choose() writes a pick to both state and view; Default
 * sets every list back to its first phrase.
 */
#include "squad/TeamTalk.h"

#include "game/Game.h"
#include "squad/SquadScreen.h"

TeamTalk::TeamTalk(Game& game) : m_game(game) {
    // Each entry: heading object name, heading, list object name, phrases, row, side. The order
    // must match the index order of GameState::teamTalk.
    m_view.lists = {{
        {"Label1", "Tackling", "Tackcbo", {"Controlled", "Hard But Fair", "Get Stuck In"}, 0, 0},
        {"Label3", "Passing", "Passcbo", {"Big Boot", "Give And Go", "On The Deck"}, 0, 1},
        {"Label5", "Marking", "Markcbo", {"Keep Tight On 'Em", "Keep Postions", "Loose"}, 2, 1},
        {"Label6",
         "Shooting",
         "Shootcbo",
         {"Shoot On Sight", "Aim For The Corners", "Powerplay"},
         2,
         0},
        {"Label7",
         "Style",
         "Stylecbo",
         {"Hard As Nails", "Brazil", "Put Up Shutters", "Nice And Simple"},
         1,
         0},
        {"Label4",
         "Tempo",
         "Pacecbo",
         {"Slow Build Up", "Play Safe", "Steady", "Up And At 'Em!"},
         1,
         1},
    }};
}

const TeamTalkView& TeamTalk::show() {
    GameState& s = m_game.state;
    for (int i = 0; i < kTalkLists; ++i) {
        TalkList& list = m_view.lists[i];
        const int chosen = s.teamTalk[i];
        // A stored pick outside the list, such as 5 for a three-phrase list or -1, is shown as
        // phrase 0, and the state itself is left as it was.
        list.chosen = chosen >= 0 && chosen < static_cast<int>(list.phrases.size()) ? chosen : 0;
    }
    // The counts are refreshed from the starting six before they are turned into text.
    countFormation(s);
    m_view.formation = formationText(s);
    return m_view;
}

void TeamTalk::choose(int list, int phrase) {
    // An out-of-range list or phrase is ignored, with no sound and no change.
    if (list < 0 || list >= kTalkLists || phrase < 0 ||
        phrase >= static_cast<int>(m_view.lists[list].phrases.size())) {
        return;
    }
    m_game.state.teamTalk[list] = phrase;
    m_view.lists[list].chosen = phrase;
}

Next TeamTalk::pressDefault() {
    m_game.audio.play(Cue::Ding);
    // Zero is the first phrase of every list.
    m_game.state.teamTalk.fill(0);
    for (TalkList& list : m_view.lists) {
        list.chosen = 0;
    }
    return Stay;
}

Next TeamTalk::pressContinue() {
    m_game.audio.play(Cue::Ding);
    return Screen::Thelads;
}
