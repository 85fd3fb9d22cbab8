#include "ui/PressGuard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

PressGuard::PressGuard(QWidget* area) : QObject(area), m_area(area) {
    // A press goes to the widget under the pointer; only the application sees them all.
    QCoreApplication::instance()->installEventFilter(this);
}

PressGuard::~PressGuard() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void PressGuard::pageChanged() {
    m_changedAt = m_lastPress;
    m_guarding = m_lastPress != 0;
}

bool PressGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !m_area->isAncestorOf(widget)) {
        return false;
    }
    const quint64 at = static_cast<QMouseEvent*>(event)->timestamp();
    if (m_guarding && at >= m_changedAt) {
        const auto interval =
            static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        if (at - m_changedAt < interval) {
            return true;  // the rest of the click that brought this page up
        }
        m_guarding = false;
    }
    m_lastPress = at;
    return false;
}
