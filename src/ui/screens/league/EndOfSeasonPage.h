#pragma once

#include "core/league/EndOfSeason.h"
#include "ui/Page.h"

class BandedGrid;
class QLabel;
class QPushButton;

// The end of the season: the cup, the champions, the own club's finish, the top
// scorer and the final table.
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
    QPushButton* m_newSeason = nullptr;
};
