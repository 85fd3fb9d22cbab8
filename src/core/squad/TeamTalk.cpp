/*
 * Serves the team talk screen: six fixed phrase lists and the coach's choice in each, which is
 * kept in the game state's teamTalk array. view() copies the lists and marks each stored choice,
 * choose() records a new choice, and pressDefault() resets every list to its first phrase.
 */
#include "core/squad/TeamTalk.h"

#include "core/game/Game.h"
#include "core/squad/Formation.h"

namespace {

// The order must match Instruction and the teamTalk indices. Style and Tempo offer four phrases
// each, and the other lists offer three.
const std::array<TalkList, kTalkInstructions> kLists = {{
    {Instruction::Tackling, "Tackling", {"Controlled", "Hard But Fair", "Get Stuck In"}},
    {Instruction::Passing, "Passing", {"Big Boot", "Give And Go", "On The Deck"}},
    {Instruction::Marking, "Marking", {"Keep Tight On 'Em", "Keep Postions", "Loose"}},
    {Instruction::Shooting, "Shooting", {"Shoot On Sight", "Aim For The Corners", "Powerplay"}},
    {Instruction::Style,
     "Style",
     {"Hard As Nails", "Brazil", "Put Up Shutters", "Nice And Simple"}},
    {Instruction::Tempo, "Tempo", {"Slow Build Up", "Play Safe", "Steady", "Up And At 'Em!"}},
}};

int phraseCount(int list) {
    return static_cast<int>(kLists[static_cast<std::size_t>(list)].phrases.size());
}

}  // namespace

TeamTalkView TeamTalk::view() const {
    const GameState& s = m_game.state;
    TeamTalkView view;
    view.lists = kLists;
    for (int i = 0; i < kTalkInstructions; ++i) {
        const int chosen = s.teamTalk[static_cast<std::size_t>(i)];
        // A stored index outside its list shows as the first phrase: a 3 in the three-phrase
        // Tackling list reads as 0. The stored value itself is not changed.
        view.lists[static_cast<std::size_t>(i)].chosen =
            chosen >= 0 && chosen < phraseCount(i) ? chosen : 0;
    }
    view.formation = formationText(s);
    return view;
}

void TeamTalk::choose(int list, int phrase) {
    // A call with a list or phrase out of range changes nothing.
    if (list < 0 || list >= kTalkInstructions || phrase < 0 || phrase >= phraseCount(list)) {
        return;
    }
    m_game.state.teamTalk[static_cast<std::size_t>(list)] = phrase;
}

Next TeamTalk::pressDefault() {
    m_game.audio.play(Cue::Ding);
    // Returning Stay keeps the screen up, and its next view shows every list at phrase 0.
    m_game.state.teamTalk.fill(0);
    return Stay;
}

Next TeamTalk::pressContinue() {
    m_game.audio.play(Cue::Ding);
    return Screen::Squad;
}
