#pragma once

#include <functional>
#include <map>

#include "game/Screen.h"

class GameWindow;

// Moves the coach from screen to screen: hide the current window, then fill and show
// the next, so the next screen sees every change the current one made.
class Navigator {
  public:
    void add(Screen screen, GameWindow* window);
    GameWindow* window(Screen screen) const;

    // Stays where it is when next is empty or names a screen that does not exist.
    void go(Next next);

    GameWindow* current() const { return m_current; }

    // Ends the run; tests put their own handler in place of quitting the application.
    void endProgram();
    void setEndProgram(std::function<void()> handler) { m_endProgram = std::move(handler); }

  private:
    std::function<void()> m_endProgram;
    std::map<Screen, GameWindow*> m_windows;
    GameWindow* m_current = nullptr;
};
