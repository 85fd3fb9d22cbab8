#pragma once

#include <filesystem>
#include <string>

#include "core/game/Screen.h"

struct Game;

struct TitleView {
    std::string caption;  // the game and its version
    std::string continueCaption;
    bool continueEnabled = false;
};

// The title page: a new season is set up while it is shown, then the coach goes in.
class TitleScreen {
  public:
    explicit TitleScreen(Game& game) : m_game(game) {}

    TitleView view() const;

    // A new season is wanted: the button asks the coach to wait until it is set up.
    void awaitNewGame() { m_ready = false; }
    // Sets the new season up; throws squadfile::Error, leaving the game as it was and
    // the button waiting, when the squad data file is unusable.
    void startNewGame(const std::filesystem::path& dataDirectory);

    Next pressContinue();

  private:
    Game& m_game;
    bool m_ready = false;
};
