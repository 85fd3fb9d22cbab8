#pragma once

#include <array>

#include "game/GameState.h"
#include "squad/SquadScreen.h"
#include "ui/GameWindow.h"

class QLabel;
class QPushButton;
class SlotLabel;

// The squad screen: twelve rows in three colour bands; a name dropped on another
// name swaps the two lads.
class SquadScreenWindow final : public GameWindow {
    Q_OBJECT

  public:
    SquadScreenWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    void apply();

    struct Row {
        QPushButton* info = nullptr;
        SlotLabel* name = nullptr;
        QLabel* age = nullptr;
        QLabel* position = nullptr;
        QLabel* injury = nullptr;
    };

    SquadScreen m_squad;
    std::array<Row, kSquadSize + 1> m_rows;
    QWidget* m_reservesKey = nullptr;
    QLabel* m_coachName = nullptr;
    QLabel* m_formation = nullptr;
    QPushButton* m_main = nullptr;
};
