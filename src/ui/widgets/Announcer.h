#pragma once

#include <QLabel>

// Speaks through a screen reader what changes on a page without the keyboard being
// there: the match's commentary, its phases and its goals. It shows nothing on the
// page; to the screen reader it is an alert that comes up with each new message.
class Announcer final : public QLabel {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& message);
};
