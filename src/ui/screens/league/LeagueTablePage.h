#pragma once

#include "core/league/LeagueTable.h"
#include "ui/Page.h"

class BandedGrid;
class QLabel;

// The league table, with the ways to the fixtures, the squad's statistics, the club
// directory and the seasons gone by.
class LeagueTablePage final : public Page {
    Q_OBJECT

  public:
    explicit LeagueTablePage(const PageContext& context);

  protected:
    void showView() override;

  private:
    LeagueTable m_table;
    QLabel* m_heading = nullptr;
    QLabel* m_progress = nullptr;
    BandedGrid* m_grid = nullptr;
};
