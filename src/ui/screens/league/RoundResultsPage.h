#pragma once

#include "core/league/RoundResults.h"
#include "ui/Page.h"

class BandedGrid;
class QLabel;

// The five results of the round just played, the own match at the foot.
class RoundResultsPage final : public Page {
    Q_OBJECT

  public:
    explicit RoundResultsPage(const PageContext& context);

  protected:
    void showView() override;

  private:
    RoundResults m_results;
    QLabel* m_heading = nullptr;
    BandedGrid* m_grid = nullptr;
    QLabel* m_notFound = nullptr;
};
