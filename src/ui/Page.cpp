#include "ui/Page.h"

#include <QCloseEvent>
#include <QScreen>
#include <algorithm>

#include "ui/Navigator.h"

Page::Page(const PageContext& context, Screen screen, const QString& caption)
    : QWidget(nullptr),
      m_game(context.game),
      m_navigator(context.navigator),
      m_screen(screen),
      m_dataPath(context.dataPath) {
    setObjectName(QStringLiteral("page"));
    setWindowTitle(caption);
    setAttribute(Qt::WA_StyledBackground);
    context.navigator.add(screen, this);
}

void Page::enter(const QWidget* previous) {
    setEnabled(true);
    arrive();
    refresh();
    if (!m_sized) {
        adjustSize();
        m_sized = true;
    } else {
        // Grow to fit a longer name rather than cut it off.
        resize(size().expandedTo(sizeHint()));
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

void Page::leave() {
    // A hidden window still receives the clicks the window system had already queued
    // for it (a quick double click on a slow machine): a page that has been left takes
    // no more presses, or the week's results would be processed twice.
    setEnabled(false);
    hide();
}

void Page::go(Next next) {
    if (next) {
        m_navigator.go(next);
    } else {
        refresh();
    }
}

void Page::closeEvent(QCloseEvent* event) {
    // Closing any screen ends the run. (Moving on hides a page and never closes it.)
    event->accept();
    m_navigator.endProgram();
}
