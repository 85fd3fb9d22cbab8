#pragma once

#include <string>
#include <vector>

#include "game/Screen.h"

struct Game;
struct GameState;

// One labelled value of the profile: the prompt's object name and caption, the value
// control's object name and what it shows.
struct ProfileField {
    std::string promptName;
    std::string prompt;
    std::string valueName;
    std::string value;
};

struct ProfileView {
    std::string name;  // Infoname
    // Age, birthplace, position, nickname, then the season figures.
    std::vector<ProfileField> details;
    // The twelve ratings.
    std::vector<ProfileField> ratings;
    std::string picture;  // infopic: the portrait's file name in the data directory
    std::string mood;     // infomorale
};

// How the lad in a slot feels this week, or why he cannot play. An available lad's
// sentence is drawn afresh each time; an unavailable lad's stays all week.
std::string moodSentence(Game& game, int slot);

// The player profile (`Plyinfo`) of the lad in the slot whose info button was pressed.
class PlayerProfile {
  public:
    // The view starts with every prompt in place and every value empty.
    explicit PlayerProfile(Game& game);

    const ProfileView& show();
    const ProfileView& view() const { return m_view; }

    Next pressContinue();

  private:
    Game& m_game;
    ProfileView m_view;
};
