#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/Screen.h"

struct Game;

// One of the six instructions: its heading, its list of phrases and where it stands
// on the screen (three rows of two).
struct TalkList {
    std::string headingName;  // the heading label's object name
    std::string heading;
    std::string listName;  // the list's object name
    std::vector<std::string> phrases;
    int row = 0;
    int side = 0;  // 0 left, 1 right
    int chosen = 0;
};

inline constexpr int kTalkLists = 6;

struct TeamTalkView {
    // In the order the choices are kept: Tackcbo, Passcbo, Markcbo, Shootcbo, Stylecbo,
    // Pacecbo.
    std::array<TalkList, kTalkLists> lists;
    std::string formation;
};

// The team talk (`TeamTalk`): six instructions the coach picks from. The choices are
// kept in the game state, so they stay from visit to visit and week to week.
class TeamTalk {
  public:
    explicit TeamTalk(Game& game);

    // The choices as they stand, and the formation of the starting six as it is now.
    const TeamTalkView& show();
    const TeamTalkView& view() const { return m_view; }

    // The coach picked a phrase in one of the lists.
    void choose(int list, int phrase);

    Next pressDefault();
    Next pressContinue();

  private:
    Game& m_game;
    TeamTalkView m_view;
};
