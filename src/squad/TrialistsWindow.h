#pragma once

#include <array>

#include "squad/Trialists.h"
#include "ui/GameWindow.h"

class QLabel;
class QPushButton;

// The trialist screen: three lads training with the club, each with a sign button.
class TrialistsWindow final : public GameWindow {
    Q_OBJECT

  public:
    TrialistsWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    void apply();

    struct Row {
        QLabel* name = nullptr;
        QLabel* age = nullptr;
        QLabel* position = nullptr;
        QLabel* prospects = nullptr;
        QPushButton* sign = nullptr;
    };

    Trialists m_trialists;
    std::array<Row, 4> m_rows;
    QLabel* m_memo = nullptr;
};
