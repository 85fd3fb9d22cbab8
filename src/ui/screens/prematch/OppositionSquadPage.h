#pragma once

#include "core/prematch/OppositionSquad.h"
#include "ui/Page.h"

class BandedGrid;
class QLabel;

// The opposition squad as a table, with the home and away strips beside it.
class OppositionSquadPage final : public Page {
    Q_OBJECT

  public:
    explicit OppositionSquadPage(const PageContext& context);

  protected:
    void showView() override;

  private:
    OppositionSquad m_squad;
    BandedGrid* m_grid = nullptr;
    QLabel* m_homeStrip = nullptr;
    QLabel* m_awayStrip = nullptr;
};
