#pragma once

#include <array>
#include <string>

#include "core/game/GameState.h"
#include "core/game/RowRole.h"
#include "core/game/Screen.h"

struct Game;

struct SquadRowView {
    std::string name;
    std::string age;
    std::string position;
    std::string profileHint;  // what the row's profile button does, for assistive tools
    std::string spoken;       // the row as a screen reader reads it
    RowRole role = RowRole::Starter;
    bool visible = true;
    bool unavailable = false;  // the injury mark
};

struct SquadView {
    std::array<SquadRowView, kSquadSize + 1> rows;  // index = slot
    std::string coachName;
    std::string formation;
    std::string leaveCaption;   // back to the menu, or to the match in substitution mode
    bool leaveRefused = false;  // the caption is the refusal, written small
};

// The squad screen: the twelve lads in slot order, team selection by swapping two
// lads, and the way out to the menu or back to the match.
class SquadScreen {
  public:
    explicit SquadScreen(Game& game) : m_game(game) {}

    SquadView view() const;

    // The refusal stands until the screen comes up again or a lad is moved.
    void clearRefusal() { m_refused = false; }

    Next pressTeamTalk();
    Next pressScoutingLetter();
    // Opens the profile of the lad in the slot, with how he feels this week.
    Next pressProfile(int slot);
    // The leaving check: no lad who cannot play may stand in slots 1 to 9.
    Next pressLeave();

    // The lads of two slots change places (a name dropped on another, or moved by
    // keyboard); in substitution mode a lad who comes on is counted.
    void swapLads(int source, int target);

  private:
    Game& m_game;
    bool m_refused = false;
};
