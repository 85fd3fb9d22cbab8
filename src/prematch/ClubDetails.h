#pragma once

#include <array>
#include <string>

#include "game/Colours.h"
#include "game/Screen.h"

struct Game;

struct ClubDetailsRow {
    std::string team;
    std::string sponsor;
    std::string coach;
    Rgb background;
};

// The ten clubs of the league in club order, the own club first.
struct ClubDetailsView {
    std::array<ClubDetailsRow, 11> rows;  // 1..10
    std::string message;
    std::string ownClubButton;   // picture of the button beside the own club
    std::string oppSquadButton;  // picture of the button beside club 2
};

// The club directory: full names, sponsors and coaches; leads to the opposition squad.
class ClubDetails {
  public:
    explicit ClubDetails(Game& game) : m_game(game) {}

    const ClubDetailsView& show();
    const ClubDetailsView& view() const { return m_view; }

    Next pressContinue();
    Next pressOppSquad();

    // The own-club button explains itself only while it is held down.
    Next pressOwnTeam();
    void releaseOwnTeam();

  private:
    Game& m_game;
    ClubDetailsView m_view;
};
