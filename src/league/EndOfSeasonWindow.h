#pragma once

#include "league/EndOfSeason.h"
#include "ui/GameWindow.h"

class QLabel;
class QPushButton;
class TableGrid;
class Trophy;

// The end of the season: the champions' cup, the final table and a new season.
class EndOfSeasonWindow final : public GameWindow {
    Q_OBJECT

  public:
    EndOfSeasonWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    EndOfSeason m_end;
    Trophy* m_trophy = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_champions = nullptr;
    QLabel* m_ownFinish = nullptr;
    QLabel* m_topScorer = nullptr;
    TableGrid* m_grid = nullptr;
    QPushButton* m_newSeason = nullptr;
};
