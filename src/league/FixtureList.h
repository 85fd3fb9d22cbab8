#pragma once

#include <array>
#include <string>

#include "game/Colours.h"
#include "game/Screen.h"

struct Game;

// The own club's eighteen fixtures, by round (1..18; index 0 unused): rounds 1 to 9
// in the left column and 10 to 18 in the right, each opponent beside its score.
struct FixtureListView {
    std::string firstHalf = "Rounds 1 to 9";
    std::string secondHalf = "Rounds 10 to 18";
    std::array<std::string, 19> opponent;
    std::array<std::string, 19> result;
    std::array<Rgb, 19> band{};
};

// The fixture list, refreshed each time it is shown.
class FixtureList {
  public:
    explicit FixtureList(Game& game) : m_game(game) {}

    // The window names round r's opponent label Label(19 - r): Label18 holds round 1
    // at the top of the left column and Label1 round 18 at the foot of the right.
    static int labelNumber(int round) { return 19 - round; }

    const FixtureListView& show();
    const FixtureListView& view() const { return m_view; }

    Next pressContinue();

  private:
    Game& m_game;
    FixtureListView m_view;
};
