#pragma once

#include <array>
#include <string>

#include "core/game/GameState.h"
#include "core/game/RowRole.h"
#include "core/game/Screen.h"

struct Game;

struct ReleaseRowView {
    std::string name;
    std::string age;
    std::string position;
    std::string played;
    std::string scored;
    std::string releaseHint;  // what the row's release button does, for assistive tools
    RowRole role = RowRole::Starter;
    bool unavailable = false;  // shown with the injury mark: he cannot be released
};

struct ReleaseView {
    std::array<ReleaseRowView, kSquadSize + 1> rows;  // index = slot
    std::string signing;                              // whom the coach is signing
    std::string memo;
};

// The coach picks the lad who makes room for the trialist chosen on the trialist
// screen; the two change places.
class Release {
  public:
    explicit Release(Game& game) : m_game(game) {}

    ReleaseView view() const;

    // The refusal stands until the screen comes up again.
    void clearRefusal() { m_refused = false; }

    // What the coach is asked before the lad in the slot goes: empty when the press would
    // be refused anyway (a lad who cannot play, or nobody to sign).
    std::string question(int slot) const;

    // The trialist takes the slot with a clean sheet, the lad joins the trialist pool in
    // his place.
    Next pressRelease(int slot);
    Next pressCancel();

  private:
    Game& m_game;
    bool m_refused = false;
};
