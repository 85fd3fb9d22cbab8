#pragma once

#include <QString>
#include <memory>

#include "app/PageSet.h"
#include "ui/Navigator.h"
#include "ui/SaveStore.h"
#include "ui/SeasonKeeper.h"

class GameSettings;
struct Game;

// One run of the game: the window with every page, and the season kept on disk. On
// start the title page offers the kept season, or sets a new one up.
class Session {
  public:
    Session(Game& game, GameSettings& settings, const QString& dataPath, SaveStore store);

    // Puts the title page up; once it has been drawn, a kept season is put into the game
    // to be gone on with, or one that cannot be used is moved aside, the player told, and
    // a new season begun.
    void start();

    PageSet& pages() { return *m_pages; }
    Navigator& navigator() { return m_navigator; }
    SaveStore& store() { return m_store; }

  private:
    bool resumeKeptSeason();

    Game& m_game;
    Navigator m_navigator;
    SaveStore m_store;
    std::unique_ptr<PageSet> m_pages;
    std::unique_ptr<SeasonKeeper> m_keeper;
};
