#pragma once

#include <array>
#include <string>

#include "game/Colours.h"
#include "game/GameState.h"
#include "game/Screen.h"

struct Game;

// Recounts DefenderCount, MidfieldCount and ForwardCount from the starting six. Only an
// upper-case D, M or F counts, so the keeper (and a position written in lower case)
// counts nowhere.
void countFormation(GameState& state);

// The counts as the screens write them: " 2- 2- 1".
std::string formationText(const GameState& state);

// The background of a slot's row: starting six, substitutes, reserves.
Rgb bandColour(int slot);

struct SquadRowView {
    std::string name;         // PName
    std::string age;          // PAge
    std::string position;     // PPos
    std::string profileHint;  // what the row's info button does, for assistive tools
    Rgb band;
    bool visible = true;         // PName, PAge, PPos and inf
    bool injuryVisible = false;  // INJPIC
};

struct SquadView {
    std::array<SquadRowView, kSquadSize + 1> rows;  // index = slot
    std::string coachName;
    std::string formation;
    std::string mainCaption = "Main Menu";
    int mainPoints = 8;
};

// The squad screen (`Thelads`): the twelve lads in slot order, team selection by
// dropping one name on another, and the way out to the menu or back to the match.
class SquadScreen {
  public:
    explicit SquadScreen(Game& game) : m_game(game) {}

    // Fill: runs on every showing and after every drop.
    const SquadView& show();
    const SquadView& view() const { return m_view; }

    Next pressTeamTalk();
    Next pressMatchInfo();
    Next pressInfo(int slot);
    // The leaving check: no lad who cannot play may stand in slots 1 to 9.
    Next pressMainMenu();

    // The lad of slot source was dropped on the name of slot target: the two change
    // places, and in substitution mode the substitute who came on is counted.
    void dropName(int source, int target);

  private:
    Game& m_game;
    SquadView m_view;
};
