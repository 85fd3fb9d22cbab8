#pragma once

#include "core/league/FixtureList.h"
#include "ui/Page.h"

class BandedGrid;
class QLabel;

// The season's eighteen fixtures in two columns, each with its score.
class FixtureListPage final : public Page {
    Q_OBJECT

  public:
    explicit FixtureListPage(const PageContext& context);

  protected:
    void showView() override;

  private:
    FixtureList m_list;
    QLabel* m_firstHalf = nullptr;
    QLabel* m_secondHalf = nullptr;
    BandedGrid* m_firstRounds = nullptr;
    BandedGrid* m_lastRounds = nullptr;
};
