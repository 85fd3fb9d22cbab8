#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/game/Screen.h"

class Page;

// Moves the coach from screen to screen: leave the current page, then show the next,
// which shows the game as the press that led there left it. A page is built the first
// time it is needed, so start-up builds only the page it shows.
class Navigator {
  public:
    // A page registers itself when it is built.
    void add(Screen screen, Page* page);
    // How to build a screen's page when it is first needed.
    void setBuilder(Screen screen, std::function<Page*()> build);

    // The screen's page, built now if it has not been yet; null for a screen without one.
    Page* page(Screen screen);
    // The page if it has been built, otherwise null.
    Page* builtPage(Screen screen) const;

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
    std::map<Screen, std::function<Page*()>> m_builders;
    Page* m_current = nullptr;
};
