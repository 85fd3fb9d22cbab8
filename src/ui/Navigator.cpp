#include "ui/Navigator.h"

#include <QCoreApplication>

#include "ui/GameWindow.h"

void Navigator::endProgram() {
    if (m_endProgram) {
        m_endProgram();
    } else {
        QCoreApplication::quit();
    }
}

void Navigator::add(Screen screen, GameWindow* window) {
    m_windows[screen] = window;
}

GameWindow* Navigator::window(Screen screen) const {
    const auto found = m_windows.find(screen);
    return found == m_windows.end() ? nullptr : found->second;
}

void Navigator::go(Next next) {
    if (!next) {
        return;
    }
    GameWindow* target = window(*next);
    if (target == nullptr) {
        return;
    }
    GameWindow* previous = m_current;
    if (previous != nullptr && previous != target) {
        previous->leave();
    }
    m_current = target;
    target->enter(previous);
}
