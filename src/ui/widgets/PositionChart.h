#pragma once

#include <QWidget>
#include <array>

#include "core/game/GameState.h"

// The own club's place in the league after each round: first at the top, tenth at the
// bottom, a round to each step across. Painted, so it is sharp at any size and needs
// nothing beyond the widgets every page uses.
class PositionChart final : public QWidget {
    Q_OBJECT

  public:
    using Positions = std::array<int, kRounds + 1>;  // by round from 1; 0: not played

    explicit PositionChart(QWidget* parent);

    void setPositions(const Positions& positions);
    const Positions& positions() const { return m_positions; }

    QSize sizeHint() const override { return {380, 210}; }
    QSize minimumSizeHint() const override { return {300, 160}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Positions m_positions{};
};
