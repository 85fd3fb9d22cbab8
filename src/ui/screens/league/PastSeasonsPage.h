#pragma once

#include "core/league/PastSeasons.h"
#include "ui/Page.h"

class QLabel;
class SeasonHistoryGrid;

// Every season the coach has finished, from the league table.
class PastSeasonsPage final : public Page {
    Q_OBJECT

  public:
    explicit PastSeasonsPage(const PageContext& context);

  protected:
    void showView() override;

  private:
    PastSeasons m_past;
    QLabel* m_heading = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_empty = nullptr;
    SeasonHistoryGrid* m_history = nullptr;
};
