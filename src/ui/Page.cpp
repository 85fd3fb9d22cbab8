#include "ui/Page.h"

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

void Page::enter() {
    setEnabled(true);
    arrive();
    refresh();
}

void Page::leave() {
    // The window system can still deliver clicks it had queued for the page (a quick
    // double click on a slow machine): a page that has been left takes no more presses,
    // or the week's results would be processed twice.
    setEnabled(false);
}

void Page::go(Next next) {
    if (next) {
        m_navigator.go(next);
    } else {
        refresh();
    }
}
