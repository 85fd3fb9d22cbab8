#pragma once

#include <array>
#include <string>

#include "core/game/GameState.h"
#include "core/game/RowRole.h"
#include "core/game/Screen.h"

struct Game;

struct ClubDirectoryRow {
    std::string team;
    std::string sponsor;
    std::string coach;
    RowRole role = RowRole::OddLine;
};

// The ten clubs of the league in club order, the own club first.
struct ClubDirectoryView {
    std::array<ClubDirectoryRow, kClubCount + 1> rows;  // 1..10
    std::string message;
    std::string ownClubButton;     // picture of the button beside the own club
    std::string oppositionButton;  // picture of the button beside club 2
};

// The club directory: full names, sponsors and coaches; leads to the opposition squad.
class ClubDirectory {
  public:
    explicit ClubDirectory(Game& game) : m_game(game) {}

    ClubDirectoryView view() const;

    Next pressContinue();
    Next pressOppositionSquad();

    // The own-club button explains itself only while it is held down.
    Next pressOwnClub();
    void releaseOwnClub() { m_ownClubHeld = false; }

  private:
    Game& m_game;
    bool m_ownClubHeld = false;
};
