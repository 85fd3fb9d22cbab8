/*
 * Declares the squad statistics window, which owns a SquadStats model and one Row of labels per
 * slot that apply() fills from the model's view.
 */
#pragma once

#include <array>

#include "game/GameState.h"
#include "squad/SquadStats.h"
#include "ui/GameWindow.h"

class QLabel;

// The squad statistics: one table of the season's figures with the prospects pictures.
class SquadStatsWindow final : public GameWindow {
    Q_OBJECT

  public:
    SquadStatsWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    void apply();

    struct Row {
        QLabel* name = nullptr;
        QLabel* played = nullptr;
        QLabel* assists = nullptr;
        QLabel* scored = nullptr;
        QLabel* mom = nullptr;
        QLabel* avRating = nullptr;
        QLabel* picture = nullptr;
    };

    SquadStats m_stats;
    // Indexed by slot like SquadStatsView::rows; entry 0 is never built.
    std::array<Row, kSquadSize + 1> m_rows;
};
