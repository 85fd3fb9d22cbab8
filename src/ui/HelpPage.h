#pragma once

#include <QWidget>

class QPushButton;

// How to Play, shown in the main window over whichever page the coach was on.
class HelpPage final : public QWidget {
    Q_OBJECT

  public:
    explicit HelpPage(QWidget* parent = nullptr);

  signals:
    void closed();
};
