#pragma once

#include "core/league/EndOfSeason.h"
#include "ui/Page.h"

class BandedGrid;
class PositionChart;
class QLabel;
class QPushButton;
class SeasonHistoryGrid;

// The end of the season: the cup, the champions, the own club's finish, the top
// scorer and the final table, with the club's place round by round and the seasons
// gone by.
class EndOfSeasonPage final : public Page {
    Q_OBJECT

  public:
    explicit EndOfSeasonPage(const PageContext& context);

  signals:
    // The coach wants another season; the title page sets it up.
    void newSeasonChosen();

  protected:
    void showView() override;

  private:
    EndOfSeason m_end;
    QLabel* m_heading = nullptr;
    QLabel* m_champions = nullptr;
    QLabel* m_ownFinish = nullptr;
    QLabel* m_topScorer = nullptr;
    BandedGrid* m_grid = nullptr;
    QLabel* m_chartHeading = nullptr;
    PositionChart* m_chart = nullptr;
    QLabel* m_historyHeading = nullptr;
    SeasonHistoryGrid* m_history = nullptr;
    QPushButton* m_newSeason = nullptr;
};
