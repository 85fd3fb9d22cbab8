#pragma once

#include "league/LeagueTable.h"
#include "ui/GameWindow.h"

class QLabel;
class TableGrid;

// The league table with its four ways on: fixtures, main menu, squad and clubs.
class LeagueTableWindow final : public GameWindow {
    Q_OBJECT

  public:
    LeagueTableWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    LeagueTable m_table;
    QLabel* m_heading = nullptr;
    QLabel* m_progress = nullptr;
    TableGrid* m_grid = nullptr;
};
