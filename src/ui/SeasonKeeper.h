#pragma once

#include <QString>

#include "core/game/Screen.h"

class Dialogs;
class SaveStore;
struct Game;

// Keeps the season on disk: when the main menu or one of a week's closing pages comes
// up, once a new season has been set up, and when the program closes between matches.
class SeasonKeeper {
  public:
    SeasonKeeper(Game& game, SaveStore& store, Dialogs& dialogs)
        : m_game(game), m_store(store), m_dialogs(dialogs) {}

    void arrived(Screen screen);
    void newSeasonReady();
    // The program is closing with this page in front; no box is put up now.
    void closing(Screen screen);

  private:
    void keep(Screen resumeAt, bool mayTell);

    Game& m_game;
    SaveStore& m_store;
    Dialogs& m_dialogs;
    bool m_toldOfFailure = false;
};
