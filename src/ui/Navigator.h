#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/game/Screen.h"

class Page;

// Moves the coach from screen to screen: leave the current page, then show the next,
// which shows the game as the press that led there left it.
class Navigator {
  public:
    void add(Screen screen, Page* page);
    Page* page(Screen screen) const;

    // Stays where it is when next is empty or names a screen that does not exist.
    void go(Next next);

    Page* current() const { return m_current; }

    // Puts the page the coach goes to in front (the main window shows it in place).
    void setShowPage(std::function<void(Page*)> show) { m_showPage = std::move(show); }

    // Told of every page the coach arrives at, once it is in front.
    void whenArrived(std::function<void(Screen)> listener) {
        m_arrived.push_back(std::move(listener));
    }

    // Ends the run; tests put their own handler in place of quitting the application.
    void endProgram();
    void setEndProgram(std::function<void()> handler) { m_endProgram = std::move(handler); }

  private:
    std::function<void()> m_endProgram;
    std::function<void(Page*)> m_showPage;
    std::vector<std::function<void(Screen)>> m_arrived;
    std::map<Screen, Page*> m_pages;
    Page* m_current = nullptr;
};
