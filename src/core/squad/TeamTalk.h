#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game/GameState.h"
#include "core/game/Screen.h"

struct Game;

// The six instructions, in the order their choices are kept.
enum class Instruction { Tackling, Passing, Marking, Shooting, Style, Tempo };

struct TalkList {
    Instruction instruction;
    std::string heading;
    std::vector<std::string> phrases;
    int chosen = 0;
};

struct TeamTalkView {
    std::array<TalkList, kTalkInstructions> lists;  // by Instruction
    std::string formation;
};

// The team talk: six instructions the coach picks from. The choices are kept in the
// game, so they stay from visit to visit and week to week.
class TeamTalk {
  public:
    explicit TeamTalk(Game& game) : m_game(game) {}

    // The choices as they stand, and the formation of the starting six as it is now.
    TeamTalkView view() const;

    // The coach picked a phrase in one of the lists.
    void choose(int list, int phrase);

    Next pressDefault();
    Next pressContinue();

  private:
    Game& m_game;
};
