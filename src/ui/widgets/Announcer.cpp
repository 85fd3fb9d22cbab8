#include "ui/widgets/Announcer.h"

#include <QAccessible>

Announcer::Announcer(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("announcer"));
    setTextFormat(Qt::PlainText);
    setFixedSize(1, 1);
    setFocusPolicy(Qt::NoFocus);
    hide();  // until there is something to say
}

void Announcer::announce(const QString& message) {
    if (message.isEmpty()) {
        return;
    }
    setText(message);
    setAccessibleName(message);
    if (!QAccessible::isActive()) {
        return;  // nobody listening: the alert need not come up
    }
    // An alert that comes up again is read again, even when it says the same as before.
    hide();
    show();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}
