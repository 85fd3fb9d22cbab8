#pragma once

#include <QString>
#include <memory>

#include "ui/Dialogs.h"

struct Game;
class GameSettings;
class HelpPage;
class MainWindow;
class Navigator;
class TitlePage;

// The game's window with the title page in it and every other page registered with the
// navigator, to be built on its first visit; and the menu's commands wired to them.
class PageSet {
  public:
    PageSet(Game& game, Navigator& navigator, GameSettings& settings, const QString& dataPath);
    ~PageSet();

    MainWindow* window() const { return m_window.get(); }
    TitlePage* titlePage() const { return m_titlePage; }
    // How to Play, built the first time it is asked for.
    HelpPage* helpPage();
    Dialogs& dialogs() { return m_dialogs; }

    // The title page comes up and a new season is set up behind it.
    void beginNewSeason();

  private:
    Navigator& m_navigator;
    Dialogs m_dialogs;
    std::unique_ptr<MainWindow> m_window;
    TitlePage* m_titlePage = nullptr;
    HelpPage* m_helpPage = nullptr;
};
