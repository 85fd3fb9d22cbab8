#pragma once

#include <QString>
#include <memory>
#include <vector>

struct Game;
class GameWindow;
class Navigator;
class TitlepageWindow;

// Builds every window of the game once and registers it with the navigator.
class ScreenSet {
  public:
    ScreenSet(Game& game, Navigator& navigator, const QString& dataPath);
    ~ScreenSet();

    TitlepageWindow* titlepage() const { return m_titlepage; }

  private:
    std::vector<std::unique_ptr<GameWindow>> m_windows;
    TitlepageWindow* m_titlepage = nullptr;
};
