#pragma once

#include <array>
#include <string>

#include "game/Colours.h"
#include "game/GameState.h"
#include "game/Screen.h"

struct Game;

struct ReleaseRowView {
    std::string name;         // OppName
    std::string age;          // OppAge
    std::string position;     // OppPos
    std::string played;       // OppPld
    std::string scored;       // OppScrd
    std::string releaseHint;  // what the row's release button does, for assistive tools
    Rgb band;
    bool unavailable = false;  // shown with the injury picture: he cannot be released
};

struct ReleaseView {
    std::array<ReleaseRowView, kSquadSize + 1> rows;  // index = slot
    std::string signing;                              // whom the coach is signing
    std::string memo;
};

// The release screen (`Reject`): the coach picks the lad who makes room for the
// trialist chosen on the trialist screen; the two change places.
class ReleaseScreen {
  public:
    explicit ReleaseScreen(Game& game) : m_game(game) {}

    const ReleaseView& show();
    const ReleaseView& view() const { return m_view; }

    // Release(slot): the trialist takes the slot with a clean sheet, the lad joins the
    // trialist pool in his place.
    Next pressRelease(int slot);
    Next pressCancel();

  private:
    Game& m_game;
    ReleaseView m_view;
};
