#pragma once

#include <array>
#include <string>

#include "game/Colours.h"
#include "game/Screen.h"

struct Game;

struct ClubinfoRow {
    std::string name;
    std::string age;
    std::string position;
    std::string played;
    std::string scored;
    Rgb background;
};

// The opposition squad with its season's figures, and the club's two strips.
struct ClubinfoView {
    std::array<ClubinfoRow, 13> rows;  // 1..12
    std::string homeStrip;
    std::string awayStrip;
};

// The opposition squad: one squad stands for every opposing club.
class Clubinfo {
  public:
    explicit Clubinfo(Game& game) : m_game(game) {}

    const ClubinfoView& show();
    const ClubinfoView& view() const { return m_view; }

    Next pressContinue();

  private:
    Game& m_game;
    ClubinfoView m_view;
};
