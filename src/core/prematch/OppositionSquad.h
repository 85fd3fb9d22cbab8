#pragma once

#include <array>
#include <string>

#include "core/game/GameState.h"
#include "core/game/RowRole.h"
#include "core/game/Screen.h"

struct Game;

struct OppositionRow {
    std::string name;
    std::string age;
    std::string position;
    std::string played;
    std::string scored;
    RowRole role = RowRole::OddLine;
};

// The opposition squad with its season's figures, and the club's two strips.
struct OppositionSquadView {
    std::array<OppositionRow, kSquadSize + 1> rows;  // 1..12
    std::string homeStrip;
    std::string awayStrip;
};

// The opposition squad: one squad stands for every opposing club.
class OppositionSquad {
  public:
    explicit OppositionSquad(Game& game) : m_game(game) {}

    OppositionSquadView view() const;

    Next pressContinue();

  private:
    Game& m_game;
};
