#pragma once

#include <array>

#include "core/game/GameState.h"
#include "core/squad/SquadScreen.h"
#include "ui/Page.h"

class BandedGrid;
class QLabel;
class QPushButton;
class SlotLabel;

// The squad screen: twelve rows in three colour bands; a name dropped on another
// name swaps the two lads.
class SquadPage final : public Page {
    Q_OBJECT

  public:
    explicit SquadPage(const PageContext& context);

  protected:
    void arrive() override;
    void showView() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Team selection by keyboard: the first name chosen is picked up, the second swaps
    // the two, as a drop of one on the other does.
    void choose(int slot);
    void step(int slot, int direction);
    void putBack();

    struct Row {
        QPushButton* profile = nullptr;
        SlotLabel* name = nullptr;
        QLabel* injury = nullptr;
    };

    SquadScreen m_squad;
    BandedGrid* m_grid = nullptr;
    std::array<Row, kSquadSize + 1> m_rows;
    QWidget* m_reservesKey = nullptr;
    QLabel* m_coachName = nullptr;
    QLabel* m_formation = nullptr;
    QPushButton* m_leave = nullptr;
    int m_picked = 0;  // the slot picked up by keyboard, 0 when none
};
