/*
 * Shows and rearranges the squad. The first six slots are starters, the next three are
 * substitutes, and the rest are reserves. show counts the starters' formation, fills one row per
 * slot and sets the main button. dropName swaps two slots and then calls show again. In
 * substitution mode, set in the shared state, only the match-day squad can be moved, and moves
 * record substitutes used and appearances. The press methods play a cue and return the next
 * screen; the info button also records the slot whose profile should open.
 */
#include "squad/SquadScreen.h"

#include <utility>

#include "game/Game.h"
#include "game/MainMenu.h"
#include "game/Text.h"

namespace {

constexpr int kLastStarter = 6;
constexpr int kLastSubstitute = 9;

bool isSlot(int slot) {
    return slot >= 1 && slot <= kSquadSize;
}

}  // namespace

// Only the first letter of a starter's position counts. For example, D, D, M, M, M and F give
// 2-3-1, and a position starting with any other letter, or an empty one, is not counted.
void countFormation(GameState& state) {
    state.defenderCount = 0;
    state.midfieldCount = 0;
    state.forwardCount = 0;
    for (int slot = 1; slot <= kLastStarter; ++slot) {
        const std::string& position = state.squad[slot].squadData[col::Position];
        const char first = position.empty() ? '\0' : position.front();
        if (first == 'D') {
            ++state.defenderCount;
        } else if (first == 'M') {
            ++state.midfieldCount;
        } else if (first == 'F') {
            ++state.forwardCount;
        }
    }
}

std::string formationText(const GameState& state) {
    return text::number(state.defenderCount) + "-" + text::number(state.midfieldCount) + "-" +
           text::number(state.forwardCount);
}

// Slots 1 to 6 are blue, 7 to 9 yellow and the rest orange.
Rgb bandColour(int slot) {
    if (slot <= kLastStarter) {
        return colours::LightBlue;
    }
    return slot <= kLastSubstitute ? colours::LightYellow : colours::LightOrange;
}

const SquadView& SquadScreen::show() {
    GameState& s = m_game.state;
    countFormation(s);
    m_view.formation = formationText(s);
    m_view.coachName = s.ownCoachName();

    const bool subsMode = s.subsMode != 0;
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        const SquadSlot& lad = s.squad[slot];
        SquadRowView& row = m_view.rows[slot];
        row.band = bandColour(slot);
        // During a match only the match-day squad can be seen (and so moved), and
        // nobody in it can be unavailable.
        row.visible = !subsMode || slot <= kLastSubstitute;
        row.injuryVisible = !subsMode && lad.squadUnavailable == 1;
        row.name = " " + lad.squadData[col::Name];
        row.age = " " + lad.squadData[col::Age];
        row.position = " " + lad.squadData[col::Position];
        row.profileHint = "Profile of " + lad.squadData[col::Name];
    }

    if (subsMode) {
        m_view.mainCaption = "Continue";
    } else {
        m_view.mainCaption = "Main Menu";
        // Outside a match, each show resets the main button's points to 8, after pressMainMenu has
        // shrunk them to 6 for its warning. In substitution mode the points are left as they were.
        m_view.mainPoints = 8;
    }
    return m_view;
}

Next SquadScreen::pressTeamTalk() {
    m_game.audio.play(Cue::Ding);
    return Screen::TeamTalk;
}

Next SquadScreen::pressMatchInfo() {
    m_game.audio.play(Cue::Ding);
    return Screen::MatchInfo;
}

Next SquadScreen::pressInfo(int slot) {
    m_game.audio.play(Cue::Ding);
    if (!isSlot(slot)) {
        return Stay;
    }
    m_game.state.profileSlot = slot;
    return Screen::Plyinfo;
}

Next SquadScreen::pressMainMenu() {
    m_game.audio.play(Cue::Ding);
    GameState& s = m_game.state;
    // An invalid team keeps the screen open and turns the main button into a warning instead of
    // navigating.
    if (!teamIsValid(s)) {
        m_view.mainPoints = 6;
        m_view.mainCaption = "Player Unavailable";
        m_game.audio.play(Cue::Wrong);
        return Stay;
    }
    if (s.subsMode == 1) {
        return Screen::TheMatch;
    }
    // Reached only when substitution mode is not 1, so it returns the state to normal squad mode.
    s.subsMode = 0;
    return Screen::Main;
}

void SquadScreen::dropName(int source, int target) {
    GameState& s = m_game.state;
    const bool subsMode = s.subsMode == 1;
    const int lastShown = subsMode ? kLastSubstitute : kSquadSize;
    // Outside the shown slots, or outside 1 to kSquadSize, the drop is ignored without a sound.
    if (!isSlot(source) || !isSlot(target) || source > lastShown || target > lastShown) {
        return;
    }
    m_game.audio.play(Cue::Ding);
    // A move that starts from a substitute slot marks that substitute as used. For example,
    // dragging from slot 8 sets subUsed[2], whichever slot the lad lands in.
    if (subsMode && source > kLastStarter && source <= kLastSubstitute) {
        s.subUsed[source - kLastStarter] = 1;
    }
    std::swap(s.squad[target], s.squad[source]);
    if (subsMode) {
        // A lad on the pitch has played in this match: the starters were counted at
        // kick-off, and a lad brought on is counted once, however often he is moved.
        for (int slot = 1; slot <= kLastStarter; ++slot) {
            SquadSlot& lad = s.squad[slot];
            if (!lad.playedThisMatch) {
                lad.squadPlayed += 1;
                lad.playedThisMatch = true;
            }
        }
    }
    // Rebuilding the view refreshes the formation and every row after the swap.
    show();
}
