#include "ui/Page.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "ui/Keyboard.h"
#include "ui/Navigator.h"

Page::Page(const PageContext& context, Screen screen, const QString& caption)
    : QWidget(nullptr),
      m_game(context.game),
      m_navigator(context.navigator),
      m_dialogs(context.dialogs),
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

void Page::focusFirst() {
    if (m_leading != nullptr && m_leading->isEnabled() && m_leading->isVisible()) {
        m_leading->setFocus(Qt::OtherFocusReason);
    } else {
        focusNextChild();
    }
}

void Page::refresh() {
    showView();
    // Captions may have changed: their access keys follow them.
    ui::giveAccessKeys(this);
}

void Page::keyPressEvent(QKeyEvent* event) {
    const auto pressable = [](QAbstractButton* button) {
        return button != nullptr && button->isEnabled() && button->isVisible();
    };
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
            QAbstractButton* button = pressable(focused) ? focused : m_leading;
            if (pressable(button)) {
                button->click();
                return;
            }
            break;
        }
        case Qt::Key_Escape:
            // Back where there is a way back; never out of the game.
            if (pressable(m_back)) {
                m_back->click();
            }
            event->accept();
            return;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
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
