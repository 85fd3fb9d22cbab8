#pragma once

#include <QScrollArea>
#include <vector>

#include "core/league/SeasonHistory.h"

class BandedGrid;

// Every finished season a row, the latest last, scrolling when there are more than the
// space shows; the latest is scrolled into view.
class SeasonHistoryGrid final : public QScrollArea {
    Q_OBJECT

  public:
    explicit SeasonHistoryGrid(QWidget* parent);

    void setRows(const std::vector<HistoryRowView>& rows);
    void setCompact(bool compact);
    BandedGrid* grid() const { return m_grid; }

  private:
    void compact();

    BandedGrid* m_grid = nullptr;
    bool m_compact = false;
};
