#include "ui/GameWindow.h"

#include <QCloseEvent>
#include <QScreen>
#include <algorithm>

#include "game/Game.h"
#include "ui/Navigator.h"

GameWindow::GameWindow(Game& game, Navigator& navigator, Screen screen, const char* objectName,
                       const QString& title)
    : QWidget(nullptr), m_game(game), m_navigator(navigator), m_screen(screen) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    setAttribute(Qt::WA_StyledBackground);
    navigator.add(screen, this);
}

void GameWindow::enter(const QWidget* previous) {
    setEnabled(true);
    fill();
    if (!m_sized) {
        adjustSize();
        m_sized = true;
    }
    if (previous != nullptr && previous != this) {
        // One screen follows another in the same place, so the game feels like one window,
        // but never with its title bar off the screen.
        QRect frame = frameGeometry();
        frame.moveCenter(previous->frameGeometry().center());
        if (const QScreen* screen = previous->screen()) {
            const QRect area = screen->availableGeometry();
            frame.moveRight(std::min(frame.right(), area.right()));
            frame.moveBottom(std::min(frame.bottom(), area.bottom()));
            frame.moveLeft(std::max(frame.left(), area.left()));
            frame.moveTop(std::max(frame.top(), area.top()));
        }
        move(frame.topLeft());
    }
    show();
    raise();
    activateWindow();
}

void GameWindow::leave() {
    // A hidden window still receives the clicks the window system had already queued
    // for it (a quick double click on a slow machine): a screen that has been left takes
    // no more presses, or the week's results would be processed twice.
    setEnabled(false);
    hide();
}

QString GameWindow::dataPath() const {
    return QString::fromStdString(m_game.state.dataPath);
}

void GameWindow::go(Next next) {
    m_navigator.go(next);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // Nothing is saved: closing any screen ends the run. (Moving on hides a window and
    // never closes it.)
    event->accept();
    m_navigator.endProgram();
}
