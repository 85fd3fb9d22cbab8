#pragma once

#include <string>
#include <vector>

#include "core/game/Screen.h"

struct Game;

// One labelled value of the profile.
struct ProfileField {
    std::string prompt;
    std::string value;
};

struct ProfileView {
    std::string name;
    // Age, birthplace, position, nickname, then the season figures.
    std::vector<ProfileField> details;
    // The twelve ratings.
    std::vector<ProfileField> ratings;
    std::string picture;  // the portrait's file name in the data directory
    std::string mood;
};

// How the lad in a slot feels this week, or why he cannot play. An available lad's
// sentence is drawn afresh each time; an unavailable lad's stays all week.
std::string moodSentence(Game& game, int slot);

// The profile of the lad whose profile button was pressed on the squad screen.
class PlayerProfile {
  public:
    explicit PlayerProfile(Game& game) : m_game(game) {}

    ProfileView view() const;

    Next pressContinue();

  private:
    Game& m_game;
};
