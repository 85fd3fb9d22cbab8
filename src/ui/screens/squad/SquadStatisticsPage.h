#pragma once

#include <array>

#include "core/game/GameState.h"
#include "core/squad/SquadStatistics.h"
#include "ui/Page.h"

class BandedGrid;
class QLabel;

// The season figures of the twelve lads, with their prospects.
class SquadStatisticsPage final : public Page {
    Q_OBJECT

  public:
    explicit SquadStatisticsPage(const PageContext& context);

  protected:
    void showView() override;

  private:
    SquadStatistics m_statistics;
    BandedGrid* m_grid = nullptr;
    std::array<QLabel*, kSquadSize + 1> m_prospects{};
};
